// The JSON writer of the batch tool: escaping, UTF-8, structure, and singles that read back to
// the same value.
#include <bit>
#include <charconv>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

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
                      TextCase{"escapes between plain runs",
                               "0123456789abcdef\"0123456789abcdef\n0123456789",
                               R"("0123456789abcdef\"0123456789abcdef\n0123456789")"},
                      TextCase{"escape as the very last byte", "12345678\\", R"("12345678\\")"}));

INSTANTIATE_TEST_SUITE_P(
    Utf8, Escaping,
    ::testing::Values(TextCase{"Cyrillic passes unchanged", "Петров П.П.  РЕЗУЛЬТАТЫ РАСЧЕТА",
                               "\"Петров П.П.  РЕЗУЛЬТАТЫ РАСЧЕТА\""},
                      TextCase{"three and four bytes pass unchanged", "°C € \xF0\x9F\x98\x80",
                               "\"°C € \xF0\x9F\x98\x80\""},
                      TextCase{"largest code point", "\xF4\x8F\xBF\xBF", "\"\xF4\x8F\xBF\xBF\""},
                      // What is not well-formed UTF-8 becomes U+FFFD.
                      TextCase{"lone continuation byte", "a\x80z", "\"a\xEF\xBF\xBDz\""},
                      TextCase{"sequence cut at the end", "Ж\xD0", "\"Ж\xEF\xBF\xBD\""},
                      TextCase{"overlong slash", "\xC0\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},
                      TextCase{"surrogate", "\xED\xA0\x80",
                               "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
                      TextCase{"beyond U+10FFFF", "\xF4\x90\x80\x80",
                               "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
                      TextCase{"cut sequence before ASCII", "\xE2\x82z", "\"\xEF\xBF\xBDz\""}));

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
    const char* expected;  ///< the shortest decimal that reads back to the same single
};

void PrintTo(const FloatCase& c, std::ostream* os) {
    *os << c.what;
}

class SingleText : public ::testing::TestWithParam<FloatCase> {};

TEST_P(SingleText, ShortestTextThatReadsBackToTheSameSingle) {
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

// 0.1f is 0.100000001490116...: "0.1" is the shortest decimal nearer to it than to either
// neighbouring single; 1/3 as a single needs eight digits, 0.33333334; 1e-40f is a denormal
// whose neighbours lie 1.4e-45 apart, so 1e-40 names it.
INSTANTIATE_TEST_SUITE_P(
    Values, SingleText,
    ::testing::Values(
        FloatCase{"one tenth", 0.1f, "0.1"}, FloatCase{"a third", 1.0f / 3.0f, "0.33333334"},
        FloatCase{"0.135", 0.135f, "0.135"}, FloatCase{"whole number without point", 400.0f, "400"},
        FloatCase{"ten million, shorter in exponent form", 1e7f, "1e+07"},
        FloatCase{"negative", -2.5f, "-2.5"}, FloatCase{"negative fraction", -0.1f, "-0.1"},
        FloatCase{"zero", 0.0f, "0"}, FloatCase{"negative zero", -0.0f, "-0"},
        FloatCase{"one thousandth", 0.001f, "0.001"},
        FloatCase{"a hundred-thousandth", 1e-5f, "1e-05"},
        FloatCase{"a single above 2^24, shorter in fixed form", 123456789.0f, "123456792"},
        FloatCase{"a billion in exponent form", 1e9f, "1e+09"},
        FloatCase{"3.4e38", 3.4e38f, "3.4e+38"},
        FloatCase{"largest single", std::numeric_limits<float>::max(), "3.4028235e+38"},
        FloatCase{"smallest normal", std::numeric_limits<float>::min(), "1.1754944e-38"},
        FloatCase{"denormal 1e-40", 1e-40f, "1e-40"},
        FloatCase{"smallest denormal", std::numeric_limits<float>::denorm_min(), "1e-45"}));

TEST(SingleText, NonFiniteIsNull) {
    EXPECT_EQ(writtenNumber(std::numeric_limits<float>::infinity()), "null");
    EXPECT_EQ(writtenNumber(-std::numeric_limits<float>::infinity()), "null");
    EXPECT_EQ(writtenNumber(std::numeric_limits<float>::quiet_NaN()), "null");
}

}  // namespace
}  // namespace hx::batch
