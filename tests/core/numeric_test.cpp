// Numeric conventions: single-precision stores, checked operations, rounding, number reading.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>

#include "core/fixed_text.h"
#include "core/number_reading.h"
#include "core/numeric.h"

namespace hx {
namespace {

/// Expects `f` to throw a CalculationError of `kind` whose message is the kind's Russian name.
void expectFailure(const std::function<void()>& f, FailureKind kind) {
    // f runs inside the try so that a CalculationError of the wrong kind is still caught and
    // judged by the two expectations below, while any other exception type escapes and fails the
    // test.
    try {
        f();
        // Reached only when f returns normally; ADD_FAILURE records the failure but lets the
        // caller's remaining checks run.
        ADD_FAILURE() << "no failure";
    } catch (const CalculationError& e) {
        EXPECT_EQ(e.kind(), kind);
        // The text is compared with FailureMessage for the same kind, so a kind and its message
        // cannot drift apart.
        EXPECT_STREQ(e.what(), FailureMessage(kind));
    }
}

// Each lambda discards its result with (void), because only the throw matters here. Both signs
// beyond the float range and NaN count as overflow in single.
TEST(Numeric, EachOperationFailsWithItsKind) {
    expectFailure([] { (void)single(1e39); }, FailureKind::Overflow);
    expectFailure([] { (void)single(-1e39); }, FailureKind::Overflow);
    expectFailure([] { (void)single(std::nan("")); }, FailureKind::Overflow);
    expectFailure([] { (void)divide(1.0, 0.0); }, FailureKind::DivisionByZero);
    expectFailure([] { (void)ln(0.0); }, FailureKind::InvalidLog);
    expectFailure([] { (void)ln(-1.0); }, FailureKind::InvalidLog);
    expectFailure([] { (void)power(-2.0, 0.5); }, FailureKind::NegativePower);
    // A zero base with a negative exponent is reported as division by zero, not as overflow.
    expectFailure([] { (void)power(0.0, -0.16); }, FailureKind::DivisionByZero);
    expectFailure([] { (void)power(1e300, 2.0); }, FailureKind::Overflow);
    // Half to even sends 32767.5 to 32768, one past the int16 range, so the rounded value itself
    // must be refused.
    expectFailure([] { (void)roundToInt16(32767.5); }, FailureKind::Int16Overflow);
    expectFailure([] { (void)roundToInt16(-32769.0); }, FailureKind::Int16Overflow);
    expectFailure([] { (void)toInt16(32768); }, FailureKind::Int16Overflow);
}

TEST(Numeric, MessagesAreRussianAndDistinct) {
    EXPECT_STREQ(FailureMessage(FailureKind::DivisionByZero), "Деление на ноль");
    const FailureKind kinds[] = {FailureKind::DivisionByZero, FailureKind::Overflow,
                                 FailureKind::InvalidLog,     FailureKind::NegativePower,
                                 FailureKind::Int16Overflow,  FailureKind::NoConvergence};
    // Every ordered pair of the six kinds is compared: equal kinds must give equal texts and
    // different kinds different ones, which proves the messages distinct.
    for (FailureKind a : kinds) {
        for (FailureKind b : kinds) {
            EXPECT_EQ(a == b, std::string(FailureMessage(a)) == FailureMessage(b));
        }
    }
}

TEST(Numeric, SingleRoundsToNearestFloatAndKeepsTheRangeEdge) {
    // 0.1 is exact in neither type; single must land on the same nearest float as the literal, and
    // FLT_MAX itself must pass as in range.
    EXPECT_EQ(single(0.1), 0.1f);
    EXPECT_EQ(single(FLT_MAX), FLT_MAX);
    EXPECT_EQ(power(-2.0, 2.0), 4.0);  // a whole exponent of a negative base is defined
}

TEST(Numeric, RoundToInt16GoesHalfToEven) {
    // Ties go to the even neighbour: 4.5 gives 4, 2.5 gives 2, -2.5 gives -2 and -0.5 gives 0,
    // while 32767.4 and -32768 stay at the ends of the range.
    const std::pair<double, int> cases[] = {{4.5, 4},         {1.5, 2},  {2.5, 2},
                                            {-2.5, -2},       {3.49, 3}, {12.0, 12},
                                            {32767.4, 32767}, {-0.5, 0}, {-32768.0, -32768}};
    for (const auto& [x, expected] : cases) {
        EXPECT_EQ(roundToInt16(x), expected) << x;
    }
}

// Values are compared with ==, so each expected double must be exactly what reading produces.
struct ReadCase {
    std::string text;
    double value;
};

class ReadNumber : public ::testing::TestWithParam<ReadCase> {};

// readNumber takes the leading number and drops the rest: inner blanks are skipped (" 1 2 " is
// 12), D marks an exponent like E, a dangling E or sign is ignored, and text without digits gives
// 0.
TEST_P(ReadNumber, ReadsTheLongestNumericPrefix) {
    EXPECT_EQ(readNumber(GetParam().text), GetParam().value) << '"' << GetParam().text << '"';
}

// An exponent beyond the double range is not an error here: 1E400 reads as infinity and 1E-400 as
// 0.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadNumber,
    ::testing::Values(ReadCase{" 25", 25}, ReadCase{"3.5", 3.5}, ReadCase{" ", 0}, ReadCase{"", 0},
                      ReadCase{"1E3", 1000}, ReadCase{"1D3", 1000}, ReadCase{"1e-2", 0.01},
                      ReadCase{"1,5", 1}, ReadCase{"12ABC", 12}, ReadCase{"-3", -3},
                      ReadCase{"+4", 4}, ReadCase{" 1 2 ", 12}, ReadCase{"5.", 5},
                      ReadCase{".5", 0.5}, ReadCase{"1.2.3", 1.2}, ReadCase{"1E", 1},
                      ReadCase{"1E+", 1}, ReadCase{"ABC", 0}, ReadCase{".", 0}, ReadCase{"-", 0},
                      ReadCase{"\t7\n", 7},
                      ReadCase{"1E400", std::numeric_limits<double>::infinity()},
                      ReadCase{"1E-400", 0}));

// A typed number: "," is a decimal point too, and nothing may be left over after the number.
struct TypedCase {
    std::string text;
    std::optional<double> value;  ///< nothing: refused
};

class ReadTypedNumber : public ::testing::TestWithParam<TypedCase> {};

// Unlike readNumber, a comma serves as the decimal point, but a second separator, trailing
// letters, an incomplete exponent or empty text refuses the whole text instead of reading part of
// it.
TEST_P(ReadTypedNumber, ReadsOneWholeNumber) {
    EXPECT_EQ(readTypedNumber(GetParam().text), GetParam().value) << '"' << GetParam().text << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ReadTypedNumber,
    ::testing::Values(TypedCase{"2,5", 2.5}, TypedCase{" 2,5 ", 2.5}, TypedCase{",5", 0.5},
                      TypedCase{"2.5", 2.5}, TypedCase{"5.", 5}, TypedCase{"1 000", 1000},
                      TypedCase{"2,5E-1", 0.25}, TypedCase{"1D3", 1000},
                      TypedCase{"1E400", std::numeric_limits<double>::infinity()},
                      TypedCase{"1.5,3", std::nullopt}, TypedCase{"1,5,3", std::nullopt},
                      TypedCase{"12ABC", std::nullopt}, TypedCase{"2T-5", std::nullopt},
                      TypedCase{"1E", std::nullopt}, TypedCase{"1E+", std::nullopt},
                      TypedCase{"-", std::nullopt}, TypedCase{",", std::nullopt},
                      TypedCase{"", std::nullopt}, TypedCase{"ABC", std::nullopt}));

// Cyrillic letters take two bytes each in UTF-8, so fitText pads and cuts by characters: width 6
// adds two blanks to four letters, and empty text becomes all blanks.
TEST(FixedText, CountsCharactersNotBytes) {
    EXPECT_EQ(characterCount("ТЕСТ"), 4u);
    EXPECT_EQ(fitText("ТЕСТ", 6), "ТЕСТ  ");
    EXPECT_EQ(fitText("ИВАНОВ И.И.", 3), "ИВА");
    EXPECT_EQ(fitText("", 2), "  ");
    EXPECT_EQ(characterCount(fitText("Петров", 30)), 30u);
}

struct ControlCase {
    const char* what;
    std::string text;
    std::string expected;
};

class BlankControls : public ::testing::TestWithParam<ControlCase> {};

// Each listed control or direction mark becomes exactly one blank whatever its encoded length, so
// the line end pair gives two blanks; no-break and zero-width spaces, letters outside the basic
// plane and malformed bytes pass unchanged.
TEST_P(BlankControls, EachControlCharacterBecomesOneBlank) {
    EXPECT_EQ(blankControls(GetParam().text), GetParam().expected);
}

// The nul case is built with an explicit length of 12 bytes so the embedded zero byte stays part
// of the text instead of ending the literal.
INSTANTIATE_TEST_SUITE_P(
    Texts, BlankControls,
    ::testing::Values(
        ControlCase{"plain", "Петров П.П.", "Петров П.П."},
        ControlCase{"line ends and tab", "Петров\r\nП.\tП.", "Петров  П. П."},
        ControlCase{"nul and escape", std::string("А\0Б\x1b[31mВ", 12), "А Б [31mВ"},
        ControlCase{"delete and a C1 control", "А\x7f\u0085Б", "А  Б"},
        ControlCase{"right-to-left override and isolate", "\u202EИванов\u2067И.\u2069",
                    " Иванов И. "},
        ControlCase{"marks and separators", "\u200EА\u200F\u061CБ\u2028В\u2029", " А  Б В "},
        ControlCase{"other formatting and letters stay", "Ёж\u00A0\u200B€𝄞", "Ёж\u00A0\u200B€𝄞"},
        ControlCase{"malformed bytes pass", "А\xff\xc3Б", "А\xff\xc3Б"}),
    [](const auto& info) {
        // Test names may hold only letters and digits, so blanks and punctuation of the
        // description are dropped.
        std::string name;
        for (const char* c = info.param.what; *c != '\0'; ++c) {
            // The cast to unsigned char keeps std::isalnum defined for the UTF-8 bytes above 127.
            if (std::isalnum(static_cast<unsigned char>(*c))) {
                name.push_back(*c);
            }
        }
        return name;
    });

}  // namespace
}  // namespace hx
