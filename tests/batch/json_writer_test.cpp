// The JSON writer of the batch tool: escaping, UTF-8, structure, and singles that read back to
// the same value.
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "batch/float_text.h"
#include "batch/json_writer.h"

namespace hx::batch {
namespace {

using namespace std::string_literals;

std::string writtenString(std::string_view text) {
    std::string out;
    JsonWriter(out).string(text);
    return out;
}

std::string writtenNumber(float x) {
    std::string out;
    JsonWriter(out).number(x);
    return out;
}

struct TextCase {
    const char* what;
    std::string text;      ///< given bytes
    std::string expected;  ///< the JSON string, quotes included
};

void PrintTo(const TextCase& c, std::ostream* os) {
    *os << c.what;
}

class Escaping : public ::testing::TestWithParam<TextCase> {};

TEST_P(Escaping, WritesTheExpectedJsonString) {
    const TextCase& c = GetParam();
    const std::string written = writtenString(c.text);
    EXPECT_EQ(written, c.expected);
    // Any JSON reader reads it back; well-formed input comes back unchanged.
    const auto read = nlohmann::json::parse(written).get<std::string>();
    if (c.expected.find("\xEF\xBF\xBD") == std::string::npos) {
        EXPECT_EQ(read, c.text);
    }
}

INSTANTIATE_TEST_SUITE_P(
    SpecialCharacters, Escaping,
    ::testing::Values(TextCase{"empty", "", R"("")"},
                      TextCase{"quote", R"(say "hi")", R"("say \"hi\"")"},
                      TextCase{"backslash", R"(C:\dir)", R"("C:\\dir")"},
                      TextCase{"CRLF", "a\r\nb", R"("a\r\nb")"},
                      TextCase{"tab, backspace, form feed", "\t\b\f", R"("\t\b\f")"},
                      TextCase{"NUL", "a\0b"s, R"("a\u0000b")"},
                      TextCase{"other controls", "\x01\x1b\x1f", R"("\u0001\u001b\u001f")"},
                      TextCase{"DEL and slash are not escaped", "\x7f/", "\"\x7f/\""},
                      TextCase{"escapes inside long plain runs",
                               "0123456789abcdef\"0123456789abcdef\n0123456789",
                               R"("0123456789abcdef\"0123456789abcdef\n0123456789")"},
                      TextCase{"escape as the very last byte", "12345678\\", R"("12345678\\")"}));

INSTANTIATE_TEST_SUITE_P(
    Utf8, Escaping,
    ::testing::Values(
        TextCase{"Cyrillic passes unchanged", "Петров П.П.  РЕЗУЛЬТАТЫ РАСЧЕТА",
                 "\"Петров П.П.  РЕЗУЛЬТАТЫ РАСЧЕТА\""},
        TextCase{"three and four bytes pass unchanged", "°C € \xF0\x9F\x98\x80",
                 "\"°C € \xF0\x9F\x98\x80\""},
        TextCase{"largest code point", "\xF4\x8F\xBF\xBF", "\"\xF4\x8F\xBF\xBF\""},
        // Each byte that does not begin a well-formed sequence becomes U+FFFD.
        TextCase{"lone continuation byte", "a\x80z", "\"a\xEF\xBF\xBDz\""},
        TextCase{"sequence cut at the end", "Ж\xD0", "\"Ж\xEF\xBF\xBD\""},
        TextCase{"overlong slash", "\xC0\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},
        TextCase{"surrogate", "\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
        TextCase{"beyond U+10FFFF", "\xF4\x90\x80\x80",
                 "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
        TextCase{"lead byte before ASCII", "\xE2\x82z", "\"\xEF\xBF\xBD\xEF\xBF\xBDz\""}));

TEST(JsonWriter, PlacesCommasAndColons) {
    std::string out;
    JsonWriter w(out);
    w.beginObject();
    w.key("empty");
    w.beginArray();
    w.endArray();
    w.key("nested");
    w.beginObject();
    w.endObject();
    w.key("list");
    w.beginArray();
    w.number(1);
    w.number(-32768);
    w.boolean(true);
    w.boolean(false);
    w.null();
    w.string("x");
    w.beginObject();
    w.field("a", 2.5f);
    w.endObject();
    w.endArray();
    w.field("name", "Ж");
    w.field("ok", true);
    w.endObject();
    EXPECT_EQ(out, R"({"empty":[],"nested":{},"list":[1,-32768,true,false,null,"x",{"a":2.5}],)"
                   R"("name":"Ж","ok":true})");
}

TEST(JsonWriter, AppendsToWhatIsThere) {
    std::string out = "[1]\n";
    JsonWriter(out).boolean(false);
    EXPECT_EQ(out, "[1]\nfalse");
}

TEST(JsonWriter, KeysAreEscapedToo) {
    std::string out;
    JsonWriter w(out);
    w.beginObject();
    w.field("a\"b", 1);
    w.endObject();
    EXPECT_EQ(out, R"({"a\"b":1})");
}

struct FloatCase {
    const char* what;
    float x;
    const char* expected;  ///< the exact binary value rounded to 9 significant digits
};

void PrintTo(const FloatCase& c, std::ostream* os) {
    *os << c.what;
}

class SingleText : public ::testing::TestWithParam<FloatCase> {};

TEST_P(SingleText, NineDigitsThatReadBackToTheSameSingle) {
    const FloatCase& c = GetParam();
    const std::string written = writtenNumber(c.x);
    EXPECT_EQ(written, c.expected);
    // A JSON number, and the same single when read back (the sign of zero included, which a
    // JSON reader may take as the integer 0).
    EXPECT_TRUE(nlohmann::json::parse(written).is_number());
    float back = 0;
    std::from_chars(written.data(), written.data() + written.size(), back);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(back), std::bit_cast<std::uint32_t>(c.x));
}

// Expected texts from the exact binary values, for example 0.1f = 0.100000001490116...,
// 1/3 as a single = 0.333333343267..., 3.4e38f = 339999995214436424907732413799364296704.
INSTANTIATE_TEST_SUITE_P(
    Values, SingleText,
    ::testing::Values(
        FloatCase{"one tenth", 0.1f, "0.100000001"},
        FloatCase{"a third", 1.0f / 3.0f, "0.333333343"}, FloatCase{"0.135", 0.135f, "0.135000005"},
        FloatCase{"whole number without point", 400.0f, "400"},
        FloatCase{"ten million in fixed notation", 1e7f, "10000000"},
        FloatCase{"negative", -2.5f, "-2.5"}, FloatCase{"negative fraction", -0.1f, "-0.100000001"},
        FloatCase{"zero", 0.0f, "0"}, FloatCase{"negative zero", -0.0f, "-0"},
        FloatCase{"0.001 still fixed", 0.001f, "0.00100000005"},
        FloatCase{"below 1e-4 in exponent form", 1e-5f, "9.99999975e-06"},
        FloatCase{"a single above 2^24", 123456789.0f, "123456792"},
        FloatCase{"a billion in exponent form", 1e9f, "1e+09"},
        FloatCase{"tie rounds to the even 2", 1048576.125f, "1048576.12"},
        FloatCase{"tie rounds up to the even 8", 1048576.375f, "1048576.38"},
        FloatCase{"3.4e38", 3.4e38f, "3.39999995e+38"},
        FloatCase{"largest single", std::numeric_limits<float>::max(), "3.40282347e+38"},
        FloatCase{"smallest normal", std::numeric_limits<float>::min(), "1.17549435e-38"},
        FloatCase{"denormal 1e-40", 1e-40f, "9.9999461e-41"},
        FloatCase{"smallest denormal", std::numeric_limits<float>::denorm_min(),
                  "1.40129846e-45"}));

TEST(SingleText, NonFiniteIsNull) {
    EXPECT_EQ(writtenNumber(std::numeric_limits<float>::infinity()), "null");
    EXPECT_EQ(writtenNumber(-std::numeric_limits<float>::infinity()), "null");
    EXPECT_EQ(writtenNumber(std::numeric_limits<float>::quiet_NaN()), "null");
}

// The exact integer arithmetic against the library's own "%.9g" conversion of the same value,
// over singles spread across every exponent and sign (each 4099th bit pattern, and the patterns
// next to every power of two), and each text reads back to the same single.
TEST(SingleText, AgreesWithTheLibraryConversionAcrossTheWholeRange) {
    int compared = 0;
    auto check = [&compared](std::uint32_t bits) {
        const auto x = std::bit_cast<float>(bits);
        if (!std::isfinite(x)) {
            return;
        }
        char ours[kFloatTextCapacity];
        char* const oursEnd = nineDigitText(ours, x);
        char library[32];
        char* const libraryEnd =
            std::to_chars(library, library + sizeof library, static_cast<double>(x),
                          std::chars_format::general, 9)
                .ptr;
        ASSERT_EQ(std::string_view(ours, oursEnd), std::string_view(library, libraryEnd))
            << "bits " << std::hex << bits;
        float back = 0;
        std::from_chars(ours, oursEnd, back);
        ASSERT_EQ(std::bit_cast<std::uint32_t>(back), bits) << std::string_view(ours, oursEnd);
        ++compared;
    };
    for (std::uint64_t bits = 0; bits <= 0xFFFFFFFFu; bits += 4099) {
        check(static_cast<std::uint32_t>(bits));
    }
    for (std::uint32_t sign : {0u, 0x80000000u}) {
        for (std::uint32_t exponent = 0; exponent < 255; ++exponent) {
            const std::uint32_t power = sign | (exponent << 23);
            check(power);
            check(power + 1);
            check(power == sign ? sign : power - 1);
        }
    }
    EXPECT_GT(compared, 1'000'000);
}

}  // namespace
}  // namespace hx::batch
