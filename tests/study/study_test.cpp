// Trade-off studies: each point against a single run of the batch tool at the same value, the
// bands where the recommended pair changes, the gaps with their reasons, and the ranges.
#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "batch/case_runner.h"
#include "cases/case_file.h"
#include "report/number_text.h"
#include "study/study_bands.h"
#include "study/study_labels.h"
#include "study/study_point.h"
#include "study/study_run.h"
#include "study/study_table.h"
#include "tests/study/single_run.h"
#include "tests/tables/workbook_read_back.h"

namespace hx {
namespace {

using nlohmann::json;
using testing::exampleCase;
using testing::exampleObject;
using testing::expectAsSingleRun;
using testing::settings;
using testing::singleRun;

// --- Every point is a run of the batch tool ---

// The water's outlet temperature over the whole range its row admits on the standard example
// (20 < T2k < 100 °C): no pair at the low end, where the water flow is huge, several changes
// of pair, and no exchange at all from T1n = 90 °C on.
TEST(StudyPoints, T2kOfTheStandardExampleAgreesBitForBitWithSingleBatchRuns) {
    const json object = exampleObject("standard-liquid.json");
    const StudyRun study = runStudy(readCase(object), settings(StudyParameter::T2k, 20, 100, 101));
    ASSERT_TRUE(study.complete);
    ASSERT_EQ(study.points.size(), 101u);
    for (std::size_t i : {0, 1, 3, 19, 37, 50, 74, 87, 88, 100}) {
        SCOPED_TRACE("point " + std::to_string(i));
        const StudyPoint& point = study.points[i];
        expectAsSingleRun(point, singleRun(object, StudyParameter::T2k, point.value));
    }
    EXPECT_EQ(study.points[19].value, 35.2f);
    EXPECT_EQ(study.points[88].outcome, PointOutcome::Failed);
}

// The same for a row whose change moves the ranges of later rows (T2n bounds T1k and T2k), for
// the medium's flow, for the length of the user's own sections and for the design margins.
TEST(StudyPoints, OtherParametersAgreeWithSingleBatchRuns) {
    struct Case {
        const char* example;
        StudyParameter parameter;
        float from, to;
    };
    for (const Case& c : {Case{"standard-liquid.json", StudyParameter::T2n, 0, 100},
                          Case{"standard-gas.json", StudyParameter::G1, 0.05f, 2},
                          Case{"standard-liquid.json", StudyParameter::DELTAP2, 0, 0.2f},
                          Case{"nonstandard-accepted.json", StudyParameter::L, 0.1f, 30},
                          Case{"standard-liquid.json", StudyParameter::RF1, 0, 0.01f},
                          Case{"standard-gas.json", StudyParameter::RF2, 0, 0.002f},
                          Case{"standard-liquid.json", StudyParameter::LAMBDA_WALL, 5, 450},
                          Case{"standard-fouled-copper.json", StudyParameter::T2k, 20, 100},
                          Case{"standard-hot-gas.json", StudyParameter::T2k, 15, 100}}) {
        SCOPED_TRACE(std::string(c.example) + " " + std::string(studyParameterKey(c.parameter)));
        const json object = exampleObject(c.example);
        const StudyRun study = runStudy(readCase(object), settings(c.parameter, c.from, c.to, 41));
        for (const StudyPoint& point : study.points) {
            expectAsSingleRun(point, singleRun(object, c.parameter, point.value));
        }
    }
}

// --- Bands of the recommended pair ---

// The medium's flow from 0 to 12 kg/s on the standard example: the larger the flow, the larger
// the pair the velocity limits leave. Each band is a stretch of one pair, and at each border the
// single runs on either side recommend different pairs.
TEST(StudyBands, FollowTheChangesOfTheRecommendedPair) {
    const json object = exampleObject("standard-liquid.json");
    const StudyRun study = runStudy(readCase(object), settings(StudyParameter::G1, 0, 12, 121));
    const std::vector<StudyBand> bands = studyBands(study.points, true);
    ASSERT_GE(bands.size(), 4u);
    EXPECT_EQ(bands.front().first, 0u);
    EXPECT_EQ(bands.back().last, study.points.size() - 1);
    for (std::size_t b = 0; b < bands.size(); ++b) {
        SCOPED_TRACE("band " + bands[b].label);
        if (b > 0) {
            EXPECT_EQ(bands[b].first, bands[b - 1].last + 1);
        }
        if (bands[b].outcome != PointOutcome::Recommended) {
            continue;
        }
        const std::int16_t pair = study.points[bands[b].first].pair;
        for (std::size_t i = bands[b].first; i <= bands[b].last; ++i) {
            EXPECT_EQ(study.points[i].pair, pair);
        }
        // The single runs at the band's ends recommend its pair, those just outside another.
        for (std::size_t i : {bands[b].first, bands[b].last}) {
            EXPECT_EQ(
                singleRun(object, StudyParameter::G1, study.points[i].value).record.VARIANT_IDX,
                pair);
        }
        if (bands[b].first > 0) {
            EXPECT_NE(singleRun(object, StudyParameter::G1, study.points[bands[b].first - 1].value)
                          .record.VARIANT_IDX,
                      pair);
        }
        if (b > 0 && bands[b - 1].outcome == PointOutcome::Recommended) {
            EXPECT_GT(pair, study.points[bands[b - 1].last].pair) << "a larger flow, a larger pair";
        }
    }
}

// The label names the pair by its number and its tubes as the catalogue lists them.
TEST(StudyBands, NameThePairByNumberAndTubes) {
    const StudyRun study =
        runStudy(exampleCase("standard-liquid.json"), settings(StudyParameter::T2k, 35, 35, 1));
    ASSERT_EQ(study.points.size(), 1u);
    EXPECT_EQ(bandLabel(study.points[0], true), "№ 8: 57×4 / 89×5");
    EXPECT_EQ(pointVerdict(study.points[0], true), "рекомендуется");

    const StudyRun own =
        runStudy(exampleCase("nonstandard-accepted.json"), settings(StudyParameter::L, 6, 6, 1));
    EXPECT_EQ(bandLabel(own.points[0], false), "57×3.5 / 89×4");
    EXPECT_EQ(pointVerdict(own.points[0], false), "подходит");
    // 13 sections of 6 m, as the report of the example says.
    EXPECT_EQ(*own.points[0].result(StudyQuantity::NSEC), 13.0f);
}

// --- Gaps and their reasons ---

// Beyond about 12 kg/s no standard pair keeps both streams within their velocity limits and
// half their allowed drops: the pair's results stop, the water flow and the mean difference,
// which no pair changes, go on, and the band says what rejected the pairs.
TEST(StudyGaps, WithoutAnAcceptedPairTheBandNamesWhatRejectedThePairs) {
    const StudyRun study =
        runStudy(exampleCase("standard-liquid.json"), settings(StudyParameter::G1, 10, 100, 91));
    const std::vector<StudyBand> bands = studyBands(study.points, true);
    ASSERT_GE(bands.size(), 2u);
    EXPECT_EQ(bands.front().outcome, PointOutcome::Recommended);
    EXPECT_EQ(bands.back().outcome, PointOutcome::NoPair);
    EXPECT_EQ(bands.back().label, "нет пары: скорость");
    const StudyPoint& last = study.points.back();
    EXPECT_EQ(last.tooFast, 17);
    EXPECT_EQ(pointVerdict(last, true), "нет пары: скорость (17)");
    for (StudyQuantity q : kAllStudyQuantities) {
        const bool pairless = q == StudyQuantity::G2 || q == StudyQuantity::DT_MEAN;
        EXPECT_EQ(last.result(q).has_value(), pairless) << studyQuantityName(q);
    }
    // Between them, pairs rejected for both reasons.
    bool both = false;
    for (const StudyBand& band : bands) {
        both = both || band.label == "нет пары: скорость, сопротивление";
    }
    EXPECT_TRUE(both);
}

// A pair that cannot be computed is rejected for that reason of its own.
TEST(StudyGaps, PairsThatCannotBeComputedAreCountedApart) {
    DesignCase dc = exampleCase("standard-liquid.json");
    dc.VARIANT_IDX = 17;
    dc.OK_VAR(17) = kFalse;
    std::vector<VariantOutcome> trace(3);
    trace[0].rejectedBy = Rejection::Velocity;
    trace[1].rejectedBy = Rejection::Failure;
    trace[2].rejectedBy = Rejection::Velocity;
    const StudyPoint p = finishedPoint(2, dc, trace, 6);
    EXPECT_EQ(p.outcome, PointOutcome::NoPair);
    EXPECT_EQ(p.tooFast, 2);
    EXPECT_EQ(p.notComputed, 1);
    EXPECT_EQ(pointVerdict(p, true), "нет пары: скорость (2), не рассчитываются (1)");
}

// Water leaving at or above the medium's inlet (T2k >= T1n = 90 °C) is refused before any pair
// is looked at: those points have no result at all, and their band says why.
TEST(StudyGaps, AFailedRunIsAGapWithItsCause) {
    const DesignCase dc = exampleCase("standard-liquid.json");
    const StudyRun study = runStudy(dc, settings(StudyParameter::T2k, 80, 100, 21));
    const std::vector<StudyBand> bands = studyBands(study.points, true);
    ASSERT_FALSE(bands.empty());
    const StudyBand& gap = bands.back();
    EXPECT_EQ(gap.outcome, PointOutcome::Failed);
    EXPECT_EQ(gap.label, "T2к не ниже T1н");
    EXPECT_EQ(study.points[gap.first].value, 90.0f);
    for (std::size_t i = gap.first; i <= gap.last; ++i) {
        const StudyPoint& p = study.points[i];
        EXPECT_EQ(p.failure.kindId(), "invalid_input");
        EXPECT_EQ(p.failure.causeId(), "temperature_cross");
        for (StudyQuantity q : kAllStudyQuantities) {
            EXPECT_FALSE(p.result(q));
        }
    }
    EXPECT_EQ(study.points[gap.first - 1].outcome, PointOutcome::Recommended);
}

// The water's inlet temperature above the medium's outlet (40 °C) leaves T1k outside the range
// its row admits: the row check refuses the point, as the batch tool refuses such a case.
TEST(StudyGaps, ALaterRowOutOfItsRangeIsAGapNamingIt) {
    const StudyRun study =
        runStudy(exampleCase("standard-liquid.json"), settings(StudyParameter::T2n, 30, 50, 3));
    ASSERT_EQ(study.points.size(), 3u);
    const StudyPoint& p = study.points[1];  // T2n = 40: T1k = 40 is not above it
    EXPECT_EQ(p.outcome, PointOutcome::Failed);
    EXPECT_EQ(p.failure.kindId(), "invalid_input");
    EXPECT_EQ(p.failure.field, "T1k");
    EXPECT_EQ(bandLabel(p, true), "T1к вне диапазона");
}

// --- The table ---

// One row per point: the parameter, the pair, every result in the report's digits with the
// single itself as the number behind it, and the verdict; a failed point has only its value and
// its reason. After the verdict, the medium's properties the point took at its TM2.
TEST(StudyTable, HoldsEveryPointWithItsNumbers) {
    const StudyRun study =
        runStudy(exampleCase("standard-liquid.json"), settings(StudyParameter::T2k, 35, 95, 2));
    const ExportTable table = studyTable(study.points, StudyParameter::T2k, true, 6.0f);
    EXPECT_EQ(table.name, "Исследование");
    EXPECT_EQ(table.headings,
              (std::vector<std::string>{
                  "T2к, гр.Цельс.", "№", "Внутр. труба, мм", "Наружн. труба, мм", "L_REQ, м",
                  "F_REQ, м2", "G2, кг/с", "KT, Вт/(м2*К)", "DP1, ат", "DP2, ат", "DT_MEAN, К",
                  "NSEC по 6 м, шт.", "Вывод", "TM2, гр.Цельс.", "Cp2, кДж/(кг*К)",
                  "MU2, сП(мПа*с)", "LAMBDA2, Вт/(м*К)", "Свойства среды"}));
    ASSERT_EQ(table.rows.size(), 2u);
    const std::vector<ExportCell>& row = table.rows[0];
    const StudyPoint& p = study.points[0];
    EXPECT_EQ(row[0].text, "35");
    EXPECT_EQ(row[0].number, 35.0);
    EXPECT_EQ(row[1].text, "8");
    EXPECT_EQ(row[2].text, "57×4");
    EXPECT_FALSE(row[2].number);
    EXPECT_EQ(row[3].text, "89×5");
    const float length = *p.result(StudyQuantity::L_REQ);
    EXPECT_EQ(row[static_cast<std::size_t>(StudyColumn::L_REQ)].text, FormatValue(length));
    EXPECT_EQ(row[static_cast<std::size_t>(StudyColumn::L_REQ)].number, spreadsheetNumber(length));
    EXPECT_EQ(row[static_cast<std::size_t>(StudyColumn::NSEC)].text,
              std::to_string(static_cast<int>(*p.result(StudyQuantity::NSEC))));
    const auto verdict = static_cast<std::size_t>(StudyColumn::Verdict);
    EXPECT_EQ(row[verdict].text, "рекомендуется");
    // The example's own TM2 and the values typed there.
    EXPECT_EQ(row[verdict + 1].text, "27.5");
    EXPECT_EQ(row[verdict + 2].text, FormatValue(1.95f));
    EXPECT_EQ(row[verdict + 3].number, spreadsheetNumber(2.2f));
    EXPECT_EQ(row.back().text, "");

    const std::vector<ExportCell>& failed = table.rows[1];
    EXPECT_EQ(failed[0].text, "95");
    for (std::size_t c = 1; c < verdict; ++c) {
        EXPECT_EQ(failed[c].text, "") << table.headings[c];
        EXPECT_FALSE(failed[c].number) << table.headings[c];
    }
    EXPECT_EQ(failed[verdict].text, "T2к не ниже T1н");
}

// The workbook read back as a spreadsheet reads it: each number the single's shortest digits
// (52.17933, not 52.17932891845703), the parameter's exactly as the table writes it.
TEST(StudyTable, WorkbookHoldsTheTablesDigits) {
    StudySettings s = settings(StudyParameter::T2k, 22, 42, 11);
    s.roundValues = true;
    const StudyRun study = runStudy(exampleCase("standard-liquid.json"), s);
    const ExportTable table = studyTable(study.points, StudyParameter::T2k, true, 6.0f);
    const json book = test::readBack(table);
    const json& rows = book["rows"];
    ASSERT_EQ(rows.size(), table.rows.size() + 1);
    int numbers = 0;
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const std::vector<ExportCell>& row = table.rows[r];
        EXPECT_EQ(rows[r + 1][0]["value"].get<double>(), std::stod(row[0].text)) << row[0].text;
        for (std::size_t c = 0; c < row.size(); ++c) {
            if (!row[c].number) {
                continue;
            }
            ASSERT_EQ(rows[r + 1][c]["type"], "n");
            const double read = rows[r + 1][c]["value"].get<double>();
            EXPECT_EQ(read, std::stod(ShortestText(static_cast<float>(read))))
                << table.headings[c] << " " << read;
            EXPECT_EQ(static_cast<float>(read), static_cast<float>(*row[c].number));
            ++numbers;
        }
    }
    EXPECT_GT(numbers, 50);
    EXPECT_EQ(rows[2][0]["value"], 24);
}

// --- Ranges and values ---

// By default a study runs over the whole range of its row, with the other values as they are;
// the row's bounds are the prompt's (for the temperatures, from the rows before them).
TEST(StudyRanges, DefaultRangeIsTheRowsRange) {
    struct Case {
        const char* example;
        StudyParameter parameter;
        float lower, upper;
        bool lowerIncluded = false;
    };
    for (const Case& c : {
             Case{"standard-liquid.json", StudyParameter::G1, 0, 100},
             Case{"standard-liquid.json", StudyParameter::T1n, 30, 1000},
             Case{"standard-liquid.json", StudyParameter::T1k, 20, 90},  // (T2n, T1n)
             Case{"standard-liquid.json", StudyParameter::T2n, 0, 100},
             Case{"standard-liquid.json", StudyParameter::T2k, 20, 100},  // (T2n, 100)
             Case{"standard-gas.json", StudyParameter::T1k, 20, 150},
             Case{"standard-liquid.json", StudyParameter::DELTAP1, 0, 10},
             Case{"standard-liquid.json", StudyParameter::DELTAP2, 0, 10},
             Case{"nonstandard-accepted.json", StudyParameter::L, 0.1f, 30},
             // The margins: a clean surface is a fouling of 0; the wall from 5 to 450 W/(m·K).
             Case{"standard-liquid.json", StudyParameter::RF1, 0, 0.01f, true},
             Case{"standard-liquid.json", StudyParameter::RF2, 0, 0.01f, true},
             Case{"standard-liquid.json", StudyParameter::LAMBDA_WALL, 5, 450},
         }) {
        SCOPED_TRACE(std::string(c.example) + " " + std::string(studyParameterKey(c.parameter)));
        const json object = exampleObject(c.example);
        const DesignCase dc = readCase(object);
        ASSERT_TRUE(isStudyParameterOf(c.parameter, dc));
        const StudyRange range = studyParameterRange(c.parameter, dc);
        EXPECT_EQ(range.lower, c.lower);
        EXPECT_EQ(range.upper, c.upper);
        EXPECT_EQ(range.lowerIncluded, c.lowerIncluded);
        // A study over the range begins and ends on the nearest values inside it: the batch tool
        // refuses the bounds themselves and takes those.
        const StudyRun study = runStudy(dc, settings(c.parameter, c.lower, c.upper, 2));
        ASSERT_EQ(study.points.size(), 2u);
        const float first = study.points.front().value;
        const float last = study.points.back().value;
        EXPECT_EQ(first, c.lowerIncluded
                             ? c.lower
                             : std::nextafter(c.lower, std::numeric_limits<float>::infinity()));
        EXPECT_EQ(last, std::nextafter(c.upper, 0.0f));
        for (float bound : {c.lower, c.upper}) {
            if (bound != first) {
                const batch::CaseOutcome run = singleRun(object, c.parameter, bound);
                ASSERT_TRUE(run.failure);
                EXPECT_EQ(run.failure->kindId(), "invalid_input");
            }
        }
        // The row takes the values inside (the calculation may still find them contradicting
        // another value: that failure has a cause).
        for (float inside : {first, last}) {
            const batch::CaseOutcome run = singleRun(object, c.parameter, inside);
            EXPECT_FALSE(run.failure && run.failure->field == studyParameterKey(c.parameter) &&
                         run.failure->cause == FailureCause::None)
                << (run.failure ? run.failure->message : "");
        }
    }
}

// The section length belongs to the user's own exchanger only.
TEST(StudyRanges, SectionLengthOnlyForTheUsersExchanger) {
    EXPECT_FALSE(isStudyParameterOf(StudyParameter::L, exampleCase("standard-liquid.json")));
    EXPECT_TRUE(isStudyParameterOf(StudyParameter::T2k, exampleCase("standard-liquid.json")));
    for (StudyParameter p : kStudyParameters) {
        EXPECT_EQ(studyParameterOfKey(studyParameterKey(p)), p);
    }
    EXPECT_FALSE(studyParameterOfKey("t2k"));
    EXPECT_FALSE(studyParameterOfKey("Cp1"));
}

TEST(StudyValues, EvenlySpacedWithBothEndsExact) {
    struct Case {
        float from, to;
        int count;
        std::vector<float> values;
    };
    for (const Case& c : {
             Case{0, 10, 11, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
             Case{10, 0, 3, {10, 5, 0}},  // downwards
             Case{5, 5, 1, {5}},
             Case{0.1f, 0.7f, 4, {0.1f, 0.3f, 0.5f, 0.7f}},
             Case{20, 100, 2, {20, 100}},
         }) {
        EXPECT_EQ(studyValues(c.from, c.to, c.count), c.values);
    }
    const std::vector<float> many = studyValues(20, 100, kMaxStudyPoints);
    ASSERT_EQ(many.size(), static_cast<std::size_t>(kMaxStudyPoints));
    EXPECT_EQ(many.back(), 100.0f);
    for (std::size_t i = 1; i < many.size(); ++i) {
        EXPECT_LT(many[i - 1], many[i]);
    }
}

// A large study can be stopped: it keeps the points done so far and says it is not complete.
TEST(StudyRuns, StopWhenTheProgressSaysSo) {
    std::vector<int> heard;
    const StudyRun study =
        runStudy(exampleCase("standard-liquid.json"), settings(StudyParameter::T2k, 21, 89, 1001),
                 [&heard](int done) {
                     heard.push_back(done);
                     return heard.size() < 3;
                 });
    EXPECT_FALSE(study.complete);
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(study.points.size(), static_cast<std::size_t>(heard.back()));
    EXPECT_LT(heard[0], heard[1]);
}

}  // namespace
}  // namespace hx
