/*
 * Fills the {FIELD} placeholders of message texts and phrases a failed computation. filled scans a
 * text one brace pair at a time and asks placeholderValue for each name. placeholderValue looks
 * first among an examined pair's values, then among the design-case fields and screening limits,
 * each time through the linear search valueNamed. quantityText and computingPhrase turn a failing
 * field into its Russian name, and kindPhrase does the same for the failure kind.
 */
#include "report/message_phrases.h"

#include <optional>

#include "core/screening_limits.h"
#include "report/messages.h"
#include "report/number_text.h"

namespace hx {
namespace message_phrase {
namespace {

namespace mt = message_text;

/// A named value a placeholder can stand for.
struct NamedValue {
    std::string_view name;
    float value;
};

/// The value named `name` in `values`, if there is one.
template <std::size_t N>
std::optional<float> valueNamed(std::string_view name, const NamedValue (&values)[N]) {
    // The first entry with the name wins, so a name listed twice reads its earlier value.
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
    // The pair's list is searched first, so when a pair is given its T_ST2 shadows the design
    // case's.
    if (source.pair != nullptr) {
        const VariantOutcome& v = *source.pair;
        const NamedValue pairFields[] = {{"W1", v.W1},
                                         {"W2", v.W2},
                                         {"DP1", v.DP1},
                                         {"DP2", v.DP2},
                                         {"T_ST2", v.failure.value.value_or(dc.T_ST2)}};
        if (const std::optional<float> value = valueNamed(name, pairFields)) {
            return *value;
        }
    }
    // W1_MAX depends on dc.MEDIUM, W2_MAX is one constant for water, and DP1_MAX and DP2_MAX are
    // halfAllowedDrop of the allowed drops, so limit texts show the screening's own values.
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
    // Without a pair, a pair-only name such as {W1} or {DP2} also falls through here and reads as
    // 0.
    return valueNamed(name, fields).value_or(0.0f);  // the texts name only the fields above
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
        // InvalidInput, NoConvergence, OutOfRange and any other kind without a phrase of its own
        // read as overflow.
        default:
            break;
    }
    return mt::kOverflow;
}

}  // namespace

std::string filled(std::string_view text, const Source& source) {
    std::string out;
    while (!text.empty()) {
        const auto open = text.find('{');
        // The closing brace is searched from the opening one on, so a '}' before any '{' is copied
        // as text. With no '{', or no '}' after it, the rest is copied unchanged.
        const auto close = text.find('}', open);
        if (open == std::string_view::npos || close == std::string_view::npos) {
            out += text;
            break;
        }
        out += text.substr(0, open);
        // The name between the braces ("T2k" in "{T2k}") is looked up, and its value is written by
        // ShortestText.
        out += ShortestText(placeholderValue(text.substr(open + 1, close - open - 1), source));
        // Dropping everything through the closing brace makes the next search start after this
        // placeholder, so "{D1}x{DELTA1}" fills both in turn.
        text.remove_prefix(close + 1);
    }
    return out;
}

std::string filled(std::string_view text, const DesignCase& dc) {
    // With no pair, only design-case fields and screening limits can fill the text.
    return filled(text, Source{dc});
}

const mt::QuantityText& quantityText(std::string_view field) {
    // The first entry with an equal field wins; an empty or unknown field ends at
    // kUnnamedQuantity.
    for (const mt::QuantityText& q : mt::kQuantities) {
        if (q.field == field) {
            return q;
        }
    }
    return mt::kUnnamedQuantity;
}

std::string computingPhrase(FailureKind kind, std::string_view field) {
    const mt::QuantityText& q = quantityText(field);
    std::string text(kindPhrase(kind));
    text += mt::kWhileComputing;
    text += q.what;
    // The unnamed quantity has an empty field, so its phrase ends at "результатов" without
    // parentheses.
    if (!q.field.empty()) {
        text += " (";
        text += q.field;
        text += ")";
    }
    return text;
}

}  // namespace message_phrase

// Public access to the kind phrase, with the same overflow fallback.
std::string_view FailureKindPhrase(FailureKind kind) {
    return message_phrase::kindPhrase(kind);
}

}  // namespace hx
