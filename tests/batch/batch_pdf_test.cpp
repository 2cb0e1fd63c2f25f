// hxcooler-batch --pdf: the two pages of a case, read back with poppler's pdfinfo and pdftotext.
// The first page is the printout the tool writes as text; the second, the data sheet, holds
// its headings and the numbers of the tool's own JSON fields, as the report writes them.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "report/number_text.h"
#include "report/variants_table.h"
#include "tool_run.h"

namespace {

namespace fs = std::filesystem;
using hx::batch::testing::runTool;
using hx::batch::testing::ToolRun;

/// What a command prints on its standard output.
std::string commandOutput(const std::string& command) {
    std::string out;
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) {
        return out;
    }
    char block[4096];
    for (std::size_t got; (got = fread(block, 1, sizeof block, pipe.get())) > 0;) {
        out.append(block, got);
    }
    return out;
}

std::string pdfInfo(const fs::path& pdf) {
    return commandOutput(std::string("'") + HX_PDFINFO + "' '" + pdf.string() + "'");
}

/// The value of one line of pdfinfo's answer ("Pages:           2" -> "2").
std::string infoField(const std::string& info, const std::string& key) {
    const auto at = info.find("\n" + key + ":");
    if (at == std::string::npos) {
        return {};
    }
    const auto from = info.find_first_not_of(' ', at + key.size() + 2);
    return info.substr(from, info.find('\n', from) - from);
}

/// The text of one page, in reading order (without -layout, which squeezes blanks).
std::string pageText(const fs::path& pdf, int page, bool layout = false) {
    const std::string p = std::to_string(page);
    return commandOutput(std::string("'") + HX_PDFTOTEXT + "' " + (layout ? "-layout " : "") +
                         "-f " + p + " -l " + p + " '" + pdf.string() + "' -");
}

/// The words of a text, blanks and line ends squeezed.
std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> list;
    std::istringstream in(text);
    for (std::string w; in >> w;) {
        list.push_back(w);
    }
    return list;
}

bool hasWord(const std::vector<std::string>& list, const std::string& word) {
    return std::find(list.begin(), list.end(), word) != list.end();
}

std::string example(const std::string& name) {
    return std::string("'") + EXAMPLES_DIR + "/" + name + ".json'";
}

