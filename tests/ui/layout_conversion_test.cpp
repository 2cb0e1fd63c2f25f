#include "ui/layout_conversion.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace hx {
namespace {

struct ConversionCase {
    const char* name;
    const char* text;
    std::int16_t mode;
    const char* expected;
};

class ConvertLayoutTest : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(ConvertLayoutTest, GivesTheCharacterOnTheSameKey) {
    const ConversionCase& c = GetParam();
    std::string text = c.text;
    ConvertLayout(text, c.mode);
    EXPECT_EQ(text, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConvertLayoutTest,
    ::testing::Values(
        // Towards Cyrillic capitals, as the name prompt converts.
        ConversionCase{"LatinSmallToCyrillic", "ghbdtn", 0, "ПРИВЕТ"},
        ConversionCase{"LatinCapitalsToCyrillic", "NTCN", 0, "ТЕСТ"},
        ConversionCase{"CyrillicSmallToCapitals", "тест ёж", 0, "ТЕСТ ЁЖ"},
        ConversionCase{"BracketKeysToCyrillic", "[]{};:'\"", 0, "ХЪХЪЖЖЭЭ"},
        ConversionCase{"NumberUnchangedTowardsCyrillic", "5.5", 0, "5.5"},
        ConversionCase{"UnclassifiedPassThrough", "+1-2=3 é№", 0, "+1-2=3 é№"},
        // Towards Latin capitals, as the value prompt converts.
        ConversionCase{"CommaFullStopGraveKeys", "бюё", 2, ",.`"},
        ConversionCase{"CyrillicCapitalsToLatin", "БЮЁЖ", 2, ",.`:"},
        ConversionCase{"DecimalPointTypedInCyrillic", "1ю5", 2, "1.5"},
        ConversionCase{"CommaTypedInCyrillic", "1б5", 2, "1,5"},
        ConversionCase{"ExponentTypedInCyrillic", "1у3", 2, "1E3"},
        ConversionCase{"ExponentLetterD", "2в-4", 2, "2D-4"},
        ConversionCase{"LatinSmallToCapitals", "1e3", 2, "1E3"},
        ConversionCase{"LatinSmallSymbols", "[];'", 2, "{}:\""},
        ConversionCase{"CyrillicLetterToLatin", "ф", 2, "A"},
        ConversionCase{"SurroundingBlanksRemoved", "  12  ", 2, "12"},
        // Class members missing from their own table are never changed.
        ConversionCase{"QuotesAndShiftedSymbolsStay", "«»‘’<>?~,./`", 2, "«»‘’<>?~,./`"},
        ConversionCase{"ShiftedSymbolsFromCyrillicCapitals", "БЮЁ", 3, "<>~"},
        ConversionCase{"CyrillicToLatinSmall", "ПРИВЕТ", 3, "ghbdtn"},
        ConversionCase{"LatinToCyrillicSmall", "Hello", 1, "руддщ"},
        // Any other mode only removes the surrounding blanks.
        ConversionCase{"ModeFourOnlyTrims", "  ab ВГ.  ", 4, "ab ВГ."},
        ConversionCase{"NegativeModeOnlyTrims", " ghbdtn ", -1, "ghbdtn"},
        ConversionCase{"BlanksOnly", "   ", 0, ""}, ConversionCase{"Empty", "", 2, ""},
        // A byte that starts no character passes through; the rest is still converted.
        ConversionCase{"MalformedByteKept",
                       "\xff"
                       "a\xd0",
                       2,
                       "\xff"
                       "A\xd0"}),
    [](const auto& info) { return std::string(info.param.name); });

// Every key of the Russian layout's letters, in the order of the keyboard's rows, against the
// US keyboard's keys at the same places.
TEST(UsKeyOfLetter, NamesTheKeyOfEveryLetterInEitherLayoutAndCase) {
    const std::u32string_view capitals = U"ЙЦУКЕНГШЩЗХЪФЫВАПРОЛДЖЭЯЧСМИТЬБЮЁ";
    const std::u32string_view small = U"йцукенгшщзхъфывапролджэячсмитьбюё";
    const std::string_view keys = "qwertyuiop[]asdfghjkl;'zxcvbnm,.`";
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(usKeyOfLetter(capitals[i]), keys[i]) << i;
        EXPECT_EQ(usKeyOfLetter(small[i]), keys[i]) << i;
    }
    for (char c = 'a'; c <= 'z'; ++c) {
        EXPECT_EQ(usKeyOfLetter(static_cast<char32_t>(c)), c);
        EXPECT_EQ(usKeyOfLetter(static_cast<char32_t>(c - 'a' + 'A')), c);
    }
    for (char32_t other : {U'1', U'.', U'[', U' ', U'é', U'№', U'\0'}) {
        EXPECT_EQ(usKeyOfLetter(other), std::nullopt) << static_cast<unsigned>(other);
    }
}

}  // namespace
}  // namespace hx
