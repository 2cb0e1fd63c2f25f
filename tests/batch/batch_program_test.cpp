// The executable hxcooler-batch run as a process: the example cases with their whole printouts,
// and its exit statuses.
#include <sys/stat.h>
#include <unistd.h>
#include <cctype>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "tool_run.h"

namespace {

namespace fs = std::filesystem;
using hx::batch::testing::readFile;
using hx::batch::testing::runTool;
using hx::batch::testing::ToolRun;

class ExampleCase : public ::testing::TestWithParam<const char*> {};

TEST_P(ExampleCase, PrintsTheWholeExpectedPrintout) {
    const std::string name = GetParam();
    const ToolRun run = runTool(std::string("'") + EXAMPLES_DIR + "/" + name + ".json'");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, readFile(fs::path(EXPECTED_DIR) / (name + ".txt")));
}

// Expected printouts, checked by hand: Q = G1·Cp1·(T1n − T1k), G2 = Q / (cp_w·(T2k − T2n)) with
// water at TM2, DT_MEAN the logarithmic mean of the end differences; the recommended pair
// keeps both velocities within their limits and both drops within half the allowed; the section
// counts give at least 1.2 times the required length.
//  standard-liquid       157.5 kW, 2.516 kg/s, 34.60 K; pair 8 (57×4 in 89×5), KT 452.9
//  standard-gas          33.33 kW, 0.7983 kg/s, 55.81 K; pair 3 (38×3.5 in 76×4), KT 227.7
//  nonstandard-accepted  157.5 kW; 13 sections of 6 m for L_REQ 60.03 m (13 × 6 >= 72.03)
//  nonstandard-rejected  the same exchanger with 0.05 at allowed: its 0.1875 at is too much
//  standard-no-pair      60 kg/s: every pair far beyond 5 m/s
//  standard-balanced     80 -> 40 °C against 20 -> 60 °C: 126 kW, 0.7554 kg/s (cp_w 4.17 at
//                        40 °C), DT_MEAN 20 K at both ends; pair 8, L_REQ 88.60 m: 71 × 1.5,
//                        36 × 3, 24 × 4.5, 18 × 6 m >= 106.3 m, one section fewer each is short
//  standard-hot-gas      gas 530 -> 250 °C: 74.62 kW, 0.2753 kg/s (cp_w 4.17), DT_MEAN
//                        215/ln(450/235) = 330.9 K; pair 17's water-side wall would be at
//                        157 °C, beyond the water table: that pair alone is rejected; pair 9
//                        (57×4 in 108×4, W1 = 0.25/1.08/5.302e-3 m² = 43.7 m/s) has the
//                        largest KT, 111.5, of the seven accepted
//  standard-fouled-copper  standard-liquid with 1.76e-4 and 3.52e-4 m²·K/W of fouling and a
//                        copper wall: pair 8 (d = 49 mm), 1/KT − 1/KT_CLEAN = 1/390.3 − 1/506.0
//                        = 5.855e-4 = 1.76e-4 + 3.52e-4·57/49; reserve 506.0/390.3 − 1 = 29.6 %
INSTANTIATE_TEST_SUITE_P(Examples, ExampleCase,
                         ::testing::Values("standard-liquid", "standard-gas",
                                           "nonstandard-accepted", "nonstandard-rejected",
                                           "standard-no-pair", "standard-balanced",
                                           "standard-hot-gas", "standard-fouled-copper"),
                         [](const auto& info) {
                             std::string name = info.param;
                             std::erase(name, '-');
                             return name;
                         });

TEST(Program, ReadsStandardInput) {
    const ToolRun run = runTool("", readFile(fs::path(EXAMPLES_DIR) / "standard-gas.json"));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, readFile(fs::path(EXPECTED_DIR) / "standard-gas.txt"));
}

TEST(Program, InvalidInputExitsWith2AndPrintsNoReport) {
    const ToolRun run = runTool("--json -", R"({"STANDARD": 1, "MEDIUM": 3})");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "Поле «MEDIUM» = 3: допустимы значения 1 (жидкость) и 2 (газ)\n");
    EXPECT_EQ(run.out,
              "{\"ok\":false,\"error\":{\"kind\":\"invalid_input\",\"cause\":null,"
              "\"field\":\"MEDIUM\",\"value\":3,\"message\":\"Поле «MEDIUM» = 3: допустимы "
              "значения 1 (жидкость) и 2 (газ)\"}}\n");
}

