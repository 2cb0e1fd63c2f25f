/*
 * Builds the Russian message texts of a run: the sentence for a failed calculation and the
 * warnings that go beside a result or in place of one. Message templates from the message texts
 * carry {FIELD} placeholders, which `filled` replaces with the shortest round-trip text of a value
 * that placeholderValue looks up. That value comes from the design case or, for a message about
 * one examined pair, from that pair's outcome first. FailureText chooses between a cause sentence
 * and an arithmetic-failure sentence. RunWarnings emits either a single no_suitable text, built
 * from the screening trace with its advice sentences deduplicated, or threshold warnings in a
 * fixed order.
 */
#include "report/messages.h"

#include <algorithm>
#include <optional>

#include "core/flow_regimes.h"
#include "core/screening_limits.h"
#include "report/message_texts.h"
#include "report/number_text.h"
#include "report/report.h"

namespace hx {
namespace {

namespace mt = message_text;

constexpr float kWaterTableEnd = 80.0f;  // last temperature of the water table [°C]
constexpr float kBoilingPoint = 100.0f;  // water at atmospheric pressure [°C]

/// What the placeholders of a message text read: the design case, and for a message about one
/// examined pair its outcome, whose values the pairs screened after it no longer leave in the
/// design case.
struct Source {
    // Source holds a reference and a pointer, so it must not outlive the design case or the
    // outcome it was built from; pair stays null for messages about the run as a whole.
    const DesignCase& dc;
    const VariantOutcome* pair = nullptr;
};

/// A named value a placeholder can stand for.
struct NamedValue {
    std::string_view name;
    float value;
};

/// The value named `name` in `values`, if there is one.
template <std::size_t N>
std::optional<float> valueNamed(std::string_view name, const NamedValue (&values)[N]) {
    for (const NamedValue& v : values) {
        if (v.name == name) {
            return v.value;
        }
    }
    return std::nullopt;
}

/// The value a placeholder of the message texts names: a design-case field (of the pair where
/// one is given), or a limit of the screening.
float placeholderValue(std::string_view name, const Source& source) {
    const DesignCase& dc = source.dc;
    if (source.pair != nullptr) {
        const VariantOutcome& v = *source.pair;
        // The pair's own values shadow same-named design-case fields: T_ST2 is the value the
        // pair's failure recorded when there is one, and the design case's T_ST2 otherwise.
        const NamedValue pairFields[] = {{"W1", v.W1},
                                         {"W2", v.W2},
                                         {"DP1", v.DP1},
                                         {"DP2", v.DP2},
                                         {"T_ST2", v.failure.value.value_or(dc.T_ST2)}};
        if (const std::optional<float> value = valueNamed(name, pairFields)) {
            return *value;
        }
    }
    // DP1_MAX and DP2_MAX use the same halfAllowedDrop limits that excessOf compares against, so a
    // drop message quotes exactly the limit the pair exceeded.
    const NamedValue fields[] = {{"T1n", dc.T1n},
                                 {"T1k", dc.T1k},
                                 {"T2n", dc.T2n},
                                 {"T2k", dc.T2k},
                                 {"TM1", dc.TM1},
                                 {"TM2", dc.TM2},
                                 {"D1", dc.D1},
                                 {"DELTA1", dc.DELTA1},
                                 {"D2", dc.D2},
                                 {"DELTA2", dc.DELTA2},
                                 {"T_ST2", dc.T_ST2},
                                 {"MU_W_ST", dc.MU_W_ST},
                                 {"L_REQ", dc.L_REQ},
                                 {"RE1", dc.RE1},
                                 {"RE2", dc.RE2},
                                 {"W1_MAX", W1_MAX(dc.MEDIUM)},
                                 {"W2_MAX", kWaterVelocityLimit},
                                 {"DP1_MAX", halfAllowedDrop(dc.DELTAP1)},
                                 {"DP2_MAX", halfAllowedDrop(dc.DELTAP2)}};
    return valueNamed(name, fields).value_or(0.0f);  // the texts name only the fields above
}

/// A message text with each {FIELD} replaced by the field's value.
std::string filled(std::string_view text, const Source& source) {
    std::string out;
    // Each pass copies the text before the next '{' and the value of the name up to the following
    // '}'; with W2 = 5.5, "w = {W2} м/с" becomes "w = 5.5 м/с". A '{' with no later '}' ends the
    // loop with the rest copied verbatim, and a '}' before any '{' is kept as plain text.
    while (!text.empty()) {
        const auto open = text.find('{');
        // When open is npos, this search also yields npos, so the single check below covers both
        // cases.
        const auto close = text.find('}', open);
        if (open == std::string_view::npos || close == std::string_view::npos) {
            out += text;
            break;
        }
        out += text.substr(0, open);
        out += ShortestText(placeholderValue(text.substr(open + 1, close - open - 1), source));
        text.remove_prefix(close + 1);
    }
    return out;
}

// Used for messages about the run as a whole, where every placeholder reads the design case.
std::string filled(std::string_view text, const DesignCase& dc) {
    return filled(text, Source{dc});
}

// Kinds with no phrase of their own, such as InvalidInput, NoConvergence and OutOfRange, read as
// the overflow phrase.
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

// Returns the first catalogue entry whose field matches, or the unnamed-quantity entry for a field
// the catalogue lacks.
const mt::QuantityText& quantityText(std::string_view field) {
    for (const mt::QuantityText& q : mt::kQuantities) {
        if (q.field == field) {
            return q;
        }
    }
    return mt::kUnnamedQuantity;
}

/// "деление на ноль при вычислении расхода воды (G2)"
std::string computingPhrase(FailureKind kind, std::string_view field) {
    const mt::QuantityText& q = quantityText(field);
    std::string text(kindPhrase(kind));
    text += mt::kWhileComputing;
    text += q.what;
    // The field name is added in parentheses only when the matched entry has one.
    if (!q.field.empty()) {
        text += " (";
        text += q.field;
        text += ")";
    }
    return text;
}

/// "Расчет невозможен: деление на ноль при вычислении расхода воды (G2). Проверьте ..."
std::string arithmeticText(const CalculationError& failure, const DesignCase& dc) {
    // For a per-pair quantity, the kForPair clause is filled from the design case so the sentence
    // identifies the pair being computed.
    const mt::QuantityText& q = quantityText(failure.field());
    std::string text(mt::kArithmeticOpen);
    text += computingPhrase(failure.kind(), failure.field());
    if (q.perPair) {
        text += filled(mt::kForPair, dc);
    }
    text += ". ";
    text += q.advice;
    return text;
}

// An empty result, which comes only from FailureCause::None, tells FailureText that the failure
// was purely arithmetic. For a temperature cross, the failing field selects the stream: T2k means
// the water leaves too hot, and any other field means the medium leaves too cold.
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

// A value outside the listed enumerators falls back to "overflow", matching kindPhrase's fallback.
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

std::string_view FailureKindPhrase(FailureKind kind) {
    return kindPhrase(kind);
}

namespace {

/// Why a catalogue pair could not be computed, as the no_suitable warning names it.
std::string pairFailureText(const VariantOutcome& v, const DesignCase& dc) {
    // The wall-beyond-table text is filled with the pair as its source, so its T_ST2 is the wall
    // temperature that failed for that pair rather than the design case's.
    switch (v.failure.cause) {
        case FailureCause::WallBeyondWaterTable:
            return filled(mt::kPairWallBeyondTable, Source{dc, &v});
        case FailureCause::NoConvergence:
            return std::string(mt::kPairNoConvergence);
        default:
            break;
    }
    return computingPhrase(v.failure.kind, v.failure.field);
}

/// What to do about a pair that could not be computed.
std::string_view pairFailureAdvice(const VariantOutcome& v) {
    switch (v.failure.cause) {
        case FailureCause::WallBeyondWaterTable:
            return mt::kAdviceWallBeyondTable;
        case FailureCause::NoConvergence:
            return mt::kNoConvergenceAdvice;
        default:
            break;
    }
    return quantityText(v.failure.field).advice;
}

/// Sentences in the order first met, each once.
class Sentences {
  public:
    // Lookup is linear and the vector keeps insertion order, so a repeated sentence keeps its
    // first position.
    void add(std::string_view sentence) {
        if (std::find(list_.begin(), list_.end(), sentence) == list_.end()) {
            list_.emplace_back(sentence);
        }
    }
    // Each sentence is preceded by a blank, so the list attaches directly after a sentence that
    // has already ended.
    void appendTo(std::string& text) const {
        for (const std::string& sentence : list_) {
            text += ' ';
            text += sentence;
        }
    }

