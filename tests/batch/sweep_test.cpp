// Sweeps of the batch tool (--sweep PARAM=FROM:TO:N): every point is the tool's own result for
// the case with that one value, a failing point is a line of its own, and a request that
// cannot be run says what is wrong with it.
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "batch/case_output.h"
#include "batch/case_runner.h"
#include "batch/sweep_request.h"
#include "batch/sweep_tool.h"
#include "batch_cases.h"
#include "cases/case_file.h"
#include "cases/fluid_key.h"
#include "fluids/databank.h"
#include "study/study_run.h"
#include "study/study_table.h"
#include "tables/export_table.h"
#include "tests/study/single_run.h"
#include "tool_run.h"

namespace hx::batch {
namespace {

using nlohmann::json;
using testing::runTool;
using testing::ToolRun;

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        result.push_back(line);
    }
    return result;
}

struct Sweep {
    ExitStatus status;
    std::string out;
    std::string err;
};

Sweep sweep(const std::string& request, const json& input) {
    std::ostringstream out;
    std::ostringstream err;
    const ExitStatus status = runSweep(request, input.dump(), SweepFormat::Json, out, err);
    return {status, out.str(), err.str()};
}

// Each line is the --json result of the case run alone at the point's value, byte for byte,
// with the point put first (the medium's properties those the values typed give at the point's
// TM2, as a study takes them); a point beyond T1n = 90 °C fails, has its line with the error, and
// the sweep goes on. The worst point sets the exit status, as for JSON Lines.
TEST(Sweep, EachPointIsTheToolsOwnResultWithThePointFirst) {
    const Sweep s = sweep("T2k=30:100:8", liquidDuty());
    EXPECT_EQ(s.status, ExitStatus::InvalidInput);
    const std::vector<std::string> out = lines(s.out);
    ASSERT_EQ(out.size(), 8u);
    const float values[] = {30, 40, 50, 60, 70, 80, 90, 99.99999f};
    for (std::size_t i = 0; i < out.size(); ++i) {
        SCOPED_TRACE(out[i].substr(0, 60));
        const json line = json::parse(out[i]);
        EXPECT_EQ(line["sweep"]["parameter"], "T2k");
        EXPECT_EQ(line["sweep"]["point"], i + 1);
        EXPECT_EQ(line["sweep"]["value"].get<float>(), values[i]);

        std::string alone;
        appendOutcomeJson(hx::testing::singleRun(liquidDuty(), StudyParameter::T2k, values[i]),
                          alone);
        const std::string lead = R"({"sweep":{"parameter":"T2k","point":)" + std::to_string(i + 1) +
                                 R"(,"value":)" + line["sweep"]["value"].dump() + "},";
        EXPECT_EQ(out[i], lead + alone.substr(1));
    }
    EXPECT_EQ(json::parse(out[6])["error"]["cause"], "temperature_cross");
    EXPECT_EQ(json::parse(out[5])["ok"], true);
    // The failing points' messages go to standard error too, each naming its point.
    const std::vector<std::string> err = lines(s.err);
    ASSERT_EQ(err.size(), 2u);
    EXPECT_EQ(err[0].rfind("точка 7, T2k = 90: Вода на выходе (T2к = 90 гр.Цельс.)", 0), 0u);
    EXPECT_EQ(err[1].rfind("точка 8, T2k = 99.99999: ", 0), 0u);
}