TEST(Program, HelpIsRussianThroughout) {
    for (const char* flag : {"--help", "-h"}) {
        const ToolRun help = runTool(flag);
        EXPECT_EQ(help.status, 0);
        EXPECT_EQ(help.err, "");
        EXPECT_NE(help.out.find("\nИспользование: hxcooler-batch [--json] [ФАЙЛ]\n"
                                "               hxcooler-batch --sweep ПАРАМЕТР=ОТ:ДО:N "
                                "[--json | --csv] [ФАЙЛ]\n"
                                "               hxcooler-batch --fluids [--json]\n"),
                  std::string::npos)
            << help.out;
        EXPECT_NE(help.out.find("\n  ФАЙЛ "), std::string::npos) << help.out;
        // Latin only in the names of the tool, its options, the formats and the inputs a
        // sweep varies (G1, T1n, ..., RF1, LAMBDA_WALL, L).
        const std::set<std::string> names = {
            "hxcooler", "batch", "json",   "h",    "help", "version", "sweep", "csv",
            "JSON",     "CSV",   "Lines",  "N",    "G",    "T",       "n",     "k",
            "DELTAP",   "RF",    "LAMBDA", "WALL", "L",    "fluids",  "pdf",   "PDF"};
        std::string word;
        for (char c : help.out + ' ') {
            if (std::isalpha(static_cast<unsigned char>(c))) {
                word += c;
            } else if (!word.empty()) {
                EXPECT_TRUE(names.contains(word)) << "Latin \"" << word << "\" in\n" << help.out;
                word.clear();
            }
        }
    }
}

// A value nested 100 000 arrays deep (200 kB) once ended the tool with a stack overflow.
TEST(Program, DeepNestingIsRefusedNotACrash) {
    const fs::path file =
        fs::temp_directory_path() / ("hxcooler-batch-deep-" + std::to_string(::getpid()) + ".json");
    std::ofstream(file, std::ios::binary)
        << "{\"STANDARD\": " << std::string(100000, '[') << "1" << std::string(100000, ']') << "}";
    const ToolRun run = runTool("--json '" + file.string() + "'");
    fs::remove(file);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err,
              "Вложенность глубже 8 уровней массивов и объектов (строка 1, столбец 21): исходные "
              "данные — один объект с числами\n");
}

TEST(Program, UsageErrorsExitWith1) {
    const ToolRun unknownOption = runTool("--xml");
    EXPECT_EQ(unknownOption.status, 1);
    EXPECT_EQ(unknownOption.out, "");
    EXPECT_EQ(unknownOption.err,
              "Ошибка в командной строке.\n"
              "Использование: hxcooler-batch [--json] [ФАЙЛ]\n"
              "               hxcooler-batch --sweep ПАРАМЕТР=ОТ:ДО:N [--json | --csv] [ФАЙЛ]\n"
              "               hxcooler-batch --fluids [--json]\n");

    // A file that cannot be read says why: missing, or a folder.
    const ToolRun missingFile = runTool("/nonexistent/case.json");
    EXPECT_EQ(missingFile.status, 1);
    EXPECT_EQ(missingFile.err,
              "Не удалось прочитать файл «/nonexistent/case.json»: файл не найден\n");
    const ToolRun folder = runTool(EXAMPLES_DIR);
    EXPECT_EQ(folder.status, 1);
    EXPECT_EQ(folder.err, std::string("Не удалось прочитать файл «") + EXAMPLES_DIR +
                              "»: это папка, а не файл\n");
}

// A named pipe is read as standard input is: the tool waits for its writer and reads to the end
// (the windows refuse it unread).
TEST(Program, ANamedPipeIsReadToItsEnd) {
    const fs::path fifo =
        fs::temp_directory_path() / ("hxcooler-batch-fifo-" + std::to_string(::getpid()));
    fs::remove(fifo);
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string text = readFile(fs::path(EXAMPLES_DIR) / "standard-liquid.json");
    std::thread writer([&] { std::ofstream(fifo, std::ios::binary) << text; });
    const ToolRun run = runTool("--json '" + fifo.string() + "'");
    writer.join();
    fs::remove(fifo);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, runTool("--json", text).out);
}

// An endless line (/dev/zero) is read only to a little past the limit of a case, and named too
// long; a line too long after a good case leaves that case its result.
TEST(Program, AnEndlessLineEndsTheReading) {
    const ToolRun zero = runTool("/dev/zero");
    EXPECT_EQ(zero.status, 2);
    EXPECT_EQ(zero.err.rfind("Текст длиннее 1 МиБ (", 0), 0U) << zero.err;

    const std::string good = readFile(fs::path(EXAMPLES_DIR) / "standard-liquid.json");
    std::string oneLine;
    for (char c : good) {
        oneLine += c == '\n' ? ' ' : c;
    }
    const ToolRun run = runTool("--json", oneLine + "\n" + std::string(3 << 20, 'x'));
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out.rfind("{\"ok\":true", 0), 0U) << run.out.substr(0, 200);
}

}  // namespace
