// Heat load, water flow and the counter-current logarithmic mean temperature difference.
#include <gtest/gtest.h>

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
            "equal ends 80->40 against 20->60", {80, 40, 20, 60}, FailureKind::DivisionByZero},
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
