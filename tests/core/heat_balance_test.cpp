// Heat load, water flow and the counter-current logarithmic mean temperature difference.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "core/calculation.h"
#include "core/numeric.h"
#include "test_support.h"

namespace hx {
namespace {

struct Temperatures {
    float T1n, T1k, T2n, T2k;  // [°C]
};

float meanDifference(const Temperatures& t) {
    DesignCase dc;
    dc.T1n = t.T1n;
    dc.T1k = t.T1k;
    dc.T2n = t.T2n;
    dc.T2k = t.T2k;
    return Calculation(dc).fDELTA_Tср();
}

TEST(HeatBalance, WorkedExample) {
    // 120 -> 40 °C against water 20 -> 50 °C, G1 = 2 kg/s, Cp1 = 2.5, water at 4.18:
    // Q = 80·5 = 400 kW, G2 = 400/(30·4.18), ends 70 K and 20 K.
    DesignCase dc;
    dc.STANDARD = 1;
    dc.MEDIUM = 1;
    dc.T1n = 120;
    dc.T1k = 40;
    dc.T2n = 20;
    dc.T2k = 50;
    dc.G1 = 2;
    dc.Cp1 = 2.5f;
    dc.CP_W = 4.18f;
    dc.TM1 = 80;
    dc.TM2 = 35;
    Calculation calc(dc);
    try {
        calc.run();  // the rest of the run needs more inputs; the balance comes first
    } catch (const CalculationError&) {
    }
    EXPECT_EQ(dc.Q, 400);
    EXPECT_NEAR(dc.G2, 3.18979, 5e-6);
    EXPECT_NEAR(dc.DT_MEAN, 39.9118, 5e-5);
}

TEST(HeatBalance, MeanDifferenceIsSymmetricInItsEnds) {
    EXPECT_NEAR(meanDifference({120, 40, 20, 50}), 39.9118, 5e-5);  // dA 70, dB 20
    EXPECT_NEAR(meanDifference({70, 120, 50, 50}), 39.9118, 5e-5);  // dA 20, dB 70
}

TEST(HeatBalance, EqualEndsGiveTheCommonDifference) {
    // 80 -> 40 °C against 20 -> 60 °C: 20 K at both ends, the limit of the logarithmic mean.
    EXPECT_EQ(meanDifference({80, 40, 20, 60}), 20.0f);
    EXPECT_EQ(meanDifference({80.5f, 40.25f, 20.25f, 60.5f}), 20.0f);
}

TEST(HeatBalance, EndsOneUlpApartKeepTheLogarithmicFormula) {
    // The water leaves one ulp below 60 °C, or the medium one ulp above 40 °C: one end is
    // 20.0000038 K (two ulps of 20 above it), and the formula gives the value between.
    for (const Temperatures& t : {Temperatures{80, 40, 20, std::nextafter(60.0f, 0.0f)},
                                  Temperatures{80, std::nextafter(40.0f, 50.0f), 20, 60}}) {
        const float dA = static_cast<float>(double{t.T1n} - t.T2k);
        const float dB = static_cast<float>(double{t.T1k} - t.T2n);
        ASSERT_NE(dA, dB);
        const auto formula =
            static_cast<float>((double{dA} - dB) / std::log(static_cast<double>(dA) / dB));
        EXPECT_EQ(meanDifference(t), formula);
        EXPECT_GT(meanDifference(t), 20.0f);
        EXPECT_LT(meanDifference(t), std::max(dA, dB));
    }
}

struct FailingEnds {
    const char* what;
    Temperatures t;
    FailureKind kind;
    friend void PrintTo(const FailingEnds& c, std::ostream* os) { *os << c.what; }
};

class MeanDifferenceFailure : public ::testing::TestWithParam<FailingEnds> {};

TEST_P(MeanDifferenceFailure, NamesTheFailure) {
    try {
        (void)meanDifference(GetParam().t);
        FAIL() << GetParam().what;
    } catch (const CalculationError& e) {
        EXPECT_EQ(e.kind(), GetParam().kind) << GetParam().what;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ends, MeanDifferenceFailure,
    ::testing::Values(
        FailingEnds{
            "water leaves at the medium's inlet", {80, 40, 20, 80}, FailureKind::InvalidLog},
        FailingEnds{
            "water leaves above the medium's inlet", {80, 40, 20, 90}, FailureKind::InvalidLog},
        FailingEnds{
            "medium leaves at the water's inlet", {80, 20, 20, 30}, FailureKind::InvalidLog},
        FailingEnds{"both ends crossed", {40, 30, 50, 60}, FailureKind::InvalidLog}),
    [](const ::testing::TestParamInfo<FailingEnds>& info) {
        return hx::testing::testNameOf(info.param.what);
    });

}  // namespace
}  // namespace hx