// A case whose medium is FLUID: each point is the tool's own result for the case with FLUID at
// the point's value, the properties computed at its temperatures; the table is the study's of
// that fluid, its properties included.
TEST(Sweep, AFluidCaseTakesTheFluidAtEachPoint) {
    json oil = liquidDuty();
    for (const char* key : {"Cp1", "Cp2", "MU1", "MU2", "LAMBDA1", "LAMBDA2", "RO"}) {
        oil.erase(key);
    }
    oil["FLUID"] = {{"id", "iso_vg_46"}};
    const Sweep s = sweep("T1k=25:85:5", oil);
    EXPECT_EQ(s.status, ExitStatus::Ok) << s.err;
    const std::vector<std::string> out = lines(s.out);
    ASSERT_EQ(out.size(), 5u);
    std::vector<float> viscosities;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const json line = json::parse(out[i]);
        const CaseOutcome alone =
            runCaseObject(with(oil, "T1k", double{line["sweep"]["value"].get<float>()}));
        std::string text;
        appendOutcomeJson(alone, text, alone.fluid);
        const std::string lead = R"({"sweep":{"parameter":"T1k","point":)" + std::to_string(i + 1) +
                                 R"(,"value":)" + line["sweep"]["value"].dump() + "},";
        EXPECT_EQ(out[i], lead + text.substr(1));
        viscosities.push_back(line["fields"]["MU1"].get<float>());
    }
    EXPECT_GT(viscosities.front(), 2 * viscosities.back());  // a colder oil, a thicker one

    std::ostringstream csv;
    std::ostringstream err;
    EXPECT_EQ(runSweep("T1k=25:85:5", oil.dump(), SweepFormat::Csv, csv, err), ExitStatus::Ok);
    StudySettings settings;
    settings.parameter = StudyParameter::T1k;
    settings.from = 25;
    settings.to = 85;
    settings.count = 5;
    const auto fluid = fluids::makeDatabankFluid("iso_vg_46", {});
    const StudyRun study = runStudy(readCase(applyFluidKey(oil).input), *fluid.fluid, settings);
    EXPECT_EQ(csv.str(), tableCsv(studyTable(study.points, StudyParameter::T1k, true, 6.0f)));
    EXPECT_NE(csv.str().find("MU1, сП(мПа*с)"), std::string::npos);
}

// The ends of the range take a decimal comma, as a value typed in the windows does.
TEST(Sweep, RangeEndsTakeADecimalComma) {
    const Sweep comma = sweep("T2k=26,5:40:15", liquidDuty());
    EXPECT_EQ(comma.status, ExitStatus::Ok) << comma.err;
    EXPECT_EQ(lines(comma.out).size(), 15u);
    EXPECT_EQ(comma.out, sweep("T2k=26.5:40:15", liquidDuty()).out);
}

TEST(Sweep, AllPointsRunningExitsWith0) {
    const Sweep s = sweep("G1=1:2:3", liquidDuty());
    EXPECT_EQ(s.status, ExitStatus::Ok);
    EXPECT_EQ(lines(s.out).size(), 3u);
    EXPECT_EQ(s.err, "");
    const Sweep own = sweep("L=0.1:30:4", nonStandardDuty());
    EXPECT_EQ(lines(own.out).size(), 4u);
    EXPECT_EQ(json::parse(lines(own.out)[0])["fields"]["L"].get<float>(),
              std::nextafter(0.1f, 1.0f));
}

// --csv: the table of the study window, made of the same points a study of the case gives.
TEST(Sweep, CsvIsTheStudysTable) {
    std::ostringstream out;
    std::ostringstream err;
    const ExitStatus status =
        runSweep("T2k=80:100:21", liquidDuty().dump(), SweepFormat::Csv, out, err);
    EXPECT_EQ(status, ExitStatus::InvalidInput);  // from 90 °C on, no exchange
    StudySettings settings;
    settings.parameter = StudyParameter::T2k;
    settings.from = 80;
    settings.to = 100;
    settings.count = 21;
    const StudyRun study = runStudy(readCase(liquidDuty()), settings);
    EXPECT_EQ(out.str(), tableCsv(studyTable(study.points, StudyParameter::T2k, true, 6.0f)));
    EXPECT_EQ(out.str().rfind("\xEF\xBB\xBF\"T2к, гр.Цельс.\",№,", 0), 0u);
    EXPECT_EQ(lines(err.str()).size(), 11u);  // the failing points 90..100, one line each
}

