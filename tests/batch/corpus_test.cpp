// The regression corpus: a few hundred generated design cases (corpus/cases.jsonl) with the
// results the batch tool gave for them when they were frozen (corpus/expected.jsonl, made by
// corpus/make_corpus.py). The tool of today must give the same answer to every case: the same
// members in the same order, every number the same value (a single may be written with fewer
// digits, never with another value), every text - the report pieces, the screen, the messages -
// byte for byte, the same errors and warnings, and the same exit status.
#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "batch/batch_texts.h"
#include "batch/batch_tool.h"
#include "tool_run.h"

namespace hx::batch {
namespace {

namespace fs = std::filesystem;
using nlohmann::ordered_json;
using testing::readFile;
using testing::runTool;

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

/// One frozen answer: the exit status and standard error of the case run by itself, and its
/// JSON object.
struct Expected {
    int status = 0;
    std::string err;
    ordered_json result;
};

std::vector<Expected> expectedAnswers() {
    std::vector<Expected> answers;
    for (const std::string& line : linesOf(readFile(fs::path(CORPUS_DIR) / "expected.jsonl"))) {
        const ordered_json j = ordered_json::parse(line);
        answers.push_back(
            {j.at("status").get<int>(), j.at("stderr").get<std::string>(), j.at("result")});
    }
    return answers;
}

/// Members of `fields` added after the corpus was frozen: the design margins and the results
/// they bring. An answer frozen before them does not hold them; every other member must stand
/// as it was, in its order. An answer frozen since holds them, and they are compared as the rest.
const std::vector<std::string> kFieldsAddedSinceFrozen = {"RF1",      "RF2",   "LAMBDA_WALL",
                                                          "KT_CLEAN", "T_ST1", "T_ST2"};

/// Where `actual` differs from `expected`, as "path: what", or empty when they agree. Numbers
/// agree when both are the same whole number or read back to the same single.
std::string difference(const ordered_json& expected, const ordered_json& actual,
                       const std::string& path) {
    if (expected.is_number() && actual.is_number()) {
        const bool bothWhole = expected.is_number_integer() && actual.is_number_integer();
        const bool same = bothWhole ? expected.get<long long>() == actual.get<long long>()
                                    : static_cast<float>(expected.get<double>()) ==
                                          static_cast<float>(actual.get<double>());
        return same ? "" : path + ": " + expected.dump() + " became " + actual.dump();
    }
    if (expected.type() != actual.type()) {
        return path + ": " + expected.dump() + " became " + actual.dump();
    }
    if (expected.is_object()) {
        std::vector<std::string> expectedKeys, actualKeys;
        for (const auto& [key, value] : expected.items()) {
            expectedKeys.push_back(key);
        }
        for (const auto& [key, value] : actual.items()) {
            const bool addedSince =
                path == "result.fields" && !expected.contains(key) &&
                std::find(kFieldsAddedSinceFrozen.begin(), kFieldsAddedSinceFrozen.end(), key) !=
                    kFieldsAddedSinceFrozen.end();
            if (!addedSince) {
                actualKeys.push_back(key);
            }
        }
        if (expectedKeys != actualKeys) {
            return path + ": the members or their order changed";
        }
        for (const std::string& key : expectedKeys) {
            const std::string d = difference(expected[key], actual[key], path + "." + key);
            if (!d.empty()) {
                return d;
            }
        }
        return "";
    }
    if (expected.is_array()) {
        if (expected.size() != actual.size()) {
            return path + ": " + std::to_string(expected.size()) + " entries became " +
                   std::to_string(actual.size());
        }
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const std::string d =
                difference(expected[i], actual[i], path + "[" + std::to_string(i) + "]");
            if (!d.empty()) {
                return d;
            }
        }
        return "";
    }
    // Texts byte for byte; true, false and null.
    return expected == actual ? "" : path + ": " + expected.dump() + " became " + actual.dump();
}

/// A frozen answer's text as its case gives it on line `line` of a JSON Lines run: the places
/// its messages name count in the file, where the case's own line 1 is line `line`.
std::string onLine(std::string text, std::size_t line) {
    const std::string own = "строка 1, ";
    const std::string there = "строка " + std::to_string(line) + ", ";
    for (auto at = text.find(own); at != std::string::npos;
         at = text.find(own, at + there.size())) {
        text.replace(at, own.size(), there);
    }
    return text;
}

class Corpus : public ::testing::Test {
  protected:
    const std::string casesPath = (fs::path(CORPUS_DIR) / "cases.jsonl").string();
    const std::vector<std::string> cases = linesOf(readFile(casesPath));
    const std::vector<Expected> expected = expectedAnswers();
};

TEST_F(Corpus, HoldsEveryKindOfAnswer) {
    ASSERT_EQ(cases.size(), expected.size());
    int ok = 0, refused = 0, failed = 0, warned = 0, pairFailed = 0, noPair = 0;
    for (const Expected& e : expected) {
        ok += e.status == 0;
        refused += e.status == 2;
        failed += e.status == 3;
        warned += e.status == 0 && !e.result.at("warnings").empty();
        if (e.status == 0) {
            noPair += !e.result.at("fields").at("accepted").get<bool>();
            for (const auto& v : e.result.at("variants")) {
                const auto& by = v.at("rejected_by");
                if (by.is_string() && by != "velocity" && by != "pressure_drop") {
                    ++pairFailed;
                    break;
                }
            }
        }
    }
    EXPECT_GE(cases.size(), 300U);
    EXPECT_GT(ok, 100);
    EXPECT_GT(refused, 50);
    // The failures a run still ends with: the user's own exchanger, and what follows the
    // screening. A catalogue pair that cannot be computed is rejected instead (below).
    EXPECT_GT(failed, 5);
    EXPECT_GT(warned, 10);
    EXPECT_GE(pairFailed, 8);
    EXPECT_GT(noPair, 50);
}

TEST_F(Corpus, TheToolGivesTheFrozenAnswers) {
    ASSERT_EQ(cases.size(), expected.size());
    const testing::ToolRun run = runTool("--json '" + casesPath + "'");

    const std::vector<std::string> results = linesOf(run.out);
    ASSERT_EQ(results.size(), expected.size());
    std::string errors;
    int worst = 0;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        ordered_json answer = expected[i].result;
        if (answer.contains("error")) {
            answer["error"]["message"] =
                onLine(answer["error"]["message"].get<std::string>(), i + 1);
        }
        const std::string d = difference(answer, ordered_json::parse(results[i]), "result");
        EXPECT_EQ(d, "") << "line " << i + 1 << ": " << cases[i];
        if (!expected[i].err.empty()) {
            errors += std::string(batch_text::kLinePrefix) + std::to_string(i + 1) +
                      std::string(batch_text::kLineSeparator) + onLine(expected[i].err, i + 1);
        }
        worst = std::max(worst, expected[i].status);
    }
    // Every case's error, on its line, in the order of the cases; the worst status of all.
    EXPECT_EQ(run.err, errors);
    EXPECT_EQ(run.status, worst);
}

TEST_F(Corpus, EachCaseByItselfHasItsStatusAndError) {
    ASSERT_EQ(cases.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        std::ostringstream out;
        std::ostringstream err;
        const ExitStatus status = runBatch(cases[i], OutputFormat::Json, out, err);
        EXPECT_EQ(static_cast<int>(status), expected[i].status) << "line " << i + 1;
        EXPECT_EQ(err.str(), expected[i].err) << "line " << i + 1;
        EXPECT_EQ(difference(expected[i].result, ordered_json::parse(out.str()), "result"), "")
            << "line " << i + 1;
    }
}

}  // namespace
}  // namespace hx::batch
