#include "ui/value_prompt.h"

#include <cstdint>

#include "core/number_reading.h"
#include "report/number_text.h"
#include "rules/input_rows.h"
#include "ui/layout_conversion.h"
#include "ui/texts.h"

namespace hx {

std::string valuePromptMessage(std::string_view prompt, std::string_view label,
                               std::string_view unit, float lower, float upper) {
    std::string m;
    m += texts::kPleaseEnter;
    m += texts::kCrLf;
    m += prompt;
    m += texts::kLabelOpen;
    m += label;
    m += texts::kLabelClose;
    m += texts::kCrLf;
    m += texts::kUnitLead;
    m += unit;
    m += texts::kCrLf;
    m += rangeLine(lower, upper);
    m += texts::kCrLf;
    m += texts::kCrLf;
    m += texts::kQuitAdvice;
    return m;
}

std::optional<float> readPromptValue(std::string_view convertedAnswer) {
    const std::optional<double> number = readTypedNumber(convertedAnswer);
    if (!number) {
        return std::nullopt;
    }
    // A plain conversion, not the checked store of the calculation: a typed magnitude beyond
    // the float range becomes an infinity, which lies outside every row's range and is refused
    // like any other out-of-range answer.
    return static_cast<float>(*number);
}

std::optional<float> readTypedValue(std::string typed) {
    ConvertLayout(typed, kToLatinCapitals);
    return readPromptValue(typed);
}

bool isAcceptedAnswer(std::string_view convertedAnswer, float lower, float upper) {
    const std::optional<float> value = readPromptValue(convertedAnswer);
    return value && isAcceptedValue(*value, lower, upper);
}

bool isQuitAnswer(std::string_view convertedAnswer) {
    if (convertedAnswer.empty()) {
        return true;
    }
    const char last = convertedAnswer.back();
    return last < '0' || last > '9';
}

PromptResult PromptValue(Toolkit& toolkit, const std::string& prompt, const std::string& label,
                         const std::string& unit, const float& lower, const float& upper,
                         float& value) {
    // The range is fixed when the prompt starts, even if value is one of the fields the
    // bounds were taken from.
    const float low = lower;
    const float high = upper;
    toolkit.activateKeyboardLayout(kLayoutEnglishUs);
    const std::string message = valuePromptMessage(prompt, label, unit, low, high);
    for (bool firstAttempt = true;; firstAttempt = false) {
        const std::string answer = toolkit.askText(message);
        // Latin capitals: the decimal point and the exponent letters come out right whichever
        // layout the answer was typed in.
        std::string repaired = answer;
        ConvertLayout(repaired, kToLatinCapitals);
        if (!firstAttempt && isQuitAnswer(repaired)) {
            toolkit.hideErrorWindow();
            toolkit.endProgram();
            return PromptResult::EndProgram;
        }
        const std::optional<float> number = readTypedValue(answer);
        if (number) {
            value = *number;
        }
        if (number && isAcceptedValue(value, low, high)) {
            toolkit.hideErrorWindow();
            return PromptResult::Accepted;
        }
        toolkit.showErrorWindow();
    }
}

}  // namespace hx