// A request that cannot be run names what is wrong, writes no point and exits with 2.
TEST(Sweep, ARequestThatCannotBeRunSaysWhy) {
    struct Case {
        const char* request;
        const char* message;
    };
    const std::string open = "Задание --sweep «";
    for (const Case& c : {
             Case{"T2k", "» неверно: ожидается ПАРАМЕТР=ОТ:ДО:N, например T2k=25:45:21."},
             Case{"T2k=25:45", "» неверно: ожидается ПАРАМЕТР=ОТ:ДО:N, например T2k=25:45:21."},
             Case{"T2k=25:45:3:4", "» неверно: ожидается ПАРАМЕТР=ОТ:ДО:N, например T2k=25:45:21."},
             Case{"Cp1=1:2:3",
                  "» неверно: параметр «Cp1» не исследуется; допустимы G1, T1n, "
                  "T1k, T2n, T2k, DELTAP1, DELTAP2, RF1, RF2, LAMBDA_WALL, L."},
             Case{"t2k=25:45:3",
                  "» неверно: параметр «t2k» не исследуется; допустимы G1, T1n, "
                  "T1k, T2n, T2k, DELTAP1, DELTAP2, RF1, RF2, LAMBDA_WALL, L."},
             Case{"L=1:6:3",
                  "» неверно: параметр «L» задается только для нестандартного "
                  "теплообменника (STANDARD = 0)."},
             Case{"T2k=x:45:3", "» неверно: начало диапазона «x» - не число."},
             Case{"T2k=25:4,5,6:3", "» неверно: конец диапазона «4,5,6» - не число."},
             Case{"T2k=25:1e999:3", "» неверно: конец диапазона «1e999» - не число."},
             Case{"T2k=10:45:3",
                  "» неверно: начало диапазона T2k = 10 вне диапазона строки: от 20 до 100 "
                  "гр.Цельс. (границы включительно: значение на границе берется ближайшим "
                  "допустимым внутри)."},
             Case{"T1k=30:95:3",
                  "» неверно: конец диапазона T1k = 95 вне диапазона строки: от 20 до 90 "
                  "гр.Цельс. (границы включительно: значение на границе берется ближайшим "
                  "допустимым внутри)."},
             Case{"T2k=25:45:0", "» неверно: число точек «0» должно быть целым от 2 до 10001."},
             Case{"T2k=25:45:10002",
                  "» неверно: число точек «10002» должно быть целым от 2 до 10001."},
             Case{"T2k=25:45:-3", "» неверно: число точек «-3» должно быть целым от 2 до 10001."},
             Case{"T2k=25:45:2.5", "» неверно: число точек «2.5» должно быть целым от 2 до 10001."},
             Case{"T2k=25:45:1",
                  "» неверно: одна точка (N = 1) - только при совпадающих начале "
                  "и конце диапазона."},
         }) {
        const Sweep s = sweep(c.request, liquidDuty());
        EXPECT_EQ(s.status, ExitStatus::InvalidInput) << c.request;
        EXPECT_EQ(s.out, "") << c.request;
        EXPECT_EQ(s.err, open + c.request + c.message + "\n");
    }
    // One point where both ends agree.
    EXPECT_EQ(lines(sweep("T2k=35:35:1", liquidDuty()).out).size(), 1u);
    // A case the tool would not run is refused as the tool refuses it.
    const Sweep invalid = sweep("T2k=25:45:3", with(liquidDuty(), "T1k", 95));
    EXPECT_EQ(invalid.status, ExitStatus::InvalidInput);
    EXPECT_EQ(invalid.out, "");
    EXPECT_EQ(invalid.err.rfind("Поле «T1k» = 95 вне допустимого диапазона", 0), 0u);
}

// The program itself: the option with its file, the exit statuses of a sweep, and --csv only
// with a sweep.
TEST(Sweep, ProgramRunsASweepOfAFile) {
    const std::string file = std::string("'") + EXAMPLES_DIR + "/standard-liquid.json'";
    const ToolRun run = runTool("--sweep T2k=25:45:5 " + file);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(lines(run.out).size(), 5u);
    EXPECT_EQ(runTool("--json --sweep T2k=25:45:5 " + file).out, run.out);

    const ToolRun bad = runTool("--sweep T2k=25:45:0 " + file);
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.out, "");

    const ToolRun csvAlone = runTool("--csv " + file);
    EXPECT_EQ(csvAlone.status, 1);
    EXPECT_EQ(csvAlone.err,
              "Ошибка в командной строке. Параметр --csv задается только вместе с --sweep.\n"
              "Использование: hxcooler-batch [--json] [ФАЙЛ]\n"
              "               hxcooler-batch --sweep ПАРАМЕТР=ОТ:ДО:N [--json | --csv] [ФАЙЛ]\n"
              "               hxcooler-batch --fluids [--json]\n");
}

}  // namespace
}  // namespace hx::batch
