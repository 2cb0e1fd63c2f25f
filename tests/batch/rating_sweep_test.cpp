// Sweeps of a rating case (--sweep on "TASK": "rating"): each point is the tool's own answer for
// the case with that one value, and a parameter of the other task, a diagnosis or an inlet of a
// medium typed at the inlets are refused naming what is wrong.
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "batch/case_output.h"
#include "batch/case_runner.h"
#include "batch/sweep_tool.h"
#include "batch_cases.h"
#include "tool_run.h"

namespace hx::batch {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

json example(const std::string& name) {
    return json::parse(testing::readFile(fs::path(EXAMPLES_DIR) / (name + ".json")));
}

struct SweepOut {
    ExitStatus status;
    std::vector<std::string> lines;
    std::string err;
};

SweepOut sweep(const std::string& request, const json& input, SweepFormat format) {
    std::ostringstream out;
    std::ostringstream err;
    const ExitStatus status = runSweep(request, input.dump(), format, out, err);
    SweepOut s{status, {}, err.str()};
    std::istringstream text(out.str());
    for (std::string line; std::getline(text, line);) {
        s.lines.push_back(line);
    }
    return s;
}

struct PointsCase {
    const char* example;
    const char* key;
    double from, to;
    int count;
};

// Each line is the --json answer of the case run alone with the point's value, byte for byte,
// after the sweep's member: a catalogue pair with a databank fluid and a required outlet, and
// the user's tubes with the values typed.
TEST(RatingSweep, EachPointIsTheToolsOwnAnswerWithThePointFirst) {
    const PointsCase cases[] = {
        {"rating-oil-pair8", "G2", 1, 5, 5},       {"rating-oil-pair8", "T1n", 90, 120, 3},
        {"rating-oil-pair8", "RF1", 0, 0.0005, 3}, {"rating-own-medium", "N", 2, 8, 4},
        {"rating-own-medium", "L", 2, 6, 3},       {"rating-own-medium", "G1", 1, 3, 3},
    };
    for (const PointsCase& c : cases) {
        const json input = example(c.example);
        const std::string request = std::string(c.key) + "=" + std::to_string(c.from) + ":" +
                                    std::to_string(c.to) + ":" + std::to_string(c.count);
        const SweepOut s = sweep(request, input, SweepFormat::Json);
        EXPECT_EQ(s.status, ExitStatus::Ok) << request << ": " << s.err;
        ASSERT_EQ(s.lines.size(), static_cast<std::size_t>(c.count)) << request;
        for (int k = 0; k < c.count; ++k) {
            const json point = json::parse(s.lines[k]);
            EXPECT_EQ(point["sweep"]["parameter"], c.key);
            EXPECT_EQ(point["sweep"]["point"], k + 1);
            const double value = c.from + (c.to - c.from) * k / (c.count - 1);
            EXPECT_FLOAT_EQ(point["sweep"]["value"].get<float>(), static_cast<float>(value));

            std::string alone;
            appendCaseJson(runCaseObject(with(input, c.key, point["sweep"]["value"])), alone);
            ASSERT_TRUE(point["ok"].get<bool>()) << request << " point " << k + 1;
            const std::string line = s.lines[k];
            EXPECT_EQ(line.substr(line.size() - (alone.size() - 1)), alone.substr(1))
                << request << " point " << k + 1;
        }
    }
}

// A point the rating refuses is a line with its error and a message of its own; the sweep goes
// on, and the worst point sets the exit status. The table has a row for every point, the
// reserve for the required outlet among its columns.
TEST(RatingSweep, AFailedPointAndTheTable) {
    const json input = example("rating-oil-pair8");  // T1n = 90
    const SweepOut s = sweep("T2n=15:95:3", input, SweepFormat::Json);
    EXPECT_EQ(s.status, ExitStatus::InvalidInput);
    ASSERT_EQ(s.lines.size(), 3u);
    EXPECT_TRUE(json::parse(s.lines[1])["ok"].get<bool>());
    EXPECT_FALSE(json::parse(s.lines[2])["ok"].get<bool>());
    EXPECT_EQ(s.err.rfind("точка 3, T2n = 95: ", 0), 0u) << s.err;

    const SweepOut csv = sweep("T2n=15:95:3", input, SweepFormat::Csv);
    EXPECT_EQ(csv.status, ExitStatus::InvalidInput);
    ASSERT_EQ(csv.lines.size(), 4u);
    EXPECT_EQ(csv.lines[0],
              "\xEF\xBB\xBF\"T2н, гр.Цельс.\",\"T1k, гр.Цельс.\",\"T2k, гр.Цельс.\",\"Q, кВт\","
              "\"KT, Вт/(м2*К)\",\"DP1, ат\",\"DP2, ат\",\"RESERVE, %\",Вывод\r");
    EXPECT_EQ(csv.lines[1].rfind("15,", 0), 0u);
    EXPECT_EQ(csv.lines[3].rfind("95,,,,,,,,", 0), 0u) << csv.lines[3];
}

struct RefusalCase {
    const char* name;
    json input;
    const char* request;
    const char* says;
};

// A request a case's task cannot run is refused with status 2, naming the parameter, the task
// or the reason, and nothing is written.
TEST(RatingSweep, RequestsTheTaskCannotRunAreRefused) {
    const json rating = example("rating-oil-pair8");
    const RefusalCase cases[] = {
        {"a design parameter on a rating", rating, "T2k=30:40:3",
         "параметр «T2k» исследуется только в проектном расчете, не в поверочном"},
        {"a rating parameter on a design case", liquidDuty(), "G2=1:2:3",
         "параметр «G2» исследуется только в поверочном расчете (TASK \"rating\"), не в "
         "проектном"},
        {"the sections on a design case", liquidDuty(), "N=1:2:2", "параметр «N»"},
        {"an unknown key", rating, "FOO=1:2:2",
         "параметр «FOO» не исследуется; допустимы G2, T2n, G1, T1n, N, L, RF1, RF2."},
        {"a diagnosis", example("rating-diagnosis"), "G2=1:2:2",
         "Диагностика загрязнения (TASK \"diagnosis\")"},
        {"an inlet of the values typed", example("rating-own-medium"), "T1n=50:70:3",
         "Исследование по T1н невозможно для собственной среды"},
        {"a fraction of a section", rating, "N=1.5:4:3", "целыми"},
        {"a flow beyond 100 kg/s", rating, "G2=1:101:3", "от 0 до 100 кг/с"},
        {"a rating's own input refused", with(rating, "N", 0.5), "G2=1:2:2", "«N»"},
    };
    for (const RefusalCase& c : cases) {
        const SweepOut s = sweep(c.request, c.input, SweepFormat::Json);
        EXPECT_EQ(s.status, ExitStatus::InvalidInput) << c.name;
        EXPECT_TRUE(s.lines.empty()) << c.name;
        EXPECT_NE(s.err.find(c.says), std::string::npos) << c.name << ": " << s.err;
    }
}

// The help names every parameter a sweep varies inside its brackets, where the shell's
// completion reads them, and the rating's after them.
TEST(RatingSweep, TheHelpNamesTheRatingsParameters) {
    const testing::ToolRun help = testing::runTool("--help");
    ASSERT_EQ(help.status, 0);
    const std::string from = help.out.substr(help.out.find("  --sweep "));
    std::string row;  // the row's lines joined
    for (char c : from.substr(0, from.find("\n  -"))) {
        if ((c != ' ' && c != '\n') || (!row.empty() && row.back() != ' ')) {
            row += c == '\n' ? ' ' : c;
        }
    }
    EXPECT_NE(row.find("LAMBDA_WALL, L, G2, N);"), std::string::npos) << row;
    EXPECT_NE(row.find("G2, T2n, G1, T1n, N, L, RF1, RF2;"), std::string::npos) << row;
}

}  // namespace
}  // namespace hx::batch
