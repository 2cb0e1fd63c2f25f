// Round numbers of a study: its points and its chart's scales on 1, 2, 2.5 and 5 times a power
// of ten, and the span a study starts with, where the case has a result.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "cases/case_file.h"
#include "report/number_text.h"
#include "study/round_scale.h"
#include "study/study_run.h"
#include "study/study_span.h"

namespace hx {
namespace {

DesignCase exampleCase(const char* name) {
    std::ifstream in(std::filesystem::path(EXAMPLES_DIR) / name, std::ios::binary);
    return readCase(nlohmann::json::parse(std::string(std::istreambuf_iterator<char>(in), {})));
}

std::vector<std::string> texts(const std::vector<float>& values) {
    std::vector<std::string> out;
    for (float v : values) {
        out.push_back(ShortestFixedText(v));
    }
    return out;
}

TEST(RoundStep, SmallestOfOneTwoTwoAndAHalfAndFiveThatIsLargeEnough) {
    struct Case {
        double span;
        int intervals;
        int mantissa, exponent, decimals;
    };
    for (const Case& c : {
             Case{80, 100, 10, -1, 0},    // 0.8 → 1
             Case{15.3, 100, 20, -2, 1},  // 0.153 → 0.2
             Case{20.4, 100, 25, -2, 2},  // 0.204 → 0.25
             Case{0.01, 100, 10, -5, 4},  // 1e-4 exactly: no step larger than needed
             Case{100, 4, 25, 0, 0},      // 25
             Case{3, 1, 50, -1, 0},       // 3 → 5
             Case{7, 1, 10, 0, 0},        // 7 → 10
             Case{445, 100, 50, -1, 0},   // 4.45 → 5
             Case{0.0035, 7, 50, -5, 4},  // 0.0005
         }) {
        SCOPED_TRACE(std::to_string(c.span) + " in " + std::to_string(c.intervals));
        const RoundStep step = roundStep(c.span, c.intervals);
        EXPECT_EQ(step.mantissa, c.mantissa);
        EXPECT_EQ(step.exponent, c.exponent);
        EXPECT_EQ(step.decimals(), c.decimals);
        EXPECT_LE(c.span / step.value(), c.intervals * (1 + 1e-6));
    }
}

// The points of a study stand on round values, as a person writes them; a range asked for
// that does not begin or end on one is studied to its ends all the same.
TEST(RoundStudyValues, MultiplesOfARoundStepWithTheEndsAskedFor) {
    const std::vector<float> t2k = roundStudyValues(20, 40, 101);
    ASSERT_EQ(t2k.size(), 101U);
    EXPECT_EQ(ShortestFixedText(t2k[1]), "20.2");
    EXPECT_EQ(ShortestFixedText(t2k[41]), "28.2");
    EXPECT_EQ(t2k.back(), 40.0F);

    EXPECT_EQ(texts(roundStudyValues(20.3F, 21.7F, 7)),
              (std::vector<std::string>{"20.3", "20.5", "20.75", "21", "21.25", "21.5", "21.7"}));
    EXPECT_EQ(texts(roundStudyValues(40, 20, 5)),
              (std::vector<std::string>{"40", "35", "30", "25", "20"}));
    // Small values: no exponent, no digits past the step's.
    const std::vector<float> fouling = roundStudyValues(0, 0.001F, 101);
    ASSERT_EQ(fouling.size(), 101U);
    EXPECT_EQ(ShortestFixedText(fouling[3]), "0.00003");
    EXPECT_EQ(ShortestFixedText(fouling[50]), "0.0005");
    for (float v : fouling) {
        EXPECT_LE(ShortestFixedText(v).size(), 7U) << v;
    }
    EXPECT_EQ(roundStudyValues(3, 5, 1), std::vector<float>{3});
    EXPECT_EQ(roundStudyValues(3, 3, 10), std::vector<float>{3});
}

TEST(RoundInward, EndsMoveInToMultiplesOfTheStepThatHolds) {
    const RoundSpan t2k = roundInward(23.71F, 38.23F, 101);  // step 0.2
    EXPECT_EQ(t2k.from, 23.8F);
    EXPECT_EQ(t2k.to, 38.2F);
    // 20.1 calls for 0.25; the ends on 0.25 and 20 span only 19.75, which calls for 0.2: the
    // ends move on to multiples of 0.2.
    const RoundSpan narrowed = roundInward(0.1F, 20.2F, 101);
    EXPECT_EQ(narrowed.from, 0.4F);
    EXPECT_EQ(narrowed.to, 20.0F);
    // No two multiples between the ends: as they are.
    const RoundSpan tiny = roundInward(1.01F, 1.02F, 2);
    EXPECT_EQ(tiny.from, 1.01F);
    EXPECT_EQ(tiny.to, 1.02F);
}

TEST(RoundAxisScale, RoundEndsAndTicksAndSizesFromZero) {
    struct Case {
        double low, high;
        int intervals;
        bool fromZero;
        double bottom, top, step;
    };
    for (const Case& c : {
             Case{3.2, 17.9, 6, false, 0, 20, 5},
             Case{12.1, 13.4, 6, false, 12, 13.5, 0.25},
             Case{12.1, 13.4, 6, true, 0, 15, 2.5},   // a size: from zero
             Case{-0.3, 0.8, 5, true, -0.5, 1, 0.5},  // a negative value keeps its place
             Case{5, 5, 5, false, 4.6, 5.4, 0.2},     // one value: room on either side
             Case{0, 0, 5, true, 0, 1, 0.2},
             Case{1.4e-4, 9.7e-4, 5, false, 0, 0.001, 0.0002},
         }) {
        SCOPED_TRACE(std::to_string(c.low) + " .. " + std::to_string(c.high));
        const AxisScale scale = roundAxisScale(c.low, c.high, c.intervals, c.fromZero);
        EXPECT_DOUBLE_EQ(scale.low, c.bottom);
        EXPECT_DOUBLE_EQ(scale.high, c.top);
        EXPECT_DOUBLE_EQ(scale.step.value(), c.step);
        EXPECT_LE(scale.low, c.low);
        EXPECT_GE(scale.high, c.high);
    }
}

// The span a study starts with: where the case has a result around its calculated value, on
// round values, inside the row's range; one step further, either way, there is none.
TEST(StudySpan, WhereTheCaseHasAResultOnRoundValues) {
    struct Case {
        const char* example;
        StudyParameter parameter;
    };
    for (const Case& c : {
             Case{"standard-liquid.json", StudyParameter::T2k},
             Case{"standard-liquid.json", StudyParameter::G1},
             Case{"standard-liquid.json", StudyParameter::T1k},
             Case{"standard-gas.json", StudyParameter::DELTAP1},
             Case{"nonstandard-accepted.json", StudyParameter::L},
         }) {
        SCOPED_TRACE(std::string(c.example) + " " + std::string(studyParameterKey(c.parameter)));
        const DesignCase dc = exampleCase(c.example);
        const StudyRange range = studyParameterRange(c.parameter, dc);
        const float calculated = studyParameterValue(dc, c.parameter);
        const RoundSpan span = defaultStudySpan(dc, c.parameter, 6, kDefaultStudyPoints);
        EXPECT_LT(span.from, span.to);
        EXPECT_LE(span.from, calculated);
        EXPECT_GE(span.to, calculated);
        EXPECT_TRUE(range.admits(span.from)) << span.from;
        EXPECT_TRUE(range.admits(span.to)) << span.to;

        StudySettings s;
        s.parameter = c.parameter;
        s.from = span.from;
        s.to = span.to;
        s.roundValues = true;
        const StudyRun study = runStudy(dc, s);
        ASSERT_GE(study.points.size(), 40U);
        ASSERT_LE(study.points.size(), std::size_t{kDefaultStudyPoints});
        const RoundStep step = roundStep(double{span.to} - span.from, kDefaultStudyPoints - 1);
        for (const StudyPoint& p : study.points) {
            EXPECT_EQ(p.outcome, PointOutcome::Recommended) << p.value;
            // On a multiple of the step, written with no more digits than the step's.
            const double k = p.value / step.value();
            EXPECT_NEAR(k, std::round(k), 1e-4) << p.value;
            const std::string text = ShortestFixedText(p.value);
            const std::size_t point = text.find('.');
            EXPECT_LE(point == std::string::npos ? 0 : text.size() - point - 1,
                      static_cast<std::size_t>(step.decimals()))
                << text;
        }
        // A step beyond either end, within the row, the case has no result.
        const CaseInputs base = caseInputsOf(dc);
        for (const auto& [beyond, bound] : {std::pair{span.from - step.value(), range.lower},
                                            std::pair{span.to + step.value(), range.upper}}) {
            const auto value = static_cast<float>(beyond);
            // Where the span reaches the row's bound, beyond it there is nothing to try.
            if (range.admits(value) && std::fabs(beyond - bound) > step.value() / 2) {
                EXPECT_NE(studyPoint(value, runStudyPoint(base, c.parameter, value), 6).outcome,
                          PointOutcome::Recommended)
                    << value;
            }
        }
    }
}

}  // namespace
}  // namespace hx
