// The JSON text of a design case read with its limits: hostile texts refused with a message
// that says what and where, before anything is built, and nothing but InputError thrown.
#include "cases/json_text.h"

#include <gtest/gtest.h>

#include <string>

#include "cases/case_file.h"
#include "core/fixed_text.h"
#include "tests/param_name.h"

namespace hx {
namespace {

/// The message parsing `text` gives; empty when it parses.
std::string refusal(const std::string& text) {
    try {
        parseJsonText(text);
    } catch (const InputError& error) {
        return error.what();
    }
    return {};
}

/// `n` arrays one in the other around a number, as an object's value.
std::string nested(std::size_t n) {
    return "{\"STANDARD\": " + std::string(n, '[') + "1" + std::string(n, ']') + "}";
}

struct Refused {
    const char* what;
    std::string text;
    std::string message;
    friend void PrintTo(const Refused& r, std::ostream* os) { *os << r.what; }
};

class RefusedText : public ::testing::TestWithParam<Refused> {};

TEST_P(RefusedText, SaysWhatAndWhere) {
    EXPECT_EQ(refusal(GetParam().text), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, RefusedText,
    ::testing::Values(
        // 100 000 arrays, 200 kB: refused at the ninth level, nothing built below it.
        Refused{"nesting of a hundred thousand arrays", nested(100000),
                "Вложенность глубже 8 уровней массивов и объектов (строка 1, столбец 21): "
                "исходные данные — один объект с числами"},
        Refused{"nine levels", nested(9),
                "Вложенность глубже 8 уровней массивов и объектов (строка 1, столбец 21): "
                "исходные данные — один объект с числами"},
        Refused{"a key twice", "{\n  \"G1\": 1.5,\n  \"T1n\": 90,\n  \"G1\": 99\n}",
                "Поле «G1» задано дважды: в строке 2 и в строке 4"},
        Refused{"a key twice on one line", "{\"G1\": 1.5, \"G1\": 99}",
                "Поле «G1» задано дважды: оба раза в строке 1"},
        Refused{"a key twice written otherwise", "{\"G1\": 1.5,\n\"G\\u0031\": 99}",
                "Поле «G1» задано дважды: в строке 1 и в строке 2"},
        Refused{"a comma too many", "{\n  \"G1\": 1.5,,\n  \"T1n\": 90\n}",
                "Неверный JSON: ошибка разбора, строка 2, столбец 13, в тексте «  \"G1\": "
                "1.5,,»"},
        Refused{"text after the object", "{\"G1\": 1.5}\nx",
                "Неверный JSON: ошибка разбора, строка 2, столбец 1, в тексте «x»"},
        Refused{"cut short", "{\"G1\": 1.5,",
                "Неверный JSON: ошибка разбора, строка 1, "
                "столбец 12, в тексте «{\"G1\": 1.5,»"},
        Refused{"the column counts Cyrillic letters as one",
                "{\"USER_NAME\": \"Иванов\" \"G1\": 1}",
                "Неверный JSON: ошибка разбора, строка 1, столбец 27, в тексте «{\"USER_NAME\": "
                "\"Иванов\" \"G1\": 1}»"},
        Refused{"a number beyond the double range", "{\n\"G1\": 1e999}",
                "Неверный JSON: число по модулю больше 1.8E308, наибольшего представимого "
                "(строка 2, столбец 11)"},
        // "Иванов" in Windows-1251.
        Refused{"Windows-1251", "{\"USER_NAME\": \"\xC8\xE2\xE0\xED\xEE\xE2\"}",
                "Текст не в кодировке UTF-8 (строка 1, столбец 16: байт C8). Сохраните файл в "
                "кодировке UTF-8 (например, если он в Windows-1251)"},
        Refused{"a long line quoted in part",
                "{\"USER_NAME\": \"" + std::string(200, 'A') + "\" ,, }",
                "Неверный JSON: ошибка разбора, строка 1, столбец 219, в тексте «…" +
                    std::string(47, 'A') + "\" ,, }»"}),
    [](const auto& info) { return hx::testing::paramName(info.param.what); });

TEST(JsonText, LongerThanAMebibyteIsRefusedUnread) {
    // 25 million characters in one value: refused by its length at once.
    const std::string text = "{\"USER_NAME\": \"" + std::string(25'000'000, 'A') + "\"}";
    EXPECT_EQ(refusal(text),
              "Текст длиннее 1 МиБ (25000017 байт): исходные данные — небольшой "
              "объект JSON");
    EXPECT_EQ(refusal(std::string(kMaxCaseTextBytes - 2, ' ') + "{}"), "");
}

TEST(JsonText, ByteOrderMarkIsSkipped) {
    const nlohmann::json value = parseJsonText("\xEF\xBB\xBF{\"G1\": 1.5}");
    EXPECT_EQ(value.at("G1").get<double>(), 1.5);
    // Only at the start.
    EXPECT_NE(refusal("{\"G1\": \xEF\xBB\xBF 1.5}"), "");
}

// The mark counts toward the limit, as it counts in the size of the file that holds it: one
// rule for every reader.
TEST(JsonText, ByteOrderMarkCountsTowardTheLimit) {
    const std::string bom = "\xEF\xBB\xBF";
    EXPECT_EQ(refusal(bom + std::string(kMaxCaseTextBytes - 5, ' ') + "{}"), "");
    EXPECT_EQ(refusal(bom + std::string(kMaxCaseTextBytes - 2, ' ') + "{}"),
              "Текст длиннее 1 МиБ (1048579 байт): исходные данные — небольшой объект JSON");
}

/// `n` lines `"00042": 1,` inside an object, the first on line 2, with `last` as the last
/// member.
std::string linesOfKeys(int n, const std::string& last) {
    std::string text = "{\n";
    for (int i = 0; i < n; ++i) {
        text += "\"" + std::to_string(10000 + i) + "\": 1,\n";
    }
    return text + last + "\n}";
}

// Lines are counted as the reader goes, over a whole mebibyte: the key given twice names both
// lines, a fault the line and column where it stands.
TEST(JsonText, PlacesInALongText) {
    const std::string twice = linesOfKeys(80000, "\"50000\": 2");
    ASSERT_LT(twice.size(), kMaxCaseTextBytes);
    EXPECT_EQ(refusal(twice), "Поле «50000» задано дважды: в строке 40002 и в строке 80002");
    EXPECT_EQ(refusal(linesOfKeys(80000, "  \"Ж\": 1,,")),
              "Неверный JSON: ошибка разбора, строка 80002, столбец 10, в тексте «  \"Ж\": 1,,»");
}

// A text that begins further down a file (a line of JSON Lines) counts its lines in the file.
TEST(JsonText, LinesCountFromTheLineTheTextBeginsOn) {
    const auto refusalFrom = [](const std::string& text, std::size_t firstLine) {
        try {
            parseJsonText(text, firstLine);
        } catch (const InputError& error) {
            return std::string(error.what());
        }
        return std::string();
    };
    EXPECT_EQ(refusalFrom("{\"G1\": 1.5, \"G1\": 99}", 3),
              "Поле «G1» задано дважды: оба раза в строке 3");
    EXPECT_EQ(refusalFrom("{\"G1\": 1.5,\n\"G1\": 99}", 3),
              "Поле «G1» задано дважды: в строке 3 и в строке 4");
    EXPECT_EQ(refusalFrom("{\"G1\": 1.5,,}", 4),
              "Неверный JSON: ошибка разбора, строка 4, столбец 12, в тексте «{\"G1\": 1.5,,}»");
    EXPECT_EQ(refusalFrom("\xEF\xBB\xBF{\"G1\": [[[[[[[[[1]]]]]]]]]}", 7),
              "Вложенность глубже 8 уровней массивов и объектов (строка 7, столбец 15): "
              "исходные данные — один объект с числами");
    EXPECT_EQ(refusalFrom("{\"G1\": 1e999}", 2),
              "Неверный JSON: число по модулю больше 1.8E308, наибольшего представимого "
              "(строка 2, столбец 12)");
}

TEST(JsonText, EightLevelsAndEveryKindOfValueAreTaken) {
    const nlohmann::json value = parseJsonText(
        "{\"a\": [[[[[[[1]]]]]]], \"b\": {\"c\": null, \"d\": true, \"e\": -2, \"f\": 3, "
        "\"g\": \"Ёж\"}, \"c\": {\"c\": 1}}");
    EXPECT_EQ(value.at("a")[0][0][0][0][0][0][0].get<int>(), 1);
    EXPECT_EQ(value.at("b").at("g").get<std::string>(), "Ёж");
    // The same key in different objects is no duplicate.
    EXPECT_EQ(value.at("c").at("c").get<int>(), 1);
}

TEST(QuotedValue, CutAfterSixtyCharactersWithAnEllipsis) {
    const std::string cut = quotedValue(nlohmann::json(std::string(25'000, 'x')));
    EXPECT_EQ(characterCount(cut), 61U);
    EXPECT_EQ(cut, "\"" + std::string(59, 'x') + "…");
    EXPECT_EQ(quotedValue(nlohmann::json::parse("[1, 2]")), "[1,2]");
    // Control characters come out as blanks.
    EXPECT_EQ(quotedText("a\tb\x1b"), "a b ");
}

}  // namespace
}  // namespace hx
