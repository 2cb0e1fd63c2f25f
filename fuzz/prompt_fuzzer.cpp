// The value prompt's path: bytes as the text typed into the dialog (UTF-8), repaired by the
// layout conversion towards Latin capitals, read as a number and checked against the range of
// a row chosen by the bytes, with the dependent rows' ranges taken from an entered context.
// The same text, split at NUL characters into successive answers, also drives the whole
// prompt through a scripted toolkit.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include <fuzzer/FuzzedDataProvider.h>

#include "core/case_inputs.h"
#include "core/fixed_text.h"
#include "core/water.h"
#include "fuzz/case_entry.h"
#include "fuzz/fuzz_properties.h"
#include "report/number_text.h"
#include "rules/input_rows.h"
#include "ui/layout_conversion.h"
#include "ui/name_prompt.h"
#include "ui/value_prompt.h"

namespace {

/// Answers the prompt from a list; Cancel (the empty text) once the list is used up.
class ScriptedToolkit : public hx::Toolkit {
  public:
    explicit ScriptedToolkit(std::deque<std::string> answers) : answers_(std::move(answers)) {}

    std::string askText(const std::string&) override {
        ++asked;
        if (answers_.empty()) {
            return {};
        }
        std::string answer = std::move(answers_.front());
        answers_.pop_front();
        return answer;
    }
    void showErrorWindow() override {}
    void hideErrorWindow() override {}
    void activateKeyboardLayout(std::uint32_t) override {}
    void beep() override {}
    void printText(const std::string&) override {}
    void endDocument() override {}
    void endProgram() override { ++ended; }

    int asked = 0;
    int ended = 0;

  private:
    std::deque<std::string> answers_;
};

/// The context the ranges of rows 4, 5, 17 and 18 and the texts of rows 6..14 read: the
/// temperatures, the density and the tube diameters, each accepted by its own row.
hx::DesignCase enteredContext(FuzzedDataProvider& bytes) {
    hx::DesignCase dc;
    dc.MEDIUM = hx::code(bytes.ConsumeBool() ? hx::Medium::Liquid : hx::Medium::Gas);
    for (std::int16_t row : {2, 3, 4, 5, 12, 15, 16, 17}) {
        hx::fuzz::enterRow(bytes, dc, row);  // a row without admissible values stays 0
    }
    hx::setPropertyTemperatures(dc);
    return dc;
}

std::deque<std::string> answersOf(std::string_view typed) {
    std::deque<std::string> answers;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = typed.find('\0', start);
        answers.emplace_back(typed.substr(start, end - start));
        if (end == std::string_view::npos) {
            return answers;
        }
        start = end + 1;
    }
}

/// The repaired text of a well-formed answer: well-formed itself, no surrounding blanks, and a
/// second repair changes nothing (every character the repair produces is of the wanted
/// layout or has no layout, or is one the tables leave alone).
void checkRepaired(std::string_view typed, const std::int16_t mode) {
    std::string repaired(typed);
    hx::ConvertLayout(repaired, mode);
    if (!hx::fuzz::isValidUtf8(repaired)) {
        hx::fuzz::violation("layout repair keeps text well-formed", repaired);
    }
    if (!repaired.empty() && (repaired.front() == ' ' || repaired.back() == ' ')) {
        hx::fuzz::violation("layout repair removes the surrounding blanks", repaired);
    }
    std::string again = repaired;
    hx::ConvertLayout(again, mode);
    if (again != repaired) {
        hx::fuzz::violation("a second layout repair changes nothing", repaired + " -> " + again);
    }
}

void checkAcceptance(std::int16_t row, const hx::RowRange& range, float value,
                     const hx::DesignCase& dc) {
    if (!hx::isAcceptedValue(value, range.lower, range.upper)) {
        return;
    }
    if (!(value > range.lower && value < range.upper && value != 0 && std::isfinite(value))) {
        hx::fuzz::violation("an accepted value lies strictly inside its row's range, not 0",
                            hx::NumberText(value));
    }
    if (value > 0) {
        hx::fuzz::checkFormatValue(value);
    }
    hx::fuzz::checkNoNonFiniteText(hx::listEntry(row, value, dc), "list entry");
    hx::fuzz::checkNoNonFiniteText(hx::rowPrompt(row, dc), "row prompt");
}

void checkWholePrompt(std::string_view typed, const hx::RowRange& range) {
    ScriptedToolkit toolkit(answersOf(typed));
    float value = 0;
    const hx::PromptResult result =
        hx::PromptValue(toolkit, " prompt", "X", " unit", range.lower, range.upper, value);
    if (result == hx::PromptResult::Accepted) {
        if (toolkit.ended != 0 || !hx::isAcceptedValue(value, range.lower, range.upper)) {
            hx::fuzz::violation("the prompt returns only an accepted value", hx::NumberText(value));
        }
    } else if (toolkit.ended != 1 || toolkit.asked < 2) {
        hx::fuzz::violation("the prompt ends the program only from the second attempt on",
                            std::to_string(toolkit.asked) + " attempts");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider bytes(data, size);
    const auto row = bytes.ConsumeIntegralInRange<std::int16_t>(hx::kFirstRow, hx::kLastRow);
    const hx::DesignCase dc = enteredContext(bytes);
    const std::string typed = bytes.ConsumeRemainingBytesAsString();
    const bool wellFormed = hx::fuzz::isValidUtf8(typed);

    // The dialog hands over well-formed text only; other bytes must still do no harm.
    std::string converted = typed;
    hx::ConvertLayout(converted, hx::kToLatinCapitals);
    if (wellFormed) {
        checkRepaired(typed, hx::kToLatinCapitals);
        checkRepaired(typed, hx::kToCyrillicCapitals);
        const std::string name = hx::userNameFromAnswer(typed);
        if (hx::characterCount(name) != hx::kUserNameLength || !hx::fuzz::isValidUtf8(name)) {
            hx::fuzz::violation("the user's name is 30 well-formed characters", name);
        }
    }

    const float value = hx::readPromptValue(converted).value_or(0.0F);
    if (std::isnan(value)) {
        hx::fuzz::violation("a typed text never reads as NaN", converted);
    }
    if (std::isfinite(value)) {
        hx::fuzz::checkNumberTextRoundTrip(value);
    }
    (void)hx::isQuitAnswer(converted);
    const hx::RowRange range = hx::rowRange(row, dc);
    checkAcceptance(row, range, value, dc);
    if (wellFormed) {
        checkWholePrompt(typed, range);
    }
    return 0;
}
