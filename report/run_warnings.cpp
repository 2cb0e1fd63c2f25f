/*
 * Builds the list of warnings for a finished run, each a key and a text made from message_text
 * templates filled with the case and, where one pair is meant, its outcome. Without a result it
 * explains why nothing fits. For the catalogue it groups the rejected pairs by the limit they
 * exceed and lists the pairs that could not be computed, with their causes. For the user's own
 * exchanger it names each limit that is exceeded. Advice sentences follow, each given once. With a
 * result it flags water properties read beyond the table, a wall near boiling, and laminar flow on
 * either side.
 */
#include "report/messages.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/case_inputs.h"
#include "core/flow_regimes.h"
#include "core/screening_limits.h"
#include "report/message_phrases.h"
#include "report/message_texts.h"
#include "report/number_text.h"
#include "report/report.h"

namespace hx {
namespace {

namespace mt = message_text;
using message_phrase::computingPhrase;
using message_phrase::filled;
using message_phrase::quantityText;

// The verdicts in the variants table print this limit as the text "80", so the two must stay
// equal.
constexpr float kWaterTableEnd = 80.0f;  // last temperature of the water table [°C]
constexpr float kBoilingPoint = 100.0f;  // water at atmospheric pressure [°C]

/// Why a catalogue pair could not be computed, as the no_suitable warning names it.
std::string pairFailureText(const VariantOutcome& v, const DesignCase& dc) {
    // A wall beyond the water table needs the pair's own temperatures, so its template is filled
    // from both the case and the variant. Every other cause is named by the failing quantity.
    switch (v.failure.cause) {
        case FailureCause::WallBeyondWaterTable:
            return filled(mt::kPairWallBeyondTable, message_phrase::Source{dc, &v});
        case FailureCause::NoConvergence:
            return std::string(mt::kPairNoConvergence);
        default:
            break;
    }
    return computingPhrase(v.failure.kind, v.failure.field);
}

/// What to do about a pair that could not be computed.
std::string_view pairFailureAdvice(const VariantOutcome& v) {
    // Mirrors pairFailureText cause by cause, so a failure's advice always matches how it was
    // named.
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
    void add(std::string_view sentence) {
        // A linear search is used. Deduplication means two pairs failing for the same cause give
        // one piece of advice, not two.
        if (std::find(list_.begin(), list_.end(), sentence) == list_.end()) {
            list_.emplace_back(sentence);
        }
    }
    void appendTo(std::string& text) const {
        for (const std::string& sentence : list_) {
            // Each sentence brings its own leading blank, so the text it extends must not end in
            // one.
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
    // Returning early keeps an unused group from adding a heading with no numbers after it.
    if (pairs.empty()) {
        return;
    }
    text += ' ';
    text += filled(head, dc);
    text += mt::kPairNumber;
    // Three or more consecutive numbers as a range: "1–14, 17".
    for (std::size_t i = 0; i < pairs.size();) {
        std::size_t last = i;
        // Only neighbours are compared, so the pairs must arrive in ascending index order. For
        // example, 1, 2, 3, 5, 6 gives a range 1–3, and then 5 and 6 each on their own.
        while (last + 1 < pairs.size() && pairs[last + 1]->index == pairs[last]->index + 1) {
            ++last;
        }
        if (i > 0) {
            text += mt::kListSeparator;
        }
        text += std::to_string(pairs[i]->index);
        // A run of exactly two is not written as a range. Its second index becomes the next i and
        // is printed singly.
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
    bool water = false, medium = false, mediumDrop = false, waterDrop = false;
};

Excess excessOf(const VariantOutcome& v, const DesignCase& dc) {
    // Only the limits of the category that rejected the variant are flagged. A velocity rejection
    // never reports its pressure drops, and a failure flags nothing.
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
    std::vector<const VariantOutcome*> waterFast, mediumFast, mediumDrop, waterDrop;
    Sentences advice;
    std::string failed;
    for (const VariantOutcome& v : trace) {
        // A pair can join both velocity groups at once, and likewise both pressure-drop groups.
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
            failed += failed.empty() ? "" : mt::kListSeparator;
            failed += mt::kPairNumber;
            failed += std::to_string(v.index);
            failed += " (";
            failed += pairFailureText(v, dc);
            failed += ")";
        }
    }
    // The order is: the fixed opening, the four groups, the failed pairs, then the advice, with
    // group advice ahead of failure advice.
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
    // Failure advice follows the order of the trace. It is collected after the group advice so
    // that group advice always comes first.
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
    const Excess e = excessOf(v, dc);
    const message_phrase::Source source{dc, &v};
    std::string text(mt::kOwnExchangerDoesNotFit);
    Sentences advice;
    // The order of this table fixes the order of the sentences. All the exceeded limits come
    // first, and their advice after all of them.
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

// No other warning is built without a result, because the result fields read below may then hold
// anything. In non-standard mode with an empty trace, the list stays empty.
std::vector<Warning> RunWarnings(const DesignCase& dc, const std::vector<VariantOutcome>& trace) {
    std::vector<Warning> warnings;
    if (!HasResult(dc)) {
        const bool standard = isStandard(dc);
        if (standard || !trace.empty()) {
            warnings.push_back({"no_suitable", standard ? noStandardPairText(dc, trace)
                                                        : ownExchangerText(dc, trace.front())});
        }
        return warnings;
    }
    // The warning is raised if either the medium's outlet temperature or the wall on the water
    // side exceeds the table's last temperature.
    if (dc.TM2 > kWaterTableEnd || dc.T_ST2 > kWaterTableEnd) {
        warnings.push_back({"water_table_extrapolated", filled(mt::kWaterTableExtrapolated, dc)});
    }
    if (dc.T_ST2 >= kBoilingPoint) {
        warnings.push_back({"wall_boiling_risk", filled(mt::kWallBoilingRisk, dc)});
    }
    if (dc.RE1 <= kLaminarLimit) {
        warnings.push_back({"laminar_medium", filled(mt::kLaminarMedium, dc)});
    }
    if (dc.RE2 <= kLaminarLimit) {
        warnings.push_back({"laminar_water", filled(mt::kLaminarWater, dc)});
    }
    return warnings;
}

}  // namespace hx
