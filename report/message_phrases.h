#pragma once

#include <string>
#include <string_view>

#include "core/calculation.h"
#include "core/design_case.h"
#include "core/numeric.h"
#include "report/message_texts.h"

namespace hx::message_phrase {

// What the failure messages and the warnings both say: the values their texts name, and the
// phrase of a failed computation.

/// What the placeholders of a message text read: the design case, and for a message about one
/// examined pair its outcome, whose values the pairs screened after it no longer leave in the
/// design case.
struct Source {
    const DesignCase& dc;
    const VariantOutcome* pair = nullptr;
};

/// A message text with each {FIELD} replaced by the field's value (ShortestText): a field of
/// the design case, of the pair where one is given, or a limit of the screening.
std::string filled(std::string_view text, const Source& source);
std::string filled(std::string_view text, const DesignCase& dc);

/// What a computed quantity is called in a message, and what to check when it fails; the text
/// of an unnamed quantity for a field no text names.
const message_text::QuantityText& quantityText(std::string_view field);

/// "деление на ноль при вычислении расхода воды (G2)"
std::string computingPhrase(FailureKind kind, std::string_view field);

}  // namespace hx::message_phrase
