/*
 * Checks how the value prompt turns a typed answer into a number and then accepts it, asks again
 * or ends the program. readTypedValue repairs the layout and reads one whole number,
 * isAcceptedAnswer and isQuitAnswer apply the range and quit rules, and rangeLine writes the
 * bounds line of the message. PromptValue is then driven through a ScriptedToolkit whose queued
 * answers play the user. Its recorded calls are compared with the expected order: the layout
 * switch, each ask, the error window shown after each refusal and hidden once on leaving, and the
 * program end after that.
 */
#include "ui/value_prompt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "rules/input_rows.h"
#include "tests/ui/scripted_toolkit.h"

namespace hx {
namespace {

using test::ScriptedToolkit;
using Op = ScriptedToolkit::Op;

// --- Reading an answer ---

struct ReadingCase {
    const char* name;
    const char* typed;
    std::optional<float> expected;  ///< nothing: not one whole number
};

class PromptReadingTest : public ::testing::TestWithParam<ReadingCase> {};

// Each answer is converted towards Latin capitals before it is read. Cyrillic keys for the point,
// comma and exponent therefore read as on the US keyboard, while a Cyrillic е sits on the T key
// and spoils the exponent.
TEST_P(PromptReadingTest, RepairedAnswerReadsAsNumber) {
    const ReadingCase& c = GetParam();
    EXPECT_EQ(readTypedValue(c.typed), c.expected);
}

// Blanks inside an answer are dropped, so "1 000" reads as 1000. A decimal comma counts as the
// point, but a second separator of either kind refuses the answer. A value past the float range
// reads as an infinity of its sign rather than as nothing.
INSTANTIATE_TEST_SUITE_P(
    Answers, PromptReadingTest,
    ::testing::Values(
        ReadingCase{"PointKeyInCyrillic", "1ю5", 1.5F},
        ReadingCase{"CommaKeyInCyrillic", "1б5", 1.5F}, ReadingCase{"DecimalComma", "2,5", 2.5F},
        ReadingCase{"CommaBeforeExponent", "2,5E-3", 2.5E-3F},
        ReadingCase{"TwoSeparators", "1.5,3", std::nullopt},
        ReadingCase{"TwoCommas", "1,5,3", std::nullopt},
        ReadingCase{"ExponentWithCyrillicE", "2е-5", std::nullopt},
        ReadingCase{"ExponentWithoutDigits", "2E", std::nullopt},
        ReadingCase{"BlanksInside", "1 000", 1000.0F},
        ReadingCase{"ExponentKeyInCyrillic", "1у3", 1000.0F},
        ReadingCase{"SmallExponentLetter", "1e3", 1000.0F},
        ReadingCase{"SurroundingBlanks", " 12 ", 12.0F}, ReadingCase{"TrailingPoint", "5.", 5.0F},
        ReadingCase{"TrailingLetters", "12abc", std::nullopt},
        ReadingCase{"NoNumber", "ф", std::nullopt}, ReadingCase{"Empty", "", std::nullopt},
        ReadingCase{"ExponentTypedInCyrillic", " 1ю76у-4 ", 1.76E-4F},
        ReadingCase{"OnlyASign", "-", std::nullopt}, ReadingCase{"RoundedToSingle", "0.1", 0.1F},
        ReadingCase{"BeyondFloatRange", "1E39", INFINITY},
        ReadingCase{"BeyondDoubleRange", "-1E400", -INFINITY}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Acceptance ---

struct AcceptanceCase {
    const char* name;
    const char* answer;
    float lower;
    float upper;
    bool accepted;
};

class AcceptanceTest : public ::testing::TestWithParam<AcceptanceCase> {};

// Both bounds are exclusive and compared in single precision: 0.02 read as a float equals the
// bound 0.02F and is refused, while 0.0201 passes. Zero is refused even inside a range that holds
// it, an answer with no number is refused, and when the bounds are equal nothing can pass.
TEST_P(AcceptanceTest, StrictlyInsideAndNotZero) {
    const AcceptanceCase& c = GetParam();
    EXPECT_EQ(isAcceptedAnswer(c.answer, c.lower, c.upper), c.accepted);
}

INSTANTIATE_TEST_SUITE_P(
    Bounds, AcceptanceTest,
    ::testing::Values(AcceptanceCase{"EqualToSingleLowerBound", "0.02", 0.02F, 1000000, false},
                      AcceptanceCase{"JustAboveLowerBound", "0.0201", 0.02F, 1000000, true},
                      AcceptanceCase{"EqualToUpperBound", "1000000", 0.02F, 1000000, false},
                      AcceptanceCase{"ZeroAtLowerZero", "0", 0, 100, false},
                      AcceptanceCase{"NegativeAtLowerZero", "-3", 0, 100, false},
                      AcceptanceCase{"ZeroInsideANegativeRange", "0", -10, 10, false},
                      AcceptanceCase{"NoNumber", "A", -10, 10, false},
                      AcceptanceCase{"HugeMagnitudeRefused", "1E39", 0, 1000000, false},
                      AcceptanceCase{"EmptyRange", "20", 20, 20, false}),
    [](const auto& info) { return std::string(info.param.name); });

// An answer quits unless it ends in a digit. An empty answer, a letter and a trailing point all
// quit, while 1E3 does not because it ends in 3.
TEST(QuitRule, AnswersThatDoNotEndInADigit) {
    EXPECT_TRUE(isQuitAnswer(""));
    EXPECT_TRUE(isQuitAnswer("A"));
    EXPECT_TRUE(isQuitAnswer("5."));
    EXPECT_TRUE(isQuitAnswer("12ABC"));
    EXPECT_FALSE(isQuitAnswer("12"));
    EXPECT_FALSE(isQuitAnswer("1E3"));
}

// --- The whole prompt with a scripted toolkit ---

const std::string kPrompt = " Массовый расход охлаждаемой смеси";
const std::string kLabel = "G1";
const std::string kUnit = " кг/с";

// "abc" is refused rather than ending the program because it is the first attempt. The error
// window appears before the second ask and is hidden once "7" is accepted, and the layout switch
// comes before the first ask.
TEST(PromptValue, AsksWithTheSixLineMessageAfterSwitchingToEnglish) {
    ScriptedToolkit tk({"abc", "7"});
    float value = 0;
    const float lower = 0;
    const float upper = 100;
    ASSERT_EQ(PromptValue(tk, kPrompt, kLabel, kUnit, lower, upper, value), PromptResult::Accepted);
    // Six lines joined by CRLF: the heading, the prompt with the label in parentheses, the unit
    // line, the range line as rangeLine writes it, an empty line and the quit hint.
    const std::string message =
        "  ВВЕДИТЕ, ПОЖАЛУЙСТА\r\n"
        " Массовый расход охлаждаемой смеси (G1)\r\n"
        "   в  кг/с\r\n"
        "Допустимо: больше 0 и меньше 100\r\n"
        "\r\n"
        " (для прекращения ввода данных и выхода из программы кликните любой буквенный символ)";
    const std::vector<ScriptedToolkit::Call> expected = {
        {Op::ActivateKeyboardLayout, "", 0x04090409},
        {Op::AskText, message},
        {Op::ShowErrorWindow, ""},
        {Op::AskText, message},
        {Op::HideErrorWindow, ""},
    };
    EXPECT_EQ(tk.calls(), expected);
}

// The range line shows the bounds as NumberText writes them: no leading zero before the point,
// up to 7 significant digits, the single-precision bound itself.
TEST(PromptValue, RangeLineShowsTheBoundsAsNumberTextWritesThem) {
    const struct {
        float lower;
        float upper;
        const char* line;
    } cases[] = {
        {20, 120, "Допустимо: больше 20 и меньше 120"},              // row 4 with T2n 20, T1n 120
        {0.02F, 1000000, "Допустимо: больше .02 и меньше 1000000"},  // liquid viscosity
        {0.0005F, 0.1F, "Допустимо: больше .0005 и меньше .1"},      // gas conductivity
        {44.5F, 500, "Допустимо: больше 44.5 и меньше 500"},         // row 17 with D1 38.5
        {1, 9.5F, "Допустимо: больше 1 и меньше 9.5"},               // row 18 with D1 38, D2 57
        {-5, 0, "Допустимо: больше -5 и меньше 0"},                  // a sign keeps its blank
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rangeLine(c.lower, c.upper), c.line);
    }
}

struct ScriptCase {
    const char* name;
    std::vector<std::string> answers;
    float lower;
    float upper;
    PromptResult result;
    float value;  ///< the last number read (the accepted one when Accepted); -1 if none
    std::vector<Op> ops;
};

class PromptScriptTest : public ::testing::TestWithParam<ScriptCase> {};

// value starts at -1, so a case that reads no number shows it untouched. answersLeft and
// unansweredAsks both being zero proves the prompt asked exactly as many times as the script has
// answers.
TEST_P(PromptScriptTest, FollowsTheScript) {
    const ScriptCase& c = GetParam();
    ScriptedToolkit tk(c.answers);
    float value = -1;
    EXPECT_EQ(PromptValue(tk, kPrompt, kLabel, kUnit, c.lower, c.upper, value), c.result);
    EXPECT_EQ(value, c.value);
    EXPECT_EQ(tk.ops(), c.ops);
    EXPECT_EQ(tk.answersLeft(), 0U);
    EXPECT_EQ(tk.unansweredAsks(), 0U);
}

// Short aliases keep the expected operation lists below readable.
constexpr Op kLayout = Op::ActivateKeyboardLayout;
constexpr Op kAsk = Op::AskText;
constexpr Op kShow = Op::ShowErrorWindow;
constexpr Op kHide = Op::HideErrorWindow;
constexpr Op kEnd = Op::EndProgram;

// A quit answer ends the program only from the second attempt on; at the first attempt a letter, a
// cancel or "5." is judged as a number instead. Each refusal shows the error window before the
// next ask, hideErrorWindow comes once on leaving, and EndProgram comes after it. value keeps the
// last number read even when that number was refused, as 0 and 21 show, and a letter leaves it
// unchanged. "1e39" at a later attempt ends in a digit, so it is refused as out of range rather
// than quitting.
INSTANTIATE_TEST_SUITE_P(Scripts, PromptScriptTest,
                         ::testing::Values(ScriptCase{"AcceptedAtOnce",
                                                      {"2.5"},
                                                      0,
                                                      100,
                                                      PromptResult::Accepted,
                                                      2.5F,
                                                      {kLayout, kAsk, kHide}},
                                           ScriptCase{"LetterTwiceEndsAtSecond",
                                                      {"ф", "ф"},
                                                      0,
                                                      100,
                                                      PromptResult::EndProgram,
                                                      -1,
                                                      {kLayout, kAsk, kShow, kAsk, kHide, kEnd}},
                                           ScriptCase{"CancelTwiceEndsAtSecond",
                                                      {"", ""},
                                                      0,
                                                      100,
                                                      PromptResult::EndProgram,
                                                      -1,
                                                      {kLayout, kAsk, kShow, kAsk, kHide, kEnd}},
                                           ScriptCase{"TrailingPointAcceptedFirst",
                                                      {"5."},
                                                      0,
                                                      100,
                                                      PromptResult::Accepted,
                                                      5,
                                                      {kLayout, kAsk, kHide}},
                                           ScriptCase{"TrailingPointEndsLater",
                                                      {"0", "5."},
                                                      0,
                                                      100,
                                                      PromptResult::EndProgram,
                                                      0,
                                                      {kLayout, kAsk, kShow, kAsk, kHide, kEnd}},
                                           ScriptCase{"TrailingLettersRefused",
                                                      {"12abc", "12"},
                                                      0,
                                                      100,
                                                      PromptResult::Accepted,
                                                      12,
                                                      {kLayout, kAsk, kShow, kAsk, kHide}},
                                           ScriptCase{"DecimalCommaAccepted",
                                                      {"2,5"},
                                                      0,
                                                      100,
                                                      PromptResult::Accepted,
                                                      2.5F,
                                                      {kLayout, kAsk, kHide}},
                                           ScriptCase{"CyrillicExponentLetterRefused",
                                                      {"2е-5", "2у-5"},
                                                      0,
                                                      100,
                                                      PromptResult::Accepted,
                                                      2E-5F,
                                                      {kLayout, kAsk, kShow, kAsk, kHide}},
                                           ScriptCase{"RetriesUntilInside",
                                                      {"-3", "0", "1e39", "200", "1ю5"},
                                                      0,
                                                      100,
                                                      PromptResult::Accepted,
                                                      1.5F,
                                                      {kLayout, kAsk, kShow, kAsk, kShow, kAsk,
                                                       kShow, kAsk, kShow, kAsk, kHide}},
                                           ScriptCase{"EmptyRangeLeftOnlyByQuitting",
                                                      {"20", "21", "x"},
                                                      20,
                                                      20,
                                                      PromptResult::EndProgram,
                                                      21,
                                                      {kLayout, kAsk, kShow, kAsk, kShow, kAsk,
                                                       kHide, kEnd}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PromptValue, EachCallStartsAgainAtTheFirstAttempt) {
    // "5." is read as a number at the first attempt of every call, not only of the first call.
    ScriptedToolkit tk({"0", "3", "5."});
    float value = 0;
    const float lower = 0;
    const float upper = 100;
    ASSERT_EQ(PromptValue(tk, kPrompt, kLabel, kUnit, lower, upper, value), PromptResult::Accepted);
    EXPECT_EQ(PromptValue(tk, kPrompt, kLabel, kUnit, lower, upper, value), PromptResult::Accepted);
    EXPECT_EQ(value, 5.0F);
    // Two switches, one per call: each call activates the layout before its own first ask.
    EXPECT_EQ(tk.count(Op::ActivateKeyboardLayout), 2U);
}

}  // namespace
}  // namespace hx
