// Standard and short display texts of numbers.
#include "report/number_text.h"

#include <clocale>
#include <cstdint>
#include <locale>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

namespace hx {
namespace {

// One row of the parameterized table: a single-precision input with both texts expected from it,
// so each row checks both formatters on the same value.
struct DisplayCase {
    float x;
    const char* numberText;  ///< the standard text T
    const char* display;     ///< FormatValue(x)
};

// googletest calls this overload to name a failing parameter, so a failure shows the row's
// standard text rather than the raw bytes of the struct.
void PrintTo(const DisplayCase& c, std::ostream* os) {
    *os << c.numberText;
}

class DisplayText : public ::testing::TestWithParam<DisplayCase> {};

// Across the rows the short text keeps three significant digits and cuts the rest rather than
// rounding it, e.g. " 5.678" gives "5.67" and " 4187" gives "4180".
TEST_P(DisplayText, StandardAndShortText) {
    const DisplayCase& c = GetParam();
    EXPECT_EQ(NumberText(c.x), c.numberText);
    EXPECT_EQ(FormatValue(c.x), c.display);
}

// The worked examples of the short display text: each value with its standard text and result.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, DisplayText,
    ::testing::Values(
        DisplayCase{0.00123f, " .00123", "0.00123"}, DisplayCase{0.0123f, " .0123", "0.0123"},
        DisplayCase{0.05f, " .05", "0.05"}, DisplayCase{0.5f, " .5", "0.5"},
        DisplayCase{0.123456f, " .123456", "0.123"}, DisplayCase{1.0f, " 1", "1"},
        DisplayCase{1.5f, " 1.5", "1.5"}, DisplayCase{2.302f, " 2.302", "2.30"},
        DisplayCase{12.3f, " 12.3", "12.3"}, DisplayCase{57.0f, " 57", "57"},
        DisplayCase{123.4f, " 123.4", "123"}, DisplayCase{1000.0f, " 1000", "1000"},
        DisplayCase{1234.5f, " 1234.5", "1230"}, DisplayCase{4187.0f, " 4187", "4180"},
        DisplayCase{12345.0f, " 12345", "12300"}, DisplayCase{123456.0f, " 123456", "123000"},
        DisplayCase{0.00005f, " 5E-05", "0.00005"},
        DisplayCase{12345678.0f, " 1.234568E+07", "12300000"}));

// The typical inputs of the rule table and the edge cases listed with it.
INSTANTIATE_TEST_SUITE_P(RuleTable, DisplayText,
                         ::testing::Values(DisplayCase{5.678f, " 5.678", "5.67"},
                                           DisplayCase{0.6666667f, " .6666667", "0.666"},
                                           DisplayCase{12.34f, " 12.34", "12.3"},
                                           DisplayCase{6.0f, " 6", "6"},
                                           DisplayCase{10.0f, " 10", "10"},
                                           DisplayCase{100.0f, " 100", "100"}));

// The display exponent is the decimal exponent of the value as its standard text rounds it.
// A logarithm with 2.302 for ln 10 would misplace these by one decade (0.1 -> "0.01",
// 998.5 -> "9980").
INSTANTIATE_TEST_SUITE_P(DecadeBoundaries, DisplayText,
                         ::testing::Values(DisplayCase{0.1f, " .1", "0.1"},
                                           DisplayCase{0.01f, " .01", "0.01"},
                                           DisplayCase{998.5f, " 998.5", "998"},
                                           DisplayCase{99.9f, " 99.9", "99.9"},
                                           DisplayCase{9.995f, " 9.995", "9.99"},
                                           DisplayCase{1e7f, " 1E+07", "10000000"},
                                           DisplayCase{9999999.0f, " 9999999", "9990000"},
                                           // rounds up to 0.0001 and so stays in fixed notation
                                           DisplayCase{0.000099999996f, " .0001", "0.0001"}));

// The standard text shows at most seven significant digits and drops the zero before the point.
// Values below 0.0001, and values of eight or more integer digits, take the exponent form with a
// two-digit exponent, e.g. 12345678 gives " 1.234568E+07" while 9999999 stays fixed.
TEST(NumberText, RealValuesInFixedAndExponentForm) {
    EXPECT_EQ(NumberText(38.0f), " 38");
    EXPECT_EQ(NumberText(3.5f), " 3.5");
    EXPECT_EQ(NumberText(0.0001f), " .0001");
    EXPECT_EQ(NumberText(1.0f / 3.0f), " .3333333");
    EXPECT_EQ(NumberText(0.0000123f), " 1.23E-05");
    EXPECT_EQ(NumberText(1.5e-30f), " 1.5E-30");
    EXPECT_EQ(NumberText(3.0e38f), " 3E+38");
    EXPECT_EQ(NumberText(0.0f), " 0");
}

// A negative value puts its minus sign in the place of the leading blank rather than adding a
// character. Negative zero prints as " 0", the same as positive zero.
TEST(NumberText, NegativeValuesHaveNoBlank) {
    EXPECT_EQ(NumberText(-2.5f), "-2.5");
    EXPECT_EQ(NumberText(-0.5f), "-.5");
    EXPECT_EQ(NumberText(-12345678.0f), "-1.234568E+07");
    EXPECT_EQ(NumberText(-0.0f), " 0");
}

// Unlike NumberText, this text has no sign blank and no exponent even for 1e7 or 8.8e-5, and it
// keeps the zero before the point.
TEST(ShortestFixedText, NoExponentAndReadsBackToTheSameSingle) {
    const struct {
        float x;
        const char* text;
    } cases[] = {{8.8e-5f, "0.000088"}, {450, "450"},   {0.01f, "0.01"}, {0, "0"},
                 {1e7f, "10000000"},    {-2.5f, "-2.5"}};
    for (const auto& c : cases) {
        EXPECT_EQ(ShortestFixedText(c.x), c.text);
        // Reading the text back with std::stof must give the exact same float, so the text carries
        // enough digits to identify the value.
        EXPECT_EQ(std::stof(ShortestFixedText(c.x)), c.x);
    }
}

// 16-bit counts use the same sign position, and both ends of the int16_t range print in full.
TEST(NumberText, Counts) {
    EXPECT_EQ(NumberText(std::int16_t{3}), " 3");
    EXPECT_EQ(NumberText(std::int16_t{0}), " 0");
    EXPECT_EQ(NumberText(std::int16_t{-12}), "-12");
    EXPECT_EQ(NumberText(std::int16_t{32767}), " 32767");
    EXPECT_EQ(NumberText(std::int16_t{-32768}), "-32768");
}

/// Switches the process to a locale whose decimal separator is a comma, and back.
class CommaLocale : public ::testing::Test {
  protected:
    // Several locale spellings are tried because installed names differ between systems. setlocale
    // changes what localeconv reports, and the C++ global locale is set alongside it so that
    // stream formatting sees the comma too.
    void SetUp() override {
        for (const char* name : {"de_DE.UTF-8", "ru_RU.UTF-8", "de_DE.utf8", "ru_RU.utf8"}) {
            if (std::setlocale(LC_ALL, name) != nullptr) {
                // std::locale::global returns the locale it replaces, which is kept so that
                // TearDown can put it back.
                previous_ = std::locale::global(std::locale(name));
                return;
            }
        }
        // TearDown still runs after a skip, and previous_ then holds its default-constructed copy
        // of the global locale, so restoring it changes nothing.
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    }
    void TearDown() override {
        // SetUp changed both the C locale and the C++ global locale, so both are reset; later
        // tests in the same process rely on a point as the decimal separator.
        std::setlocale(LC_ALL, "C");
        std::locale::global(previous_);
    }

  private:
    std::locale previous_;
};

// The test first confirms that the locale really uses a comma, then expects a point in every text,
// showing that the formatters do not take the separator from the process locale.
TEST_F(CommaLocale, DecimalPointStaysAPoint) {
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    EXPECT_EQ(NumberText(1234.5f), " 1234.5");
    EXPECT_EQ(NumberText(0.0000123f), " 1.23E-05");
    EXPECT_EQ(FormatValue(5.678f), "5.67");
    EXPECT_EQ(FormatValue(0.0123f), "0.0123");
}

}  // namespace
}  // namespace hx
