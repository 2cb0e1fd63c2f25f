/*
 * Turns a CalculationError into the Russian message a user reads, and gives fixed ASCII ids for
 * its kind and cause. FailureText first asks causeText for a text chosen by cause. A cause of None
 * gives an empty view, and the error then goes to arithmeticText, which builds the message from
 * the failed quantity's phrase, an optional tube pair and advice. Either text then has its {FIELD}
 * placeholders filled from the design case alone.
 */
#include "report/messages.h"

#include <string>

#include "report/message_phrases.h"
#include "report/message_texts.h"

namespace hx {
namespace {

namespace mt = message_text;
using message_phrase::computingPhrase;
using message_phrase::filled;
using message_phrase::quantityText;

/// "Расчет невозможен: деление на ноль при вычислении расхода воды (G2). Проверьте ..."
std::string arithmeticText(const CalculationError& failure, const DesignCase& dc) {
    // An unknown field gets kUnnamedQuantity, whose perPair is false, so the message then names no
    // pair and only advises checking the input.
    const mt::QuantityText& q = quantityText(failure.field());
    // Example: DivisionByZero on field "G2" gives "Расчет невозможен: деление на ноль при
    // вычислении расхода воды (G2). Проверьте температуры воды T2н и T2к.", with no pair because
    // G2's perPair is false.
    std::string text(mt::kArithmeticOpen);
    text += computingPhrase(failure.kind(), failure.field());
    // Only quantities computed for a tube pair name it. The pair's sizes are read from dc, since
    // the Source built here holds no pair.
    if (q.perPair) {
        text += filled(mt::kForPair, dc);
    }
    text += ". ";
    text += q.advice;
    return text;
}

std::string_view causeText(const CalculationError& failure) {
    switch (failure.cause()) {
        case FailureCause::MediumNotCooled:
            return mt::kMediumNotCooled;
        case FailureCause::WaterNotHeated:
            return mt::kWaterNotHeated;
        case FailureCause::TemperatureCross:
            // A temperature cross on field "T2k" means the water would leave too hot. Any other
            // field reads as the medium leaving too cold.
            return failure.field() == "T2k" ? mt::kWaterLeavesTooHot : mt::kMediumLeavesTooCold;
        case FailureCause::EqualMeanTemperatures:
            return mt::kEqualMeanTemperatures;
        case FailureCause::NoBore:
            return mt::kNoBore;
        case FailureCause::ClosedAnnulus:
            return mt::kClosedAnnulus;
        case FailureCause::WallBeyondWaterTable:
            return mt::kWallBeyondWaterTable;
        case FailureCause::TooManySections:
            return mt::kTooManySections;
        case FailureCause::NoConvergence:
            return mt::kNoConvergence;
        // None has no text of its own. The empty view returned below is what makes FailureText
        // fall back to the arithmetic message.
        case FailureCause::None:
            break;
    }
    return {};
}

}  // namespace

std::string FailureText(const CalculationError& failure, const DesignCase& dc) {
    const std::string_view text = causeText(failure);
    // Cause texts are filled from dc only, so a {T_ST2} in them reads dc.T_ST2 and never a
    // screened pair's failure value.
    return text.empty() ? arithmeticText(failure, dc) : filled(text, dc);
}

// One ASCII id per kind, independent of the Russian wording.
std::string_view FailureKindId(FailureKind kind) {
    switch (kind) {
        case FailureKind::InvalidInput:
            return "invalid_input";
        case FailureKind::DivisionByZero:
            return "division_by_zero";
        case FailureKind::Overflow:
            return "overflow";
        case FailureKind::InvalidLog:
            return "invalid_log";
        case FailureKind::NegativePower:
            return "negative_power";
        case FailureKind::Int16Overflow:
            return "int16_overflow";
        case FailureKind::NoConvergence:
            return "no_convergence";
        case FailureKind::OutOfRange:
            return "out_of_range";
    }
    // Reached only for a value no case names. It reads as overflow, the same fallback kindPhrase
    // uses.
    return "overflow";
}

std::string_view FailureCauseId(FailureCause cause) {
    switch (cause) {
        case FailureCause::MediumNotCooled:
            return "medium_not_cooled";
        case FailureCause::WaterNotHeated:
            return "water_not_heated";
        case FailureCause::TemperatureCross:
            return "temperature_cross";
        case FailureCause::EqualMeanTemperatures:
            return "equal_mean_temperatures";
        case FailureCause::NoBore:
            return "no_bore";
        case FailureCause::ClosedAnnulus:
            return "closed_annulus";
        case FailureCause::WallBeyondWaterTable:
            return "wall_beyond_water_table";
        case FailureCause::TooManySections:
            return "too_many_sections";
        case FailureCause::NoConvergence:
            return "no_convergence";
        case FailureCause::None:
            break;
    }
    // None, and any value no case names, gives an empty id.
    return {};
}

}  // namespace hx