class PdfPages : public ::testing::Test {
  protected:
    void SetUp() override {
        const std::string info = HX_PDFINFO;
        const std::string text = HX_PDFTOTEXT;
        if (info.empty() || info.ends_with("NOTFOUND") || text.empty() ||
            text.ends_with("NOTFOUND")) {
            GTEST_SKIP() << "poppler-utils are not installed";
        }
        dir_ = fs::temp_directory_path() / ("hxcooler-pdf-test-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }
    fs::path dir_;
};

class ExamplePdf : public PdfPages, public ::testing::WithParamInterface<const char*> {};

TEST_P(ExamplePdf, TwoA4PagesThePrintoutThenTheDataSheetWithTheJsonNumbers) {
    const fs::path pdf = dir_ / "лист.pdf";
    const ToolRun withPdf = runTool("--json --pdf '" + pdf.string() + "' " + example(GetParam()));
    ASSERT_EQ(withPdf.status, 0) << withPdf.err;
    // Writing the pages changes nothing of what the tool writes, and adds no message.
    EXPECT_EQ(withPdf.err, "");
    EXPECT_EQ(withPdf.out, runTool("--json " + example(GetParam())).out);
    ASSERT_TRUE(fs::exists(pdf));

    const std::string info = pdfInfo(pdf);
    EXPECT_EQ(infoField(info, "Pages"), "2") << info;
    EXPECT_TRUE(infoField(info, "Page size").ends_with("(A4)")) << info;

    // Page 1: the printout, word for word.
    EXPECT_EQ(words(pageText(pdf, 1, true)), words(runTool(example(GetParam())).out));

    // Page 2: its headings and the figures of the result.
    const nlohmann::json result = nlohmann::json::parse(withPdf.out);
    const nlohmann::json& fields = result.at("fields");
    ASSERT_TRUE(fields.at("accepted").get<bool>());
    const bool standard = fields.at("STANDARD").get<int>() == 1;
    const std::vector<std::string> sheet = words(pageText(pdf, 2));
    for (const char* heading : {"ЛИСТ", "ДАННЫХ", "РАСЧЕТ", "ТЕПЛООБМЕННИК", "ПОТОКИ", "СЕКЦИИ",
                                "ОСНОВАНИЯ", "ПРЕДУПРЕЖДЕНИЯ", standard ? "ОТБОР" : "ПРОВЕРКА"}) {
        EXPECT_TRUE(hasWord(sheet, heading)) << heading;
    }
    auto value = [&fields](const char* field) { return fields.at(field).get<float>(); };
    for (const char* field :
         {"Q", "G2", "DT_MEAN", "KT", "KT_CLEAN", "F_REQ", "L_REQ", "RE1", "RE2", "ALFA1", "ALFA2",
          "T_ST1", "T_ST2", "DP1", "DP2", "TM1", "TM2"}) {
        if (fields.contains(field)) {
            EXPECT_TRUE(hasWord(sheet, hx::FormatValue(value(field))))
                << field << " = " << fields.at(field);
        }
    }
    EXPECT_TRUE(hasWord(sheet, hx::TubeText(value("D1"), value("DELTA1"))));
    EXPECT_TRUE(hasWord(sheet, hx::TubeText(value("D2"), value("DELTA2"))));
    // Every examined pair with its velocities; the chosen one said so.
    for (const nlohmann::json& variant : result.at("variants")) {
        EXPECT_TRUE(hasWord(sheet, hx::FormatValue(variant.at("W1").get<float>())));
        EXPECT_TRUE(hasWord(sheet, hx::FormatValue(variant.at("W2").get<float>())));
    }
    EXPECT_TRUE(hasWord(sheet, standard ? "рекомендуется" : "подходит"));
    EXPECT_TRUE(hasWord(sheet, std::string(GetParam()) + ".json"));  // the case's file
}

INSTANTIATE_TEST_SUITE_P(Examples, ExamplePdf,
                         ::testing::Values("standard-liquid", "standard-fouled-copper",
                                           "standard-gas", "nonstandard-accepted"));

// A rating and a diagnosis: their report, then their data sheet with their
// answer's figures as the tool's JSON gives them, the case's file and its item tag.
TEST_F(PdfPages, ARatingAndADiagnosisFileTheirReportThenTheirDataSheet) {
    struct Case {
        const char* name;
        const char* title;
        const char* answer;  ///< the heading of the answer's table
        std::vector<std::string> fields;
    };
    const std::vector<std::string> streams{"W1",    "W2",      "RE1",   "RE2", "ALFA1",
                                           "ALFA2", "T_ST1",   "T_ST2", "DP1", "DP2",
                                           "F",     "DT_MEAN", "T1k",   "T2k", "KT_CLEAN"};
    for (const Case& c :
         {Case{"rating-oil-pair8", "ПОВЕРОЧНЫЙ", "ПОВЕРКИ", {"Q", "EPSILON", "NTU", "KT"}},
          Case{"rating-diagnosis",
               "ФАКТИЧЕСКОЕ",
               "СОСТОЯНИЕ",
               {"Q1", "Q2", "KT_MEASURED", "RF_MEASURED", "RF_DESIGN"}}}) {
        SCOPED_TRACE(c.name);
        std::ifstream in(std::string(EXAMPLES_DIR) + "/" + c.name + ".json");
        nlohmann::json object = nlohmann::json::parse(in);
        object["ITEM"] = "Т-7";
        const fs::path input = dir_ / (std::string(c.name) + ".json");
        std::ofstream(input) << object.dump();
        const fs::path pdf = dir_ / (std::string(c.name) + ".pdf");
        const ToolRun run = runTool("--json --pdf '" + pdf.string() + "' '" + input.string() + "'");
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.out, runTool("--json '" + input.string() + "'").out);
        const std::string info = pdfInfo(pdf);
        EXPECT_EQ(infoField(info, "Pages"), "2") << info;
        EXPECT_TRUE(infoField(info, "Page size").ends_with("(A4)")) << info;
        const std::vector<std::string> page = words(pageText(pdf, 1, true));
        EXPECT_TRUE(hasWord(page, c.title));

        const std::vector<std::string> sheet = words(pageText(pdf, 2));
        for (const char* heading : {"ЛИСТ", "ДАННЫХ", "РАСЧЕТ", "ТЕПЛООБМЕННИК", "ПОТОКИ",
                                    "ОСНОВАНИЯ", "ПРЕДУПРЕЖДЕНИЯ", c.answer}) {
            EXPECT_TRUE(hasWord(sheet, heading)) << heading;
        }
        EXPECT_TRUE(hasWord(sheet, "Т-7"));
        EXPECT_TRUE(hasWord(sheet, std::string(c.name) + ".json"));
        const nlohmann::json results = nlohmann::json::parse(run.out).at("results");
        std::vector<std::string> fields = streams;
        fields.insert(fields.end(), c.fields.begin(), c.fields.end());
        for (const std::string& field : fields) {
            const std::string shown = hx::FormatValue(results.at(field).get<float>());
            EXPECT_TRUE(hasWord(sheet, shown)) << field << " = " << shown;
        }
        if (results.contains("REQUIRED")) {
            for (const char* field : {"T1k", "F_REQ", "RESERVE", "RF_AVAILABLE"}) {
                const std::string shown =
                    hx::FormatValue(results.at("REQUIRED").at(field).get<float>());
                EXPECT_TRUE(hasWord(sheet, shown)) << field << " = " << shown;
            }
        }
    }
}

TEST_F(PdfPages, ARunWithoutAResultStillFilesItsSheet) {
    const fs::path pdf = dir_ / "none.pdf";
    const ToolRun run = runTool("--pdf '" + pdf.string() + "' " + example("standard-no-pair"));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(infoField(pdfInfo(pdf), "Pages"), "2");
    const std::string sheet = pageText(pdf, 2);
    EXPECT_NE(sheet.find("не подобрана"), std::string::npos) << sheet;
}

// The item tag a case gives (ITEM) stands in the sheet's column Позиция; without one, a dash.
TEST_F(PdfPages, TheItemTagOfTheCaseNamesTheItem) {
    std::ifstream in(std::string(EXAMPLES_DIR) + "/standard-liquid.json");
    nlohmann::json object = nlohmann::json::parse(in);
    object["ITEM"] = "Х-101";
    const fs::path pdf = dir_ / "item.pdf";
    const ToolRun run = runTool("--pdf '" + pdf.string() + "'", object.dump());
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(hasWord(words(pageText(pdf, 2)), "Х-101"));
    EXPECT_EQ(run.out, runTool("", object.dump()).out);  // the report does not change
}

// A medium from the databank: the basis names the fluid and the source of its properties.
TEST_F(PdfPages, TheBasisNamesTheDatabankFluidAndItsSource) {
    std::ifstream in(std::string(EXAMPLES_DIR) + "/standard-liquid.json");
    nlohmann::json object = nlohmann::json::parse(in);
    for (const char* typed : {"Cp1", "Cp2", "MU1", "MU2", "LAMBDA1", "LAMBDA2", "RO"}) {
        object.erase(typed);
    }
    object["FLUID"] = {{"id", "iso_vg_46"}};
    const fs::path pdf = dir_ / "fluid.pdf";
    const ToolRun run = runTool("--pdf '" + pdf.string() + "'", object.dump());
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> sheet = words(pageText(pdf, 2));
    for (const char* word : {"Среда", "VG", "источник:"}) {
        EXPECT_TRUE(hasWord(sheet, word)) << word;
    }
}

struct Refusal {
    const char* what;
    const char* arguments;  ///< before the PDF's name
    const char* input;      ///< on standard input
    int status;
    const char* message;  ///< a part of the error
};

class PdfRefusal : public PdfPages, public ::testing::WithParamInterface<Refusal> {};

TEST_P(PdfRefusal, WritesNoFile) {
    const fs::path pdf = dir_ / "x.pdf";
    const ToolRun run = runTool(std::string(GetParam().arguments) + " --pdf '" + pdf.string() + "'",
                                GetParam().input);
    EXPECT_EQ(run.status, GetParam().status);
    EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(pdf));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PdfRefusal,
    ::testing::Values(
        Refusal{"several cases", "", "{\"STANDARD\": 1}\n{\"STANDARD\": 1}\n", 1, "несколько"},
        Refusal{"a sweep", "--sweep G1=1:2:3", "{}", 1, "серии"},
        Refusal{"an invalid case", "",
                "{\"STANDARD\": 1, \"MEDIUM\": 1, \"USER_NAME\": \"А\", \"G1\": -1}", 2, "G1"}),
    [](const auto& info) {
        std::string name;
        for (char c : std::string(info.param.what)) {
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

TEST_F(PdfPages, AFileThatCannotBeWrittenIsNamed) {
    const std::string pdf = (dir_ / "no-such-folder" / "x.pdf").string();
    const ToolRun run = runTool("--pdf '" + pdf + "' " + example("standard-liquid"));
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("Не удалось записать файл PDF «" + pdf + "»"), std::string::npos)
        << run.err;
}

// The tool hands --pdf over to its Qt build: it needs no Qt library itself, so its other paths
// start as fast as ever.
TEST(PdfWriter, TheToolItselfLoadsNoQt) {
    EXPECT_EQ(hx::batch::testing::readFile(HXCOOLER_BATCH).find("libQt6"), std::string::npos);
}

}  // namespace
