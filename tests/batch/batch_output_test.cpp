// Results as JSON, and several cases in one JSON Lines input.
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "batch/batch_tool.h"
#include "batch/case_output.h"
#include "batch/case_runner.h"
#include "batch_cases.h"
#include "cases/json_text.h"

namespace hx::batch {
namespace {

using nlohmann::json;

// Runs one case as JSON, expects success (standard error is shown if not) and returns the parsed
// result object.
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
    // The means are exact: TM1 = (90 + 40) / 2 = 65 and TM2 = (20 + 35) / 2 = 27.5. Q = 157.5 is
    // also exact in a single, so plain equality holds. The remaining values are compared within a
    // tolerance.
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
    // One entry for each of the 17 catalogue pairs, whether accepted or rejected.
    ASSERT_EQ(variants.size(), 17U);
    ASSERT_TRUE(fields["accepted"]);
    const int chosen = fields["VARIANT_IDX"];
    double largestAccepted = 0;
    for (const json& v : variants) {
        // A pair rejected for velocity has no KT member at all; the calculation stops before the
        // coefficient.
        if (v["rejected_by"] == "velocity") {
            EXPECT_FALSE(v.contains("KT")) << v["index"];
            EXPECT_TRUE(v["W1"].get<double>() > 5 || v["W2"].get<double>() > 5) << v["index"];
            continue;
        }
        // Accepted pairs keep both velocities up to 5 m/s and both pressure drops up to 0.5 at.
        // Any other rejection must be a pressure drop above 0.5.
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
    // VARIANT_IDX counts from 1, hence the − 1 when indexing the array.
    EXPECT_EQ(variants[static_cast<std::size_t>(chosen - 1)]["KT"], largestAccepted);
    EXPECT_EQ(fields["KT"], largestAccepted);
    // Every standard length gets enough sections for 1.2 × the required length, one fewer
    // would not do.
    for (std::size_t k = 0; k < 4; ++k) {
        // The result holds four standard lengths, each with its section count. The count n is the
        // least one that covers 1.2 × L_REQ.
        const double ls = fields["LS"][k];
        const int n = fields["NSEC"][k];
        const double needed = 1.2 * fields["L_REQ"].get<double>();
        EXPECT_GE(n * ls, needed) << k;
        EXPECT_LT((n - 1) * ls, needed) << k;
    }
}

// The report has five pieces and the screen is pieces 3 to 5 joined. Piece 1 opens with CRLF and
// three blanks, then the name: "Петров П.П." is 11 characters, padded with 19 blanks to 30.
TEST(JsonResult, ReportPiecesAndScreen) {
    const json result = resultOf(liquidDuty());
    const json& report = result["report"];
    ASSERT_EQ(report.size(), 5U);
    EXPECT_EQ(result["screen"], report[2].get<std::string>() + report[3].get<std::string>() +
                                    report[4].get<std::string>());
    EXPECT_TRUE(report[0].get<std::string>().starts_with("\r\n   Петров П.П." +
                                                         std::string(19, ' ') + "\r\n"));
}

// Each written number is checked by narrowing the parsed double back to a single. The text search
// checks the shortest form, and the comma after each value shows no further digits follow.
TEST(JsonResult, SingleValuesReadBackExactly) {
    const CaseOutcome outcome = runCaseText(liquidDuty().dump());
    ASSERT_EQ(outcome.status, ExitStatus::Ok);
    std::string text;
    appendOutcomeJson(outcome, text);
    const json fields = json::parse(text)["fields"];
    EXPECT_EQ(static_cast<float>(fields["G2"].get<double>()), outcome.record.G2);
    EXPECT_EQ(static_cast<float>(fields["KT"].get<double>()), outcome.record.KT);
    EXPECT_EQ(static_cast<float>(fields["LAMBDA2"].get<double>()), 0.135f);
    // The shortest text that reads back: 0.135f is 0.13500000536..., written 0.135; 800 is whole.
    EXPECT_NE(text.find("\"LAMBDA2\":0.135,"), std::string::npos);
    EXPECT_NE(text.find("\"RO\":800,"), std::string::npos);
}

// Works on ordered_json, which keeps members in the order they were parsed, so the result lists
// the keys as written.
std::vector<std::string> keysOf(const nlohmann::ordered_json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items()) {
        keys.push_back(key);
    }
    return keys;
}

// The text must hold no newline: in JSON Lines output each result is one line.
TEST(JsonResult, KeysInTheirFixedOrderAndEveryValueAsTheRunLeftIt) {
    const CaseOutcome outcome = runCaseText(nonStandardDuty().dump());
    ASSERT_EQ(outcome.status, ExitStatus::Ok);
    std::string text;
    appendOutcomeJson(outcome, text);
    EXPECT_EQ(text.find('\n'), std::string::npos);
    const auto result = nlohmann::ordered_json::parse(text);

    EXPECT_EQ(keysOf(result), (std::vector<std::string>{"ok", "fields", "variants", "report",
                                                        "screen", "warnings"}));
    const auto& fields = result["fields"];
    EXPECT_EQ(
        keysOf(fields),
        (std::vector<std::string>{
            "STANDARD", "MEDIUM",      "USER_NAME", "G1",       "T1n",    "T2n",         "T1k",
            "T2k",      "Cp1",         "Cp2",       "MU1",      "MU2",    "LAMBDA1",     "LAMBDA2",
            "RO",       "DELTAP1",     "DELTAP2",   "RF1",      "RF2",    "LAMBDA_WALL", "TM1",
            "TM2",      "CP_W",        "MU_W",      "LAMBDA_W", "RO_W",   "Q",           "G2",
            "DT_MEAN",  "VARIANT_IDX", "accepted",  "D1",       "DELTA1", "D2",          "DELTA2",
            "L",        "LS",          "NSEC",      "RE1",      "RE2",    "ALFA1",       "ALFA2",
            "KT",       "KT_CLEAN",    "T_ST1",     "T_ST2",    "F_REQ",  "L_REQ",       "DP1",
            "DP2"}));
    const DesignCase& dc = outcome.record;
    auto single = [&fields](const char* key) {
        return static_cast<float>(fields[key].get<double>());
    };
    EXPECT_EQ(fields["STANDARD"], 0);
    EXPECT_EQ(fields["USER_NAME"], dc.USER_NAME);
    EXPECT_EQ(single("DELTA1"), 3.5f);
    EXPECT_EQ(single("L"), 6.0f);
    EXPECT_EQ(single("Q"), dc.Q);
    EXPECT_EQ(single("DT_MEAN"), dc.DT_MEAN);
    EXPECT_EQ(single("L_REQ"), dc.L_REQ);
    EXPECT_EQ(single("DP2"), dc.DP2);
    EXPECT_EQ(fields["NSEC"][0], dc.NSEC(0));
    // The margins at their defaults, echoed; the clean coefficient is the coefficient then.
    EXPECT_EQ(single("RF1"), 0.0f);
    EXPECT_EQ(single("RF2"), 0.0f);
    EXPECT_EQ(single("LAMBDA_WALL"), 20.0f);
    // With the default margins there is no fouling, so KT_CLEAN equals KT.
    EXPECT_EQ(single("KT_CLEAN"), dc.KT);
    EXPECT_EQ(single("T_ST1"), dc.T_ST1);
    EXPECT_EQ(single("T_ST2"), dc.T_ST2);

    const auto& variants = result["variants"];
    ASSERT_EQ(variants.size(), outcome.variants.size());
    const auto& v = variants[0];
    EXPECT_EQ(keysOf(v), (std::vector<std::string>{"index", "D1", "DELTA1", "D2", "DELTA2", "W1",
                                                   "W2", "accepted", "rejected_by", "RE1", "RE2",
                                                   "KT", "F_REQ", "L_REQ", "DP1", "DP2"}));
    EXPECT_EQ(static_cast<float>(v["W1"].get<double>()), outcome.variants[0].W1);
    EXPECT_EQ(static_cast<float>(v["KT"].get<double>()), outcome.variants[0].KT);

    ASSERT_EQ(result["report"].size(), 5U);
    for (std::size_t k = 0; k < 5; ++k) {
        // Report pieces are numbered from 1, while the JSON array counts from 0.
        EXPECT_EQ(result["report"][k], outcome.report.piece(static_cast<int>(k + 1))) << k;
    }
    EXPECT_EQ(result["screen"], outcome.report.screen);
}

TEST(JsonResult, NameWithQuotesBackslashAndLineEndStaysValidJson) {
    // A JSON string may hold any character; the report carries the name as given, its 20
    // characters padded to 30, but for the line end, whose two characters become blanks: it
    // would break the printout's header.
    const std::string name = "ООО \"Ромашка\" C:\\x\r\n";
    // The name is 20 characters. The final CR and LF each become a blank, so the shown text is the
    // same length, and the record pads it with 10 more blanks to 30.
    const std::string shown = "ООО \"Ромашка\" C:\\x  ";
    const CaseOutcome outcome = runCaseText(with(liquidDuty(), "USER_NAME", name).dump());
    ASSERT_EQ(outcome.status, ExitStatus::Ok);
    std::string text;
    appendOutcomeJson(outcome, text);
    // The line end survives only as blanks, and quotes and backslashes are escaped, so the object
    // stays on one line.
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_NE(text.find(R"("USER_NAME":"ООО \"Ромашка\" C:\\x  )"), std::string::npos);
    const json result = json::parse(text);
    EXPECT_EQ(result["fields"]["USER_NAME"], shown + std::string(30 - 20, ' '));
    EXPECT_NE(result["report"][0].get<std::string>().find(shown), std::string::npos);
}

// An empty field and an empty value are written as null. 95.5 is exact in a single, so it is
// written as 95.5. The expected text fixes the member order byte for byte.
TEST(JsonResult, FailureObject) {
    RunOutcome outcome;
    outcome.failure = RunFailure{FailureKind::DivisionByZero, FailureCause::None, "", std::nullopt,
                                 "Деление на ноль"};
    std::string text;
    appendOutcomeJson(outcome, text);
    EXPECT_EQ(text, R"({"ok":false,"error":{"kind":"division_by_zero","cause":null,"field":null,)"
                    R"("value":null,"message":"Деление на ноль"}})");
    outcome.failure =
        RunFailure{FailureKind::InvalidInput, FailureCause::TemperatureCross, "T2k", 95.5f, "Вода"};
    text.clear();
    appendOutcomeJson(outcome, text);
    EXPECT_EQ(text, R"({"ok":false,"error":{"kind":"invalid_input","cause":"temperature_cross",)"
                    R"("field":"T2k","value":95.5,"message":"Вода"}})");
}

// A CR ending one piece and the LF starting the next count as one line end; the empty piece adds
// nothing.
TEST(Printout, LineEndsBecomeLfAlsoWhereAPieceSplitsThem) {
    ReportPieces report;
    report.pieces = {"a\r", "\nb\r\n", "", "c\rd\r", "e\r"};
    // A CR without its LF stays.
    EXPECT_EQ(printoutWithLf(report), "a\nb\nc\rd\re\r");
}

/// The objects of a JSON Lines output, one a line.
std::vector<json> resultLines(const std::string& output) {
    // getline splits on LF only. Every output line must parse as one complete JSON object, or
    // parse throws and the test fails.
    std::istringstream lines(output);
    std::string line;
    std::vector<json> results;
    while (std::getline(lines, line)) {
        results.push_back(json::parse(line));
    }
    return results;
}

TEST(JsonLines, EveryLineGetsItsResultAndTheWorstStatusCounts) {
    const std::string flueGasInPairSeventeen = ownExchanger(flueGas(), 159, 4.5, 219, 6, 12).dump();
    const std::string input = liquidDuty().dump() + "\n\n" + with(liquidDuty(), "RO", 0).dump() +
                              "\n" + with(with(liquidDuty(), "T1n", 50), "T2k", 60).dump() + "\n" +
                              nonStandardDuty().dump() + "\n" + flueGasInPairSeventeen + "\n";
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(runBatch(input, OutputFormat::Json, out, err), ExitStatus::Arithmetic);

    const std::vector<json> results = resultLines(out.str());
    ASSERT_EQ(results.size(), 5U);
    EXPECT_TRUE(results[0]["ok"]);
    EXPECT_EQ(results[1]["error"]["field"], "RO");
    EXPECT_EQ(results[2]["error"]["kind"], "invalid_input");
    EXPECT_EQ(results[2]["error"]["cause"], "temperature_cross");
    EXPECT_TRUE(results[3]["ok"]);
    EXPECT_EQ(results[4]["error"]["kind"], "out_of_range");
    // Line numbers count the blank line too.
    EXPECT_EQ(err.str(),
              "строка 3: Поле «RO» = 0 вне допустимого диапазона: значение должно быть больше "
              "100 и меньше 10000 кг/м3 и не равно 0\n"
              "строка 4: Вода на выходе (T2к = 60 гр.Цельс.) не холоднее среды на входе (T1н = "
              "50 гр.Цельс.): теплообмен невозможен. Уменьшите T2к или увеличьте T1н.\n"
              "строка 6: " +
                  runCaseText(flueGasInPairSeventeen).failure->message + "\n");
}

// Each printout of JSON Lines stands under a line naming its case's line, on a page of its own
// from the second on (a form feed): a case that fails prints nothing there.
TEST(JsonLines, PrintoutsAreSeparatedAndNamedWithLfLineEnds) {
    const std::string input = liquidDuty().dump() + "\n" + with(liquidDuty(), "G1", 0).dump() +
                              "\n" + nonStandardDuty().dump() + "\n";
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(runBatch(input, OutputFormat::Printout, out, err), ExitStatus::InvalidInput);
    const CaseOutcome firstCase = runCaseText(liquidDuty().dump());
    const CaseOutcome secondCase = runCaseText(nonStandardDuty().dump());
    const std::string first = printoutWithLf(firstCase.report, firstCase.warnings);
    const std::string second = printoutWithLf(secondCase.report, secondCase.warnings);
    EXPECT_EQ(out.str(), "=== строка 1 ===\n" + first + "\f=== строка 3 ===\n" + second);
    EXPECT_EQ(out.str().find('\r'), std::string::npos);
    // rfind with position 0 only tests whether standard error starts with this text.
    EXPECT_EQ(err.str().rfind("строка 2: Поле «G1» = 0", 0), 0U) << err.str();
}

// Hostile lines among good ones: each is refused with a message that says what and where, and
// the lines after it still get their results.
TEST(JsonLines, HostileLinesAreRefusedAndTheRestRun) {
    // The deeply nested line is refused at the depth limit (8 levels, column 21) rather than
    // parsed. The repeated key is refused before the missing fields of that line are reported. The
    // 2,000,000-character name exceeds 1 MiB, and its byte count is given. Every other line still
    // gets its result.
    const std::string deep =
        "{\"STANDARD\": " + std::string(100000, '[') + "1" + std::string(100000, ']') + "}";
    const std::string twice = R"({"STANDARD": 1, "G1": 1.5, "G1": 99})";
    const std::string hugeName =
        with(liquidDuty(), "USER_NAME", std::string(2'000'000, 'A')).dump();
    const std::string input = liquidDuty().dump() + "\n" + deep + "\n" + twice + "\n" + hugeName +
                              "\n" + nonStandardDuty().dump() + "\n";
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(runBatch(input, OutputFormat::Json, out, err), ExitStatus::InvalidInput);
    const std::vector<json> results = resultLines(out.str());
    ASSERT_EQ(results.size(), 5U);
    EXPECT_TRUE(results[0]["ok"]);
    EXPECT_FALSE(results[1]["ok"]);
    EXPECT_FALSE(results[2]["ok"]);
    EXPECT_EQ(results[2]["error"]["field"], "G1");
    EXPECT_FALSE(results[3]["ok"]);
    EXPECT_TRUE(results[4]["ok"]);
    EXPECT_EQ(err.str(),
              "строка 2: Вложенность глубже 8 уровней массивов и объектов (строка 2, столбец 21): "
              "исходные данные — один объект с числами\n"
              "строка 3: Поле «G1» задано дважды: оба раза в строке 3\n"
              "строка 4: Текст длиннее 1 МиБ (" +
                  std::to_string(hugeName.size()) +
                  " байт): исходные данные — небольшой объект JSON\n");
}

// The places a message names count in the file, blank lines and a byte-order mark included,
// as an editor shows them.
TEST(JsonLines, PlacesCountInTheFile) {
    const std::string bom = "\xEF\xBB\xBF";
    const std::string input = bom + R"({"STANDARD": 1, "G1": 1.5,, "T1n": 90})" + "\n\n" +
                              liquidDuty().dump() + "\n" + R"({"G1": 1.5, "G1": 99})" + "\n";
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(runBatch(input, OutputFormat::Json, out, err), ExitStatus::InvalidInput);
    EXPECT_EQ(err.str(),
              "строка 1: Неверный JSON: ошибка разбора, строка 1, столбец 27, в тексте "
              "«{\"STANDARD\": 1, \"G1\": 1.5,, \"T1n\": 90}»\n"
              "строка 4: Поле «G1» задано дважды: оба раза в строке 4\n");
}

// A byte-order mark counts toward the limit of a case, as it counts in the size of a design
// case file the windows open.
TEST(BatchInput, ByteOrderMarkCountsTowardTheLimit) {
    const std::string bom = "\xEF\xBB\xBF";
    const std::string object = liquidDuty().dump();
    std::ostringstream out;
    std::ostringstream err;
    // The padded text is exactly kMaxCaseTextBytes long and passes; leading blanks are allowed.
    // Adding the three mark bytes gives 1048579, one limit plus 3, and is refused. The streams are
    // reused, but the first run writes nothing to standard error.
    const std::string padded = std::string(kMaxCaseTextBytes - object.size(), ' ') + object;
    EXPECT_EQ(runBatch(padded, OutputFormat::Json, out, err), ExitStatus::Ok) << err.str();
    EXPECT_EQ(runBatch(bom + padded, OutputFormat::Json, out, err), ExitStatus::InvalidInput);
    EXPECT_EQ(err.str(),
              "Текст длиннее 1 МиБ (1048579 байт): исходные данные — небольшой "
              "объект JSON\n");
}

// A byte-order mark before the first of several compact lines, or before one object indented over
// many lines, is skipped without any message.
TEST(JsonLines, ByteOrderMarkBeforeTheFirstLine) {
    const std::string bom = "\xEF\xBB\xBF";
    for (const std::string& input :
         {bom + liquidDuty().dump() + "\n" + nonStandardDuty().dump() + "\n",
          bom + liquidDuty().dump(2) + "\n"}) {
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(runBatch(input, OutputFormat::Json, out, err), ExitStatus::Ok) << err.str();
        EXPECT_EQ(err.str(), "");
    }
}

// The indented object is read as a single case: the printout has no "=== строка" header, and its
// layout does not change the report.
TEST(JsonLines, PrettyPrintedObjectIsOneCase) {
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(runBatch(liquidDuty().dump(2), OutputFormat::Printout, out, err), ExitStatus::Ok);
    EXPECT_EQ(out.str(), printoutWithLf(runCaseText(liquidDuty().dump()).report));
}

}  // namespace
}  // namespace hx::batch
