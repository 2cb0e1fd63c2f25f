// Results as JSON, and several cases in one JSON Lines input.
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "batch/batch_tool.h"
#include "batch/case_output.h"
#include "batch/case_runner.h"
#include "batch_cases.h"

namespace hx::batch {
namespace {

using nlohmann::json;

json resultOf(const json& input) {
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(runBatch(input.dump(), OutputFormat::Json, out, err), ExitStatus::Ok) << err.str();
    return json::parse(out.str());
}

TEST(JsonResult, HeatBalanceByHand) {
    const json fields = resultOf(liquidDuty())["fields"];
    // Q = 1.5 kg/s × 2.1 kJ/(kg·K) × (90 − 40) K = 157.5 kW. Water at TM2 = 27.5 °C:
    // cp = 4.18 − 0.75 × 0.01 = 4.1725 kJ/(kg·K), so G2 = 157.5 / (4.1725 × 15) = 2.516477 kg/s.
    // Ends 55 K and 20 K: DT_MEAN = 35 / ln 2.75 = 34.59863 K.
    EXPECT_EQ(fields["TM1"], 65.0);
    EXPECT_EQ(fields["TM2"], 27.5);
    EXPECT_EQ(fields["Q"], 157.5);
    EXPECT_NEAR(fields["CP_W"].get<double>(), 4.1725, 1e-6);
    EXPECT_NEAR(fields["G2"].get<double>(), 2.516477, 1e-6);
    EXPECT_NEAR(fields["DT_MEAN"].get<double>(), 34.59863, 1e-5);
}

TEST(JsonResult, RecommendedPairMeetsItsLimitsAndHasTheLargestCoefficient) {
    const json result = resultOf(liquidDuty());
    ASSERT_TRUE(result["ok"]);
    const json& fields = result["fields"];
    const json& variants = result["variants"];
    ASSERT_EQ(variants.size(), 17U);
    ASSERT_TRUE(fields["accepted"]);
    const int chosen = fields["VARIANT_IDX"];
    double largestAccepted = 0;
    for (const json& v : variants) {
        if (v["rejected_by"] == "velocity") {
            EXPECT_FALSE(v.contains("KT")) << v["index"];
            EXPECT_TRUE(v["W1"].get<double>() > 5 || v["W2"].get<double>() > 5) << v["index"];
            continue;
        }
        if (v["accepted"]) {
            // Velocities up to 5 m/s, pressure drops up to half the allowed 1 at.
            EXPECT_LE(v["W1"].get<double>(), 5.0);
            EXPECT_LE(v["W2"].get<double>(), 5.0);
            EXPECT_LE(v["DP1"].get<double>(), 0.5);
            EXPECT_LE(v["DP2"].get<double>(), 0.5);
            largestAccepted = std::max(largestAccepted, v["KT"].get<double>());
        } else {
            EXPECT_EQ(v["rejected_by"], "pressure_drop");
            EXPECT_GT(std::max(v["DP1"].get<double>(), v["DP2"].get<double>()), 0.5);
        }
    }
    EXPECT_EQ(variants[static_cast<std::size_t>(chosen - 1)]["KT"], largestAccepted);
    EXPECT_EQ(fields["KT"], largestAccepted);
    // Every standard length gets enough sections for 1.2 × the required length, one fewer
    // would not do.
    for (std::size_t k = 0; k < 4; ++k) {
        const double ls = fields["LS"][k];
        const int n = fields["NSEC"][k];
        const double needed = 1.2 * fields["L_REQ"].get<double>();
        EXPECT_GE(n * ls, needed) << k;
        EXPECT_LT((n - 1) * ls, needed) << k;
    }
}

TEST(JsonResult, ReportPiecesAndScreen) {
    const json result = resultOf(liquidDuty());
    const json& report = result["report"];
    ASSERT_EQ(report.size(), 5U);
    EXPECT_EQ(result["screen"], report[2].get<std::string>() + report[3].get<std::string>() +
                                    report[4].get<std::string>());
    EXPECT_TRUE(report[0].get<std::string>().starts_with("\r\n   Петров П.П." +
                                                         std::string(19, ' ') + "\r\n"));
}

TEST(JsonResult, SingleValuesReadBackExactly) {
    const CaseOutcome outcome = runCaseText(liquidDuty().dump());
    ASSERT_EQ(outcome.status, ExitStatus::Ok);
    const json fields = json::parse(outcomeJson(outcome).dump())["fields"];
    EXPECT_EQ(static_cast<float>(fields["G2"].get<double>()), outcome.dc.G2);
    EXPECT_EQ(static_cast<float>(fields["KT"].get<double>()), outcome.dc.KT);
    EXPECT_EQ(static_cast<float>(fields["LAMBDA2"].get<double>()), 0.135f);
    // 9 significant digits: 0.135f is 0.13500000536..., written 0.135000005.
    EXPECT_NE(outcomeJson(outcome).dump().find("\"LAMBDA2\":0.135000005,"), std::string::npos);
}

TEST(JsonLines, EveryLineGetsItsResultAndTheWorstStatusCounts) {
    const std::string input = liquidDuty().dump() + "\n\n" + with(liquidDuty(), "RO", 0).dump() +
                              "\n" + with(with(liquidDuty(), "T1n", 50), "T2k", 60).dump() + "\n" +
                              nonStandardDuty().dump() + "\n";
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(runBatch(input, OutputFormat::Json, out, err), ExitStatus::Arithmetic);

    std::istringstream lines(out.str());
    std::string line;
    std::vector<json> results;
    while (std::getline(lines, line)) {
        results.push_back(json::parse(line));
    }
    ASSERT_EQ(results.size(), 4U);
    EXPECT_TRUE(results[0]["ok"]);
    EXPECT_EQ(results[1]["error"]["field"], "RO");
    EXPECT_EQ(results[2]["error"]["kind"], "invalid_log");
    EXPECT_TRUE(results[3]["ok"]);
    // Line numbers count the blank line too.
    EXPECT_EQ(err.str(),
              "строка 3: Поле «RO» = 0 вне допустимого диапазона: значение должно быть больше "
              "100 и меньше 10000 кг/м3 и не равно 0\n"
              "строка 4: Логарифм неположительного числа\n");
}

TEST(JsonLines, PrintoutsFollowOneAnotherWithLfLineEnds) {
    const std::string input = liquidDuty().dump() + "\n" + nonStandardDuty().dump() + "\n";
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(runBatch(input, OutputFormat::Printout, out, err), ExitStatus::Ok);
    const std::string first = printoutWithLf(runCaseText(liquidDuty().dump()).dc);
    const std::string second = printoutWithLf(runCaseText(nonStandardDuty().dump()).dc);
    EXPECT_EQ(out.str(), first + second);
    EXPECT_EQ(out.str().find('\r'), std::string::npos);
    EXPECT_EQ(err.str(), "");
}

TEST(JsonLines, PrettyPrintedObjectIsOneCase) {
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(runBatch(liquidDuty().dump(2), OutputFormat::Printout, out, err), ExitStatus::Ok);
    EXPECT_EQ(out.str(), printoutWithLf(runCaseText(liquidDuty().dump()).dc));
}

}  // namespace
}  // namespace hx::batch
