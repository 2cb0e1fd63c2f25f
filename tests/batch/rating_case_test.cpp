// The batch tool's rating and diagnosis cases (TASK): read as the rating reads its inputs,
// answered with the rating's report and numbers, refused naming the key.
#include <cmath>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "batch/case_runner.h"
#include "fluids/chosen_fluid.h"
#include "fluids/databank.h"
#include "rating/diagnosis.h"
#include "rating/rate_exchanger.h"
#include "tests/batch/tool_run.h"

namespace hx::batch {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;
using testing::readFile;
using testing::runTool;

json exampleCase(const std::string& name) {
    return json::parse(readFile(fs::path(EXAMPLES_DIR) / (name + ".json")));
}

TEST(RatingCase, TheExamplesRunAndGiveTheRatingsNumbers) {
    // The tool's answer for the oil cooler is the rating's own for the same inputs.
    const testing::ToolRun run =
        runTool("--json '" + std::string(EXAMPLES_DIR) + "/rating-oil-pair8.json'");
    ASSERT_EQ(run.status, 0) << run.err;
    const json answer = json::parse(run.out);
    EXPECT_EQ(answer["task"], "rating");

    RatingInputs in;
    in.userName = "Поверка маслоохладителя";
    in.exchanger = {.pair = 8, .L = 6, .N = 6};
    in.G1 = 1.5f;
    in.T1n = 90;
    in.G2 = 3;
    in.T2n = 20;
    in.fluid = std::move(fluids::makeDatabankFluid("iso_vg_46", {}).fluid);
    in.drops = AllowedDrops{1, 1};
    in.requiredT1k = 85;
    const RatingOutcome rated = rateExchanger(in);
    ASSERT_TRUE(rated.ok());
    const json& results = answer["results"];
    EXPECT_EQ(results["T1k"].get<float>(), rated.result.T1k);
    EXPECT_EQ(results["T2k"].get<float>(), rated.result.T2k);
    EXPECT_EQ(results["REQUIRED"]["RESERVE"].get<float>(), rated.result.required->reserve);
    EXPECT_EQ(results["FLUID"]["id"], "iso_vg_46");
    EXPECT_NE(answer["report"].get<std::string>().find("ПОВЕРОЧНЫЙ РАСЧЕТ"), std::string::npos);

    for (const char* name : {"rating-own-medium", "rating-diagnosis"}) {
        const testing::ToolRun printout =
            runTool("'" + std::string(EXAMPLES_DIR) + "/" + name + ".json'");
        EXPECT_EQ(printout.status, 0) << name << ": " << printout.err;
        EXPECT_NE(printout.out.find("РЕЗУЛЬТАТЫ РАСЧЕТА\n"), std::string::npos) << name;
        EXPECT_EQ(printout.out.find('\r'), std::string::npos) << name;
    }
}

TEST(RatingCase, TheDiagnosisAnswersWithTheFoulingFound) {
    const CaseOutcome outcome = runCaseObject(exampleCase("rating-diagnosis"));
    ASSERT_TRUE(outcome.ok()) << outcome.failure->message;
    ASSERT_TRUE(outcome.task);
    const json answer = json::parse(outcome.task->json);
    EXPECT_EQ(answer["task"], "diagnosis");
    const json& r = answer["results"];
    EXPECT_NEAR(r["RF_MEASURED"].get<double>(),
                1.0 / r["KT_MEASURED"].get<double>() - 1.0 / r["KT_CLEAN"].get<double>(), 1e-7);
    EXPECT_TRUE(r["Q2"].is_number());
    EXPECT_NE(outcome.task->printout.find("ФАКТИЧЕСКОЕ ЗАГРЯЗНЕНИЕ"), std::string::npos);

    // Measured better than clean: no number to trust.
    json better = exampleCase("rating-diagnosis");
    better["T1k"] = 70;
    better.erase("G2");
    const CaseOutcome negative = runCaseObject(better);
    ASSERT_TRUE(negative.ok()) << negative.failure->message;
    EXPECT_TRUE(json::parse(negative.task->json)["results"]["RF_MEASURED"].is_null());
}

TEST(RatingCase, RefusalsNameTheKeyAndExitAsTheDesignsDo) {
    struct Refusal {
        const char* example;
        const char* change;  // a JSON merge patch
        const char* field;
        ExitStatus status;
    };
    const Refusal refusals[] = {
        {"rating-oil-pair8", R"({"TASK": "design"})", "TASK", ExitStatus::InvalidInput},
        {"rating-oil-pair8", R"({"NO_SUCH": 1})", "NO_SUCH", ExitStatus::InvalidInput},
        {"rating-oil-pair8", R"({"D1": 57})", "D1", ExitStatus::InvalidInput},
        {"rating-oil-pair8", R"({"PAIR": 18})", "PAIR", ExitStatus::InvalidInput},
        {"rating-oil-pair8", R"({"N": 2.5})", "N", ExitStatus::InvalidInput},
        {"rating-oil-pair8", R"({"G2": null})", "G2", ExitStatus::InvalidInput},
        {"rating-oil-pair8", R"({"T2k": 30})", "T2k", ExitStatus::InvalidInput},
        {"rating-oil-pair8", R"({"Cp1": 2})", "FLUID", ExitStatus::InvalidInput},
        {"rating-oil-pair8", R"({"DELTAP2": null})", "DELTAP2", ExitStatus::InvalidInput},
        {"rating-oil-pair8", R"({"RF1": 0.5})", "RF1", ExitStatus::InvalidInput},
        {"rating-own-medium", R"({"MU2": -1})", "MU2", ExitStatus::InvalidInput},
        {"rating-own-medium", R"({"RO": null})", "RO", ExitStatus::InvalidInput},
        {"rating-diagnosis", R"({"T2k": null, "G2": null})", "T2k", ExitStatus::InvalidInput},
        {"rating-diagnosis", R"({"T1k": null})", "T1k", ExitStatus::InvalidInput},
    };
    for (const Refusal& r : refusals) {
        json input = exampleCase(r.example);
        input.merge_patch(json::parse(r.change));
        const CaseOutcome outcome = runCaseObject(input);
        ASSERT_FALSE(outcome.ok()) << r.change;
        EXPECT_EQ(outcome.failure->field, r.field) << r.change;
        EXPECT_EQ(outcome.status, r.status) << r.change;
        EXPECT_FALSE(outcome.task);
    }
}

// A medium from the databank is named under the properties, in the words and place of a design
// case's printout; the values typed are not.
TEST(RatingCase, TheReportNamesTheDatabankFluid) {
    const std::string line = fluids::fluidReportLine(FluidChoice{"iso_vg_46", {}});
    ASSERT_FALSE(line.empty());
    for (const char* name : {"rating-oil-pair8", "rating-diagnosis", "rating-own-medium"}) {
        const json input = exampleCase(name);
        const CaseOutcome outcome = runCaseObject(input);
        ASSERT_TRUE(outcome.ok() && outcome.task) << name;
        const std::string& report = outcome.task->printout;
        const std::size_t at = report.find(line);
        if (!input.contains("FLUID")) {
            EXPECT_EQ(report.find("СРЕДА ИЗ СПРАВОЧНИКА"), std::string::npos) << name;
            continue;
        }
        ASSERT_EQ(input["FLUID"]["id"], "iso_vg_46") << name;
        ASSERT_NE(at, std::string::npos) << name;
        const std::size_t lineStart = report.rfind("\r\n", at - 3) + 2;
        const std::string density = "   ПЛОТНОСТЬ";  // the last of the properties
        EXPECT_EQ(report.compare(lineStart, density.size(), density), 0) << name;
        EXPECT_EQ(report.compare(at + line.size(), 2, "\r\n"), 0) << name;
    }
}

}  // namespace
}  // namespace hx::batch