  private:
    std::vector<std::string> list_;
};

/// One group of catalogue pairs rejected for the same reason: "Скорость воды больше 5 м/с: № 1,
/// 2, 3." Nothing when no pair is in the group.
void appendPairGroup(std::string& text, std::string_view head, const DesignCase& dc,
                     const std::vector<const VariantOutcome*>& pairs) {
    if (pairs.empty()) {
        return;
    }
    text += ' ';
    text += filled(head, dc);
    text += mt::kPairNumber;
    // Three or more consecutive numbers as a range: "1–14, 17".
    for (std::size_t i = 0; i < pairs.size();) {
        std::size_t last = i;
        // Runs are detected only between neighbours in the vector's order, which is the trace's
        // order. Indices 1, 2, 3, 5, 6 print as "1–3, 5, 6": 1 to 3 has three numbers, so it
        // collapses to a range, while the pair 5, 6 is too short and is listed one number at a
        // time.
        while (last + 1 < pairs.size() && pairs[last + 1]->index == pairs[last]->index + 1) {
            ++last;
        }
        if (i > 0) {
            text += mt::kListSeparator;
        }
        text += std::to_string(pairs[i]->index);
        if (last >= i + 2) {
            text += mt::kRangeDash;
            text += std::to_string(pairs[last]->index);
            i = last + 1;
        } else {
            ++i;
        }
    }
    text += '.';
}

/// The limits a rejected variant exceeds, as the screening compares them.
struct Excess {
    // Only the flags of the variant's own rejection reason are computed, so a pair rejected for
    // velocity never counts toward a drop group. One velocity rejection can set both water and
    // medium.
    bool water = false, medium = false, mediumDrop = false, waterDrop = false;
};

Excess excessOf(const VariantOutcome& v, const DesignCase& dc) {
    Excess e;
    if (v.rejectedBy == Rejection::Velocity) {
        e.water = v.W2 > kWaterVelocityLimit;
        e.medium = v.W1 > W1_MAX(dc.MEDIUM);
    } else if (v.rejectedBy == Rejection::PressureDrop) {
        e.mediumDrop = v.DP1 > halfAllowedDrop(dc.DELTAP1);
        e.waterDrop = v.DP2 > halfAllowedDrop(dc.DELTAP2);
    }
    return e;
}

/// no_suitable for the catalogue: the pairs each reason rejected, then what to change.
std::string noStandardPairText(const DesignCase& dc, const std::vector<VariantOutcome>& trace) {
    // A single pair can be listed in both velocity groups at once, and failed pairs are listed
    // separately together with their reasons.
    std::vector<const VariantOutcome*> waterFast, mediumFast, mediumDrop, waterDrop;
    Sentences advice;
    std::string failed;
    for (const VariantOutcome& v : trace) {
        const Excess e = excessOf(v, dc);
        if (e.water) {
            waterFast.push_back(&v);
        }
        if (e.medium) {
            mediumFast.push_back(&v);
        }
        if (e.mediumDrop) {
            mediumDrop.push_back(&v);
        }
        if (e.waterDrop) {
            waterDrop.push_back(&v);
        }
        if (v.rejectedBy == Rejection::Failure) {
            // A separator goes before every failed entry except the first.
            failed += failed.empty() ? "" : mt::kListSeparator;
            failed += mt::kPairNumber;
            failed += std::to_string(v.index);
            failed += " (";
            failed += pairFailureText(v, dc);
            failed += ")";
        }
    }
    // Groups always appear in this order: water velocity, medium velocity, medium drop, water
    // drop, then failed pairs; a group with no pairs adds nothing.
    std::string text(mt::kNoStandardPairFits);
    appendPairGroup(text, mt::kPairsWaterTooFast, dc, waterFast);
    appendPairGroup(text, mt::kPairsMediumTooFast, dc, mediumFast);
    appendPairGroup(text, mt::kPairsMediumDrop, dc, mediumDrop);
    appendPairGroup(text, mt::kPairsWaterDrop, dc, waterDrop);
    if (!failed.empty()) {
        text += ' ';
        text += mt::kPairsFailed;
        text += failed;
        text += '.';
    }
    // Limit advice comes first in group order, followed by failure advice in trace order.
    // Sentences drops repeats, so several pairs failing for the same reason yield a single piece
    // of advice.
    if (!waterFast.empty()) {
        advice.add(mt::kAdviceWaterTooFast);
    }
    if (!mediumFast.empty()) {
        advice.add(mt::kAdviceMediumTooFast);
    }
    if (!mediumDrop.empty()) {
        advice.add(mt::kAdviceMediumDrop);
    }
    if (!waterDrop.empty()) {
        advice.add(mt::kAdviceWaterDrop);
    }
    for (const VariantOutcome& v : trace) {
        if (v.rejectedBy == Rejection::Failure) {
            advice.add(pairFailureAdvice(v));
        }
    }
    advice.appendTo(text);
    return text;
}

/// no_suitable for the user's exchanger: each limit it exceeds with its value, then what to
/// change.
std::string ownExchangerText(const DesignCase& dc, const VariantOutcome& v) {
    // The pair source makes W1, W2, DP1 and DP2 placeholders read this outcome's values, which the
    // design case no longer holds.
    const Excess e = excessOf(v, dc);
    const Source source{dc, &v};
    std::string text(mt::kOwnExchangerDoesNotFit);
    Sentences advice;
    // Each exceeded limit adds its sentence in table order, and its advice goes after all the
    // sentences.
    const struct {
        bool exceeded;
        std::string_view what;
        std::string_view advice;
    } reasons[] = {
        {e.water, mt::kOwnWaterTooFast, mt::kAdviceOwnWaterTooFast},
        {e.medium, mt::kOwnMediumTooFast, mt::kAdviceOwnMediumTooFast},
        {e.mediumDrop, mt::kOwnMediumDrop, mt::kAdviceOwnMediumDrop},
        {e.waterDrop, mt::kOwnWaterDrop, mt::kAdviceOwnWaterDrop},
    };
    for (const auto& reason : reasons) {
        if (reason.exceeded) {
            text += ' ';
            text += filled(reason.what, source);
            advice.add(reason.advice);
        }
    }
    advice.appendTo(text);
    return text;
}

}  // namespace

// With no result, only no_suitable can be produced. A catalogue run always gets it, even with an
// empty trace, in which case it is just the lead sentence. The user's exchanger gets it only if
// the trace has an outcome, and only the first outcome is read.
std::vector<Warning> RunWarnings(const DesignCase& dc, const std::vector<VariantOutcome>& trace) {
    std::vector<Warning> warnings;
    if (!HasResult(dc)) {
        const bool standard = dc.STANDARD == 1;
        if (standard || !trace.empty()) {
            warnings.push_back({"no_suitable", standard ? noStandardPairText(dc, trace)
                                                        : ownExchangerText(dc, trace.front())});
        }
        return warnings;
    }
    // The bounds are strict here but inclusive for boiling: T_ST2 of exactly 80 gives no
    // extrapolation warning, 100 gives a boiling risk, and 101 gives both warnings.
    if (dc.TM2 > kWaterTableEnd || dc.T_ST2 > kWaterTableEnd) {
        warnings.push_back({"water_table_extrapolated", filled(mt::kWaterTableExtrapolated, dc)});
    }
    if (dc.T_ST2 >= kBoilingPoint) {
        warnings.push_back({"wall_boiling_risk", filled(mt::kWallBoilingRisk, dc)});
    }
    // Reynolds numbers equal to kLaminarLimit count as laminar.
    if (dc.RE1 <= kLaminarLimit) {
        warnings.push_back({"laminar_medium", filled(mt::kLaminarMedium, dc)});
    }
    if (dc.RE2 <= kLaminarLimit) {
        warnings.push_back({"laminar_water", filled(mt::kLaminarWater, dc)});
    }
    return warnings;
}

}  // namespace hx
