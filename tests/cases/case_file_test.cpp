// Design case files: the text the program writes, what it reads back (the whole case or what
// was entered so far), and every kind of file it refuses with its message.
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "cases/case_file.h"
#include "core/design_case.h"
#include "core/fixed_text.h"
#include "rules/input_rows.h"

namespace hx {
namespace {

using nlohmann::json;

std::string fileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::filesystem::path example(const char* name) {
    return std::filesystem::path(EXAMPLES_DIR) / name;
}

/// Every field the file gives or the reading derives: mode, medium, name, the 19 rows, the
/// property temperatures and the water's properties at TM2.
void expectSameCase(const DesignCase& a, const DesignCase& b) {
    EXPECT_EQ(a.STANDARD, b.STANDARD);
    EXPECT_EQ(a.MEDIUM, b.MEDIUM);
    EXPECT_EQ(a.USER_NAME, b.USER_NAME);
    for (std::int16_t row = kFirstRow; row <= kLastRow; ++row) {
        EXPECT_EQ(rowValue(a, row), rowValue(b, row)) << "row " << row;
    }
    EXPECT_EQ(a.TM1, b.TM1);
    EXPECT_EQ(a.TM2, b.TM2);
    EXPECT_EQ(a.CP_W, b.CP_W);
    EXPECT_EQ(a.MU_W, b.MU_W);
    EXPECT_EQ(a.LAMBDA_W, b.LAMBDA_W);
    EXPECT_EQ(a.RO_W, b.RO_W);
}

CaseEntries readText(const std::string& text, const DesignCase& base = DesignCase{}) {
    return readCaseEntries(parseCaseText(text), CaseExtent::EnteredSoFar, base);
}

// The examples were written by hand in the file's own layout; the program writes each of them
// back byte for byte, so a saved case looks like them and runs through the batch tool.
TEST(CaseFileText, WritesEachExampleBackAsItIs) {
    for (const char* name :
         {"standard-liquid.json", "standard-gas.json", "nonstandard-accepted.json",
          "nonstandard-rejected.json", "standard-hot-gas.json", "standard-fouled-copper.json"}) {
        const std::string text = fileText(example(name));
        const CaseEntries read = readCaseEntries(parseCaseText(text), CaseExtent::Complete);
        EXPECT_EQ(caseFileText(read.dc, read.lastRow), text) << name;
    }
}

// Save and open again: the same design case for both modes and both media, and for every point
// the entry can have reached.
TEST(CaseFileText, ReadsBackTheSameCaseAtEveryRow) {
    for (const char* name : {"standard-liquid.json", "standard-gas.json",
                             "nonstandard-accepted.json", "nonstandard-rejected.json"}) {
        const DesignCase full = readCase(parseCaseText(fileText(example(name))));
        const std::int16_t lastOfMode = full.STANDARD == 1 ? 14 : kLastRow;
        for (std::int16_t last = 0; last <= lastOfMode; ++last) {
            const CaseEntries back = readText(caseFileText(full, last));
            EXPECT_EQ(back.lastRow, last) << name;
            EXPECT_EQ(back.dc.STANDARD, full.STANDARD);
            EXPECT_EQ(back.dc.MEDIUM, full.MEDIUM);
            EXPECT_EQ(back.dc.USER_NAME, full.USER_NAME);
            for (std::int16_t row = kFirstRow; row <= last; ++row) {
                EXPECT_EQ(rowValue(back.dc, row), rowValue(full, row)) << name << " row " << row;
            }
            if (last >= 5) {
                expectSameCase(readText(caseFileText(full, lastOfMode)).dc, full);
                EXPECT_EQ(back.dc.TM2, full.TM2);
                EXPECT_EQ(back.dc.RO_W, full.RO_W);
            } else {
                EXPECT_EQ(back.dc.TM2, 0.0F) << "no mean temperature before the last temperature";
            }
        }
    }
}

// Rows 15..19 are the rows of the user's own exchanger: a standard case keeps the sizes entered
// before the switch to the catalogue apart, under OWN_EXCHANGER, never as its own rows, so that
// the catalogue is calculated as before, by the batch tool too.
TEST(CaseFileText, StandardCaseKeepsTheSizesApart) {
    DesignCase dc = readCase(parseCaseText(fileText(example("nonstandard-accepted.json"))));
    dc.STANDARD = 1;
    const json written = json::parse(caseFileText(dc, kLastRow));
    EXPECT_FALSE(written.contains("D1"));
    EXPECT_FALSE(written.contains("L"));
    EXPECT_EQ(written.size(), 18U);
    EXPECT_EQ(written["OWN_EXCHANGER"],
              json::parse(R"({"D1": 57, "DELTA1": 3.5, "D2": 89, "DELTA2": 4, "L": 6})"));
    const DesignCase standard = readCase(written);
    EXPECT_EQ(standard.STANDARD, 1);
    EXPECT_EQ(standard.D1, 57.0F);
    // As far as they were entered.
    const json three = json::parse(caseFileText(dc, 17));
    EXPECT_EQ(three["OWN_EXCHANGER"], json::parse(R"({"D1": 57, "DELTA1": 3.5, "D2": 89})"));
    EXPECT_EQ(readCaseEntries(three, CaseExtent::EnteredSoFar).lastRow, 17);
    EXPECT_FALSE(json::parse(caseFileText(dc, 14)).contains("OWN_EXCHANGER"));
}

// Every single value reads back to the same bits: the written text is the shortest decimal of
// the single, read in double and rounded to single once more.
TEST(CaseFileText, EverySingleReadsBackToTheSameBits) {
    DesignCase dc = readCase(parseCaseText(fileText(example("standard-liquid.json"))));
    std::mt19937 random(20261213);
    // Liquid viscosity, row 8, admits (0.02, 1000000): seven decades of exponents.
    std::uniform_real_distribution<double> exponent(-1.69, 5.99);
    for (int i = 0; i < 20000; ++i) {
        const float mu = static_cast<float>(std::pow(10.0, exponent(random)));
        dc.MU1 = mu;
        const CaseEntries back = readText(caseFileText(dc, 14));
        ASSERT_EQ(std::memcmp(&back.dc.MU1, &mu, sizeof mu), 0) << mu;
    }
}

TEST(CaseFileText, NameKeepsQuotesBackslashesAndCyrillicWithoutItsPadding) {
    DesignCase dc = readCase(parseCaseText(fileText(example("standard-liquid.json"))));
    dc.USER_NAME = fitText("Иванов \"Ив\\ан\" И.", kUserNameLength);
    const std::string text = caseFileText(dc, 0);
    EXPECT_NE(text.find(R"("USER_NAME": "Иванов \"Ив\\ан\" И.")"), std::string::npos) << text;
    EXPECT_EQ(readText(text).dc.USER_NAME, dc.USER_NAME);
}

// The item tag: written after the name only when there is one, read back from anywhere in the
// object; a line end or a tab becomes a blank, a long one is cut, a number is refused by name.
TEST(CaseFileText, ItemTagIsWrittenAfterTheNameAndReadBackCleaned) {
    const DesignCase dc = readCase(parseCaseText(fileText(example("standard-liquid.json"))));
    EXPECT_EQ(caseFileText(dc, 14).find("ITEM"), std::string::npos);
    const std::string text = caseFileText(dc, 14, {}, std::nullopt, "Х-101 \"А\"");
    EXPECT_NE(text.find("\"USER_NAME\": \"Петров П.П.\",\n  \"ITEM\": \"Х-101 \\\"А\\\"\",\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(readText(text).itemTag, "Х-101 \"А\"");

    const struct {
        const char* given;
        const char* kept;
    } cases[] = {
        {R"(" Х-101\nрезерв\t ")", "Х-101 резерв"},
        {R"("ТО-12345678901234567890")", "ТО-12345678901234567"},
        {R"("")", ""},
    };
    for (const auto& c : cases) {
        const CaseEntries read =
            readText(std::string(R"({"ITEM": )") + c.given + R"(, "STANDARD": 1, "MEDIUM": 1})");
        EXPECT_EQ(read.itemTag, c.kept) << c.given;
        EXPECT_EQ(read.dc.MEDIUM, 1);
    }
    try {
        readText(R"({"STANDARD": 1, "ITEM": 101})");
        FAIL() << "a number for ITEM was read";
    } catch (const InputError& refused) {
        EXPECT_EQ(refused.field(), "ITEM");
        EXPECT_NE(std::string(refused.what()).find("«ITEM» должно быть строкой"), std::string::npos)
            << refused.what();
    }
}

// Fields the file does not reach keep their values: the water tables the window filled, the
// rows not yet entered.
TEST(CaseFileReading, KeepsWhatTheFileDoesNotReach) {
    DesignCase base;
    base.RO = 850;
    base.T_TAB(8) = 80;
    const CaseEntries entries = readText(R"({"STANDARD": 1, "MEDIUM": 1, "USER_NAME": "А",
                                            "G1": 1.5})",
                                         base);
    EXPECT_EQ(entries.lastRow, 1);
    EXPECT_EQ(entries.dc.G1, 1.5F);
    EXPECT_EQ(entries.dc.RO, 850.0F);
    EXPECT_EQ(entries.dc.T_TAB(8), 80.0F);
}

// The design margins: written only when they differ from their defaults, so that a case
// without them reads and writes as it always has; read back to the same bits at any point of
// the entry; a missing one is its default, whatever the design case held before.
TEST(CaseFileMargins, WrittenOnlyAwayFromTheirDefaultsAndReadBack) {
    const DesignCase plain = readCase(parseCaseText(fileText(example("standard-liquid.json"))));
    EXPECT_EQ(caseFileText(plain, kLastStandardRow), fileText(example("standard-liquid.json")));

    DesignCase copper = plain;
    copper.LAMBDA_WALL = 385;
    const json onlyWall = json::parse(caseFileText(copper, kLastStandardRow));
    EXPECT_EQ(onlyWall["LAMBDA_WALL"], 385);
    EXPECT_FALSE(onlyWall.contains("RF1"));
    EXPECT_FALSE(onlyWall.contains("RF2"));

    DesignCase fouled = copper;
    fouled.RF1 = 1.76e-4f;
    fouled.RF2 = 8.805e-4f;
    for (std::int16_t last : {0, 3, 14}) {
        const std::string text = caseFileText(fouled, last);
        // After the rows, in their order.
        EXPECT_LT(text.find("\"RF1\": 0.000176"), text.find("\"RF2\": 0.0008805")) << text;
        EXPECT_LT(text.find("\"RF2\""), text.find("\"LAMBDA_WALL\": 385")) << text;
        const CaseEntries back = readText(text, plain);
        EXPECT_EQ(back.lastRow, last);
        EXPECT_EQ(back.dc.RF1, 1.76e-4f);
        EXPECT_EQ(back.dc.RF2, 8.805e-4f);
        EXPECT_EQ(back.dc.LAMBDA_WALL, 385.0f);
    }
    // A file without them brings the defaults back.
    const CaseEntries cleared = readText(caseFileText(plain, kLastStandardRow), fouled);
    EXPECT_EQ(cleared.dc.RF1, 0.0f);
    EXPECT_EQ(cleared.dc.RF2, 0.0f);
    EXPECT_EQ(cleared.dc.LAMBDA_WALL, 20.0f);
}

TEST(CaseFileMargins, AloneInAFileBeforeAnyRow) {
    const CaseEntries entries = readText(R"({"RF2": 0.000352, "LAMBDA_WALL": 110})");
    EXPECT_EQ(entries.lastRow, 0);
    EXPECT_EQ(entries.dc.RF2, 0.000352f);
    EXPECT_EQ(entries.dc.LAMBDA_WALL, 110.0f);
}

TEST(CaseFileReading, EmptyObjectHoldsNothing) {
    const CaseEntries entries = readText("{}");
    EXPECT_EQ(entries.lastRow, 0);
}

struct BadFile {
    const char* what;
    std::string text;
    const char* field;
    const char* message;
};

void PrintTo(const BadFile& c, std::ostream* os) {
    *os << c.what;
}

class RefusedFile : public ::testing::TestWithParam<BadFile> {};

// The file, the key, the value and what is admissible; a file the program would have written
// after any number of rows is never refused.
TEST_P(RefusedFile, NamesTheFileKeyValueAndRange) {
    const BadFile& c = GetParam();
    // CTest runs the cases side by side: each writes a file of its own.
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', ' ');
    const auto file =
        std::filesystem::path(::testing::TempDir()) / ("плохой случай " + name + ".json");
    std::ofstream(file, std::ios::binary) << c.text;
    try {
        readCaseFile(file, DesignCase{});
        FAIL() << "accepted: " << c.text;
    } catch (const InputError& error) {
        EXPECT_EQ(error.field(), c.field);
        EXPECT_EQ(error.what(), "Файл «" + file.string() + "»: " + c.message);
    }
}

const char* const kLiquidHead = R"({"STANDARD": 1, "MEDIUM": 1, "USER_NAME": "Петров П.П.", )";
/// The liquid duty's every row, open for one more key.
const char* const kLiquidRowsText =
    R"({"STANDARD": 1, "MEDIUM": 1, "USER_NAME": "", "G1": 1.5, "T1n": 90, "T2n": 20, "T1k": 40,
    "T2k": 30, "Cp1": 2.1, "Cp2": 2, "MU1": 1.2, "MU2": 2.5, "LAMBDA1": 0.14, "LAMBDA2": 0.145,
    "RO": 850, "DELTAP1": 1, "DELTAP2": 1, )";

INSTANTIATE_TEST_SUITE_P(
    EveryKind, RefusedFile,
    ::testing::Values(
        BadFile{"not JSON", "G1 = 1.5", "",
                "Неверный JSON: ошибка разбора, строка 1, столбец 1, в тексте «G1 = 1.5»"},
        BadFile{"not an object", "[1.5]", "", "Ожидается объект JSON с исходными данными"},
        BadFile{"number beyond the double range", R"({"STANDARD": 1e999})", "",
                "Неверный JSON: число по модулю больше 1.8E308, наибольшего представимого "
                "(строка 1, столбец 18)"},
        BadFile{"missing key before a later one",
                std::string(kLiquidHead) + R"("G1": 1.5, "T2n": 20})", "T1n",
                "Нет поля «T1n», хотя задано следующее по порядку ввода поле «T2n»"},
        BadFile{"missing mode before the rows", R"({"G1": 1.5})", "STANDARD",
                "Нет поля «STANDARD», хотя задано следующее по порядку ввода поле «G1»"},
        BadFile{"wrong type", std::string(kLiquidHead) + R"("G1": "1,5"})", "G1",
                "Поле «G1» должно быть числом, получено: \"1,5\""},
        BadFile{"value beyond the single range", std::string(kLiquidHead) + R"("G1": 1e39})", "G1",
                "Поле «G1» = 1e+39 вне допустимого диапазона: значение должно быть больше 0 и "
                "меньше 100 кг/с и не равно 0"},
        BadFile{"list to enter again that is no list",
                std::string(kLiquidHead) + R"("G1": 1.5, "REENTER": "G1"})", "REENTER",
                "Поле «REENTER» должно быть списком названий полей исходных данных, например "
                "[\"MU1\", \"MU2\"]"},
        BadFile{"list to enter again with a number",
                std::string(kLiquidHead) + R"("G1": 1.5, "REENTER": [1]})", "REENTER",
                "Поле «REENTER» должно быть списком названий полей исходных данных, например "
                "[\"MU1\", \"MU2\"]"},
        BadFile{"list to enter again naming a row the file does not hold",
                std::string(kLiquidHead) + R"("G1": 1.5, "REENTER": ["T1n"]})", "REENTER",
                "Поле «REENTER»: «T1n» — не поле исходных данных, заданное в этом файле"},
        BadFile{"list to enter again naming no row",
                std::string(kLiquidHead) + R"("G1": 1.5, "REENTER": ["MEDIUM"]})", "REENTER",
                "Поле «REENTER»: «MEDIUM» — не поле исходных данных, заданное в этом файле"},
        BadFile{"unknown key", std::string(kLiquidHead) + R"("G1": 1.5, "g2": 3})", "g2",
                "Неизвестное поле «g2»"},
        BadFile{"size in standard mode", std::string(kLiquidHead) + R"("D1": 38})", "D1",
                "Поле «D1» задается только для нестандартного теплообменника (STANDARD = 0)"},
        BadFile{"sizes kept apart before the rows end",
                std::string(kLiquidHead) + R"("G1": 1.5, "OWN_EXCHANGER": {"D1": 38}})", "T1n",
                "Нет поля «T1n», хотя задано следующее по порядку ввода поле «OWN_EXCHANGER»"},
        BadFile{"sizes kept apart without the mode", R"({"OWN_EXCHANGER": {"D1": 38}})", "STANDARD",
                "Нет поля «STANDARD», хотя задано следующее по порядку ввода поле "
                "«OWN_EXCHANGER»"},
        BadFile{"sizes kept apart in the own exchanger's case",
                R"({"STANDARD": 0, "MEDIUM": 1, "OWN_EXCHANGER": {"D1": 38}})", "OWN_EXCHANGER",
                "Поле «OWN_EXCHANGER» задается только для стандартного теплообменника (STANDARD "
                "= 1), в котором хранит размеры своего; для нестандартного размеры — поля D1, "
                "DELTA1, D2, DELTA2, L"},
        BadFile{"sizes kept apart that are no object",
                std::string(kLiquidRowsText) + R"("OWN_EXCHANGER": 38})", "OWN_EXCHANGER",
                "Поле «OWN_EXCHANGER» должно быть объектом с размерами своего теплообменника: "
                "D1, DELTA1, D2, DELTA2, L"},
        BadFile{"an unknown key among the sizes kept apart",
                std::string(kLiquidRowsText) + R"("OWN_EXCHANGER": {"D1": 38, "G1": 1}})",
                "OWN_EXCHANGER", "Неизвестное поле «G1» в «OWN_EXCHANGER»"},
        BadFile{"a size missing before a later one kept apart",
                std::string(kLiquidRowsText) + R"("OWN_EXCHANGER": {"D1": 38, "D2": 76}})",
                "DELTA1", "Нет поля «DELTA1», хотя задано следующее по порядку ввода поле «D2»"},
        BadFile{"medium other than 1 or 2", R"({"STANDARD": 0, "MEDIUM": 3})", "MEDIUM",
                "Поле «MEDIUM» = 3: допустимы значения 1 (жидкость) и 2 (газ)"},
        BadFile{"margin outside its range", std::string(kLiquidHead) + R"("LAMBDA_WALL": 1})",
                "LAMBDA_WALL",
                "Поле «LAMBDA_WALL» = 1 вне допустимого диапазона: значение должно быть больше 5 "
                "и меньше 450 Вт/(м*К)"}));

// A file never refuses a case that parses: a value outside its row's range (zero included) is
// read as it stands, for the program to mark it; a case to calculate refuses it.
TEST(CaseFileReading, ValuesOutsideTheirRangesReadAsTheyStand) {
    const std::string text =
        std::string(kLiquidHead) + R"("G1": 0, "T1n": 90, "T2n": 20, "T1k": 95, "T2k": 30})";
    const auto file = std::filesystem::path(::testing::TempDir()) / "вне диапазона.json";
    std::ofstream(file, std::ios::binary) << text;
    const CaseEntries entries = readCaseFile(file, DesignCase{});
    EXPECT_EQ(entries.lastRow, 5);
    EXPECT_EQ(entries.dc.G1, 0.0F);
    EXPECT_EQ(entries.dc.T1k, 95.0F);
    EXPECT_EQ(entries.dc.TM1, 92.5F);
    EXPECT_THROW(readText(text), InputError) << "refused where the range is checked";
}

// The rows to enter again are written after the rows, in input order, and read back; a case to
// calculate that lists any is refused with a message naming them.
TEST(CaseFileText, RowsToEnterAgainGoAfterTheRows) {
    const DesignCase full = readCase(parseCaseText(fileText(example("standard-liquid.json"))));
    const std::string text = caseFileText(full, 12, {10, 8, 13});
    EXPECT_NE(text.find("  \"RO\": 800,\n  \"REENTER\": [\"MU1\", \"LAMBDA1\"]\n}\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(readText(text).enterAgain, (std::vector<std::int16_t>{8, 10}));
    EXPECT_EQ(caseFileText(full, 12, {}), caseFileText(full, 12));

    try {
        readCase(parseCaseText(caseFileText(full, 14, {8, 1})));
        FAIL() << "a case with rows to enter again was taken for calculation";
    } catch (const InputError& error) {
        EXPECT_EQ(error.field(), "REENTER");
        EXPECT_EQ(std::string(error.what()),
                  "Поле «REENTER»: значения G1, MU1 были приняты при других условиях (другой "
                  "среде или других средних температурах) и должны быть введены заново. "
                  "Проверьте их и уберите из списка REENTER");
    }
    json empty = json::parse(caseFileText(full, 14));
    empty["REENTER"] = json::array();
    EXPECT_EQ(readCase(empty).G1, full.G1);
}

TEST(CaseFileReading, FileThatCannotBeReadSaysWhy) {
    const auto missing = std::filesystem::path(::testing::TempDir()) / "нет такого.json";
    std::filesystem::remove(missing);
    const std::pair<std::filesystem::path, std::string> cases[] = {
        {missing, "файл не найден"},
        {std::filesystem::path(::testing::TempDir()), "это папка, а не файл"},
    };
    for (const auto& [file, reason] : cases) {
        try {
            readCaseFile(file, DesignCase{});
            FAIL() << "read " << file;
        } catch (const InputError& error) {
            EXPECT_EQ(error.what(), "Файл «" + file.string() + "»: " + reason);
        }
    }
}

// A rating's file given to the design's reader is told for what it is, and only it is taken for
// one: a design case, a missing file and a folder are not.
TEST(CaseFileReading, ARatingFileIsToldApartFromADesignCase) {
    for (const char* name : {"rating-oil-pair8.json", "rating-diagnosis.json"}) {
        EXPECT_TRUE(isTaskCaseFile(example(name))) << name;
        try {
            readCaseFile(example(name), DesignCase{});
            ADD_FAILURE() << "read " << name;
        } catch (const InputError& error) {
            EXPECT_EQ(error.field(), "TASK");
            EXPECT_EQ(error.what(), "Файл «" + example(name).string() +
                                        "»: Поле «TASK»: в файле поверочный расчет существующего "
                                        "теплообменника, а не проектный расчет. Откройте его в "
                                        "окне поверочного расчета.");
        }
    }
    EXPECT_FALSE(isTaskCaseFile(example("standard-liquid.json")));
    EXPECT_FALSE(isTaskCaseFile(std::filesystem::path(::testing::TempDir()) / "нет такого.json"));
    EXPECT_FALSE(isTaskCaseFile(std::filesystem::path(::testing::TempDir())));
}

}  // namespace
}  // namespace hx
