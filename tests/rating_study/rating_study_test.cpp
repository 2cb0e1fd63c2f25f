// Studies of a rating: each point is the rating of the exchanger at that one value, a failed
// point keeps its message, and the parameters keep the ranges their inputs allow.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rating/rate_exchanger.h"
#include "rating_study/rating_parameter.h"
#include "rating_study/rating_study.h"
#include "rating_study/rating_study_table.h"
#include "study/study_parameter.h"
#include "tests/rating/rating_cases.h"

namespace hx {
namespace {

/// Every number of a rated state, in one list to compare bit for bit.
std::vector<float> numbersOf(const RatingResult& r) {
    std::vector<float> x{r.T1k,
                         r.T2k,
                         r.G2,
                         r.Q,
                         r.DT_MEAN,
                         r.EPSILON,
                         r.NTU,
                         r.KT,
                         r.KT_CLEAN,
                         r.ALFA1,
                         r.ALFA2,
                         r.RE1,
                         r.RE2,
                         r.W1,
                         r.W2,
                         r.T_ST1,
                         r.T_ST2,
                         r.DP1,
                         r.DP2,
                         r.F,
                         r.L_REQ,
                         r.TM1,
                         r.TM2,
                         r.properties.Cp1,
                         r.properties.MU1,
                         r.properties.RO};
    if (r.required) {
        x.insert(x.end(), {r.required->T2k, r.required->F_REQ, r.required->reserve,
                           r.required->foulingAvailable});
    }
    return x;
}

struct PointCase {
    RatingParameter parameter;
    float from, to;
};

// Each point of a study is the single rating of the inputs with that one value changed: the
// same numbers to the last bit, the same warnings. The oil cooler with a required outlet, so
// that the reserve is studied too.
TEST(RatingStudy, EachPointIsTheSingleRatingAtItsValue) {
    RatingInputs in = oilCooler();
    in.requiredT1k = 60;
    in.drops = AllowedDrops{1, 1};
    const PointCase cases[] = {
        {RatingParameter::G2, 1, 5},        {RatingParameter::T2n, 10, 30},
        {RatingParameter::G1, 0.5f, 2},     {RatingParameter::T1n, 80, 120},
        {RatingParameter::N, 2, 10},        {RatingParameter::L, 3, 9},
        {RatingParameter::RF1, 0, 0.0005f}, {RatingParameter::RF2, 0.0001f, 0.0004f},
    };
    for (const PointCase& c : cases) {
        const std::string key(ratingParameterKey(c.parameter));
        const RatingStudyRun study = runRatingStudy(in, {c.parameter, c.from, c.to, 3});
        ASSERT_TRUE(study.complete) << key;
        ASSERT_EQ(study.points.size(), 3u) << key;
        for (const RatingStudyPoint& p : study.points) {
            RatingInputs single = in;
            setRatingParameter(single, c.parameter, p.value);
            EXPECT_EQ(ratingParameterValue(single, c.parameter), p.value) << key;
            const RatingOutcome alone = rateExchanger(single);
            ASSERT_TRUE(alone.ok()) << key << " = " << p.value << ": " << alone.failure->message;
            ASSERT_TRUE(p.ok()) << key << " = " << p.value;
            EXPECT_EQ(numbersOf(*p.result), numbersOf(alone.result)) << key << " = " << p.value;
            ASSERT_EQ(p.warnings.size(), alone.warnings.size()) << key;
            for (std::size_t k = 0; k < p.warnings.size(); ++k) {
                EXPECT_EQ(p.warnings[k].message, alone.warnings[k].message) << key;
            }
        }
    }
}

// A point the rating refuses (the water entering warmer than the medium) keeps the rating's
// message and the study goes on to the points after it; its table row says why.
TEST(RatingStudy, AFailedPointKeepsItsMessageAndTheStudyGoesOn) {
    const RatingInputs in = oilCooler();  // T1n = 90
    const RatingStudyRun study = runRatingStudy(in, {RatingParameter::T2n, 95, 15, 3});
    ASSERT_TRUE(study.complete);
    ASSERT_EQ(study.points.size(), 3u);
    RatingInputs at95 = in;
    at95.T2n = 95;
    const RatingOutcome refused = rateExchanger(at95);
    ASSERT_FALSE(refused.ok());
    EXPECT_FALSE(study.points[0].ok());
    EXPECT_EQ(study.points[0].failure.message, refused.failure->message);
    EXPECT_TRUE(study.points[1].ok());
    EXPECT_TRUE(study.points[2].ok());

    const ExportTable table = ratingStudyTable(study.points, RatingParameter::T2n, false);
    ASSERT_EQ(table.rows.size(), 3u);
    EXPECT_EQ(table.headings.front(), "T2н, гр.Цельс.");
    EXPECT_EQ(table.rows[0].back().text, refused.failure->message);
    EXPECT_FALSE(table.rows[0][1].number);  // no T1k where the rating failed
    EXPECT_EQ(table.rows[1][1].number, spreadsheetNumber(study.points[1].result->T1k));
}

// More cooling water leaves the medium colder and heats the water less, and the duty grows.
TEST(RatingStudy, MoreWaterCoolsTheMediumFurther) {
    const RatingStudyRun study = runRatingStudy(oilCooler(), {RatingParameter::G2, 1, 5, 41});
    ASSERT_TRUE(study.complete);
    for (std::size_t k = 1; k < study.points.size(); ++k) {
        const RatingStudyPoint& a = study.points[k - 1];
        const RatingStudyPoint& b = study.points[k];
        ASSERT_TRUE(a.ok() && b.ok()) << "G2 = " << b.value;
        EXPECT_LT(b.result->T1k, a.result->T1k) << "G2 = " << b.value;
        EXPECT_LT(b.result->T2k, a.result->T2k) << "G2 = " << b.value;
        EXPECT_GT(b.result->Q, a.result->Q) << "G2 = " << b.value;
    }
}

// The values typed for the medium belong to the two inlets: a study of either inlet is refused
// at every point rather than extrapolating them; the other parameters are studied.
TEST(RatingStudy, AnInletOfTheOwnMediumIsNotStudied) {
    const RatingInputs own = ownLiquid();
    for (RatingParameter p : {RatingParameter::T1n, RatingParameter::T2n}) {
        ASSERT_TRUE(ratingStudyRefusal(own, p));
        EXPECT_NE(ratingStudyRefusal(own, p)->find(ratingParameterLabel(p)), std::string::npos);
        const RatingStudyRun study = runRatingStudy(own, {p, 40, 50, 2});
        ASSERT_EQ(study.points.size(), 2u);
        for (const RatingStudyPoint& point : study.points) {
            EXPECT_FALSE(point.ok());
            EXPECT_EQ(point.failure.message, *ratingStudyRefusal(own, p));
            EXPECT_EQ(point.failure.field, ratingParameterKey(p));
        }
    }
    EXPECT_FALSE(ratingStudyRefusal(own, RatingParameter::G2));
    EXPECT_FALSE(ratingStudyRefusal(oilCooler(), RatingParameter::T1n));
    EXPECT_TRUE(runRatingStudy(own, {RatingParameter::G2, 2, 3, 2}).points.back().ok());
}

struct RangeCase {
    RatingParameter parameter;
    float lower, upper;
    bool lowerIncluded, upperIncluded;
};

// The inputs the design has too keep its keys, labels, units and ranges; the water's flow and
// the sections take the rating's own: G2 up to 100 kg/s, N from 1 to 1000, both included.
TEST(RatingStudy, ParametersAndTheirRanges) {
    const RangeCase cases[] = {
        {RatingParameter::G2, 0, 100, false, true},
        {RatingParameter::T2n, 0, 100, false, false},
        {RatingParameter::G1, 0, 100, false, false},
        {RatingParameter::T1n, 30, 1000, false, false},
        {RatingParameter::N, 1, 1000, true, true},
        {RatingParameter::L, 0.1f, 30, false, false},
        {RatingParameter::RF1, 0, 0.01f, true, false},
        {RatingParameter::RF2, 0, 0.01f, true, false},
    };
    for (const RangeCase& c : cases) {
        const std::string key(ratingParameterKey(c.parameter));
        const StudyRange r = ratingParameterRange(c.parameter, Medium::Liquid);
        EXPECT_EQ(r.lower, c.lower) << key;
        EXPECT_EQ(r.upper, c.upper) << key;
        EXPECT_EQ(r.admits(c.lower), c.lowerIncluded) << key;
        EXPECT_EQ(r.admits(c.upper), c.upperIncluded) << key;
        EXPECT_EQ(ratingParameterOfKey(key), c.parameter);
        if (const std::optional<StudyParameter> d = designParameterOf(c.parameter)) {
            EXPECT_EQ(ratingParameterLabel(c.parameter), studyParameterLabel(*d)) << key;
            EXPECT_EQ(ratingParameterUnit(c.parameter), studyParameterUnit(*d)) << key;
        }
    }
    EXPECT_EQ(ratingParameterKeyList(), "G2, T2n, G1, T1n, N, L, RF1, RF2");
    EXPECT_EQ(ratingParameterLabel(RatingParameter::T1n), "T1н");
    EXPECT_FALSE(ratingParameterOfKey("T2k"));

    // The ends of a study are taken inside where the input refuses them; N's points are whole.
    const RatingInputs in = oilCooler();
    EXPECT_EQ(ratingStudyPointValues(in, {RatingParameter::G2, 0, 100, 2}),
              (std::vector<float>{std::nextafter(0.0f, 1.0f), 100}));
    EXPECT_EQ(ratingStudyPointValues(in, {RatingParameter::N, 1, 4, 3}),
              (std::vector<float>{1, 3, 4}));
}

// The progress hears from the study every 64 points and may stop it there.
TEST(RatingStudy, ProgressMayStopTheStudy) {
    std::vector<int> heard;
    const RatingStudyRun study =
        runRatingStudy(oilCooler(), {RatingParameter::RF1, 0, 0.001f, 200}, [&](int done) {
            heard.push_back(done);
            return done < 128;
        });
    EXPECT_FALSE(study.complete);
    EXPECT_EQ(study.points.size(), 128u);
    EXPECT_EQ(heard, (std::vector<int>{64, 128}));
}

}  // namespace
}  // namespace hx
