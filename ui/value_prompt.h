#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ui/toolkit.h"

namespace hx {

/// How PromptValue returned.
enum class PromptResult {
    Accepted,    ///< value holds a number strictly inside (lower, upper) and not 0
    EndProgram,  ///< the user chose to leave: toolkit.endProgram() has been called; the caller
                 ///< must return at once without doing anything more
};

/// Asks for one value until it lies strictly inside (lower, upper) and is not 0.
///
/// Activates the English (US) keyboard layout once, then asks with the six-line message of
/// valuePromptMessage. Each answer is repaired to Latin capitals (ConvertLayout) and read as a
/// number (readPromptValue), which is stored in value. An accepted number hides the error
/// window and returns Accepted; a rejected one, or an answer that is not one whole number,
/// shows the error window and asks again. From the second attempt
/// on, an answer that does not end in a digit (Cancel included) hides the error window, ends
/// the program and returns EndProgram. Never throws on any answer. The bounds are read once,
/// at the start.
PromptResult PromptValue(Toolkit& toolkit, const std::string& prompt, const std::string& label,
                         const std::string& unit, const float& lower, const float& upper,
                         float& value);

/// The message of the value prompt: the request, the prompt with the label in parentheses, the
/// unit, the admissible range (rangeLine), an empty line and the advice how to leave, joined by
/// CRLF.
std::string valuePromptMessage(std::string_view prompt, std::string_view label,
                               std::string_view unit, float lower, float upper);

/// The number of an answer already repaired to Latin capitals, rounded to single precision;
/// "." or "," is the decimal point. Nothing when the answer, blanks aside, is not one whole
/// number: "2,5" reads as 2.5, but "12ABC" and "2T-5" (an exponent typed with a Cyrillic
/// letter) read as nothing rather than as their leading digits. A magnitude beyond the float
/// range gives an infinity, which every range refuses.
std::optional<float> readPromptValue(std::string_view convertedAnswer);

/// The number of an answer as it was typed, read the way the prompt reads every answer: repaired
/// to Latin capitals (ConvertLayout), then readPromptValue. "2,5", "2ю5" and " 2.5 " read as
/// 2.5; "12abc" as nothing.
std::optional<float> readTypedAnswer(std::string answer);

/// True when a repaired answer reads as a number that the acceptance rule takes.
bool isAcceptedAnswer(std::string_view convertedAnswer, float lower, float upper);

/// The quit rule, applied from the second attempt on: true when the repaired answer is empty
/// or its last character is not a digit 0..9.
bool isQuitAnswer(std::string_view convertedAnswer);

}  // namespace hx
