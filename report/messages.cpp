#include "report/messages.h"

#include "report/message_texts.h"
#include "report/number_text.h"
#include "report/report.h"

namespace hx {
namespace {

namespace mt = message_text;

constexpr float kWaterTableEnd = 80.0f;  // last temperature of the water table [°C]
constexpr float kBoilingPoint = 100.0f;  // water at atmospheric pressure [°C]

/// The design-case field a placeholder of the message texts names.
float placeholderValue(std::string_view name, const DesignCase& dc) {
    const struct {
        std::string_view name;
        float value;
    } fields[] = {{"T1n", dc.T1n},       {"T1k", dc.T1k},       {"T2n", dc.T2n},
                  {"T2k", dc.T2k},       {"TM1", dc.TM1},       {"TM2", dc.TM2},
                  {"D1", dc.D1},         {"DELTA1", dc.DELTA1}, {"D2", dc.D2},
                  {"DELTA2", dc.DELTA2}, {"T_ST2", dc.T_ST2},   {"MU_W_ST", dc.MU_W_ST},
                  {"L_REQ", dc.L_REQ}};
    for (const auto& field : fields) {
        if (field.name == name) {
            return field.value;
        }
    }
    return 0.0f;  // the texts name only the fields above
}

/// A message text with each {FIELD} replaced by the field's value.
std::string filled(std::string_view text, const DesignCase& dc) {
    std::string out;
    while (!text.empty()) {
        const auto open = text.find('{');
        const auto close = text.find('}', open);
        if (open == std::string_view::npos || close == std::string_view::npos) {
            out += text;
            break;
        }
        out += text.substr(0, open);
        out += ShortestText(placeholderValue(text.substr(open + 1, close - open - 1), dc));
        text.remove_prefix(close + 1);
    }
    return out;
}

std::string_view kindPhrase(FailureKind kind) {
    switch (kind) {
        case FailureKind::DivisionByZero:
            return mt::kDivisionByZero;
        case FailureKind::Overflow:
            return mt::kOverflow;
        case FailureKind::InvalidLog:
            return mt::kInvalidLog;
        case FailureKind::NegativePower:
            return mt::kNegativePower;
        case FailureKind::Int16Overflow:
            return mt::kInt16Overflow;
        default:
            break;
    }
    return mt::kOverflow;
}

const mt::QuantityText& quantityText(std::string_view field) {
    for (const mt::QuantityText& q : mt::kQuantities) {
        if (q.field == field) {
            return q;
        }
    }
    return mt::kUnnamedQuantity;
}

/// "Расчет невозможен: деление на ноль при вычислении расхода воды (G2). Проверьте ..."
std::string arithmeticText(const CalculationError& failure, const DesignCase& dc) {
    const mt::QuantityText& q = quantityText(failure.field());
    std::string text(mt::kArithmeticOpen);
    text += kindPhrase(failure.kind());
    text += mt::kWhileComputing;
    text += q.what;
    if (!q.field.empty()) {
        text += " (";
        text += q.field;
        text += ")";
    }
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
        case FailureCause::None:
            break;
    }
    return {};
}

}  // namespace

std::string FailureText(const CalculationError& failure, const DesignCase& dc) {
    const std::string_view text = causeText(failure);
    return text.empty() ? arithmeticText(failure, dc) : filled(text, dc);
}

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
    return {};
}

std::vector<Warning> ResultWarnings(const DesignCase& dc) {
    std::vector<Warning> warnings;
    if (!HasResult(dc)) {
        return warnings;
    }
    if (dc.TM2 > kWaterTableEnd || dc.T_ST2 > kWaterTableEnd) {
        warnings.push_back({"water_table_extrapolated", filled(mt::kWaterTableExtrapolated, dc)});
    }
    if (dc.T_ST2 >= kBoilingPoint) {
        warnings.push_back({"wall_boiling_risk", filled(mt::kWallBoilingRisk, dc)});
    }
    return warnings;
}

}  // namespace hx
