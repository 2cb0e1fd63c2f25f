// The overall-coefficient iteration, pass by pass, on a turbulent and a laminar-annulus example
// (standard pair 5 geometry).
#include <gtest/gtest.h>

#include "core/calculation.h"
#include "core/numeric.h"
#include "test_support.h"

namespace hx {
namespace {

using hx::testing::FourFigures;

/// Design case of the turbulent example: oil-like medium, water at 25 °C.
void turbulentExample(DesignCase& dc, Calculation& calc) {
    calc.HEATEXCHANGER(5);
    dc.VARIANT_CUR = 5;
    calc.KAPPA = 0.70588f;
    dc.TM1 = 65;
    dc.TM2 = 25;
    dc.DT_MEAN = 38.049f;
    dc.Q = 157.5f;
    dc.Cp1 = 2.1f;
    dc.Cp2 = 2.0f;
    dc.MU1 = 1.2f;
    dc.MU2 = 2.5f;
    dc.LAMBDA1 = 0.14f;
    dc.LAMBDA2 = 0.145f;
    dc.MU_W = 0.901f;
    dc.LAMBDA_W = 0.6085f;
    dc.RE1 = 13720;
    dc.RE2 = 66637.5f;
    dc.PR(0) = 18;
    dc.PR(1) = 6.1819f;
    dc.LAMBDA_TR(0) = 0.028806f;
    dc.LAMBDA_TR(1) = 0.019608f;
    dc.L_REQ = 6;
}

void laminarExample(DesignCase& dc, Calculation& calc) {
    calc.HEATEXCHANGER(5);
    dc.VARIANT_CUR = 5;
    calc.KAPPA = 0.70588f;
    dc.TM1 = 60;
    dc.TM2 = 20;
    dc.DT_MEAN = 38.049f;
    dc.Q = 24;
    dc.Cp1 = 2.0f;
    dc.Cp2 = 1.9f;
    dc.MU1 = 30;
    dc.MU2 = 60;
    dc.LAMBDA1 = 0.13f;
    dc.LAMBDA2 = 0.135f;
    dc.MU_W = 1.0f;
    dc.LAMBDA_W = 0.599f;
    dc.RE1 = 109.76f;
    dc.RE2 = 18276;
    dc.PR(0) = 461.5f;
    dc.PR(1) = 6.978f;
    dc.LAMBDA_TR(1) = 0.026711f;
    dc.L_REQ = 6;
}

/// Runs KH with at most `passes` passes; true when it settled within them.
bool runPasses(DesignCase& dc, int passes, void (*example)(DesignCase&, Calculation&)) {
    Calculation calc(dc, passes);
    example(dc, calc);
    try {
        calc.KH(1);
        return true;
    } catch (const CalculationError& e) {
        EXPECT_EQ(e.kind(), FailureKind::NoConvergence);
        return false;
    }
}

struct PassRow {
    int pass;
    double KT, T_ST2, T_ST1, ALFA1, ALFA2, F_REQ, L_REQ;
    double alfa2Tolerance;  // pass 2's 5215 is 5215.5 from inputs printed rounded
};

class TurbulentPasses : public ::testing::TestWithParam<PassRow> {};

TEST_P(TurbulentPasses, MatchTheTable) {
    const PassRow& row = GetParam();
    DesignCase dc;
    EXPECT_EQ(runPasses(dc, row.pass, turbulentExample), row.pass == 3);
    EXPECT_TRUE(FourFigures(dc.KT, row.KT));
    EXPECT_TRUE(FourFigures(dc.T_ST2, row.T_ST2));
    EXPECT_TRUE(FourFigures(dc.T_ST1, row.T_ST1));
    EXPECT_TRUE(FourFigures(dc.ALFA1, row.ALFA1));
    EXPECT_NEAR(dc.ALFA2, row.ALFA2, row.alfa2Tolerance);
    EXPECT_TRUE(FourFigures(dc.F_REQ, row.F_REQ));
    EXPECT_TRUE(FourFigures(dc.L_REQ, row.L_REQ));
}

INSTANTIATE_TEST_SUITE_P(
    Example, TurbulentPasses,
    ::testing::Values(PassRow{1, 597.7, 30.40, 35.38, 722.2, 5235, 6.926, 45.93, 0.5},
                      PassRow{2, 545.7, 29.76, 34.30, 719.6, 5215, 7.586, 50.30, 0.6},
                      PassRow{3, 543.9, 29.76, 34.29, 719.6, 5216, 7.610, 50.47, 0.5}));

TEST(OverallCoefficient, TurbulentExampleEndsWithTheWallProperties) {
    DesignCase dc;
    ASSERT_TRUE(runPasses(dc, Calculation::kMaxPasses, turbulentExample));
    EXPECT_TRUE(FourFigures(dc.MU1_ST, 2.198));
    EXPECT_TRUE(FourFigures(dc.MU_W_ST, 0.8067));
    EXPECT_NEAR(dc.PR1_ST, 30.63, 0.006);  // 30.625 from inputs printed rounded
    EXPECT_TRUE(FourFigures(dc.PR2_ST, 5.448));
    // Both streams take their power-law coefficient.
    EXPECT_TRUE(FourFigures(dc.ALFA1, dc.NU1_ALT * 1000.0 * 0.14 / 20));
    EXPECT_TRUE(FourFigures(dc.ALFA2, dc.NU2_ALT * 1000.0 * 0.6085 / 40));
    // The area carries the load: Q·1000 = KT·F·ΔT to single precision.
    EXPECT_NEAR(dc.KT * dc.F_REQ * dc.DT_MEAN, dc.Q * 1000.0, 1e-5 * dc.Q * 1000.0);
}

/// The turbulent example with lube-oil fouling outside (1.76e-4 m²·K/W), cooling-water fouling
/// inside (3.52e-4 m²·K/W) and a copper wall (385 W/(m·K)).
void fouledCopperExample(DesignCase& dc, Calculation& calc) {
    turbulentExample(dc, calc);
    dc.RF1 = 1.76e-4f;
    dc.RF2 = 3.52e-4f;
    dc.LAMBDA_WALL = 385;
}

TEST(OverallCoefficient, FoulingOnBothSidesAndACopperWallByHand) {
    // Pass 1 from the first estimates a1 = 821.8 and a2 = 5053 (the margins do not touch them),
    // D1 = 48 mm, d = 40 mm:
    //   clean R = 1/821.8 + (0.024/385)·ln 1.2 + 48/(40·5053)
    //           = 1.216841e-3 + 1.13655e-5 + 2.374827e-4 = 1.4656892e-3  -> KT_CLEAN = 682.27
    //   R = clean + 1.76e-4 + 3.52e-4·48/40 = 2.0640892e-3                  -> KT = 484.48
    //   q = KT·ΔT = 484.48·38.049 = 18434 W/m² on the outer surface
    //   T_ST2 = 25 + q·48/(5053·40) = 25 + 4.3777 = 29.378 °C
    //   T_ST1 = T_ST2 + q·1.13655e-5 + q·(1.76e-4 + 4.224e-4)
    //         = 29.378 + 0.2095 + 11.031 = 40.618 °C
    DesignCase dc;
    EXPECT_FALSE(runPasses(dc, 1, fouledCopperExample));
    EXPECT_TRUE(FourFigures(dc.KT_CLEAN, 682.3));
    EXPECT_TRUE(FourFigures(dc.KT, 484.5));
    EXPECT_TRUE(FourFigures(dc.T_ST2, 29.38));
    EXPECT_TRUE(FourFigures(dc.T_ST1, 40.62));

    // Settled: the fouling's resistance is the difference of the two coefficients' reciprocals,
    // and the area carries the load with the fouled coefficient.
    DesignCase settled;
    ASSERT_TRUE(runPasses(settled, Calculation::kMaxPasses, fouledCopperExample));
    EXPECT_NEAR(1.0 / settled.KT - 1.0 / settled.KT_CLEAN, 1.76e-4 + 3.52e-4 * 48 / 40, 1e-9);
    EXPECT_NEAR(settled.KT * settled.F_REQ * settled.DT_MEAN, settled.Q * 1000.0,
                1e-5 * settled.Q * 1000.0);
}

TEST(OverallCoefficient, DefaultMarginsChangeNothingAndACleanWallNeedsNoReserve) {
    DesignCase plain;
    ASSERT_TRUE(runPasses(plain, Calculation::kMaxPasses, turbulentExample));
    // The defaults, written out, give the same bits: 0 adds nothing and 20 replaces 20.
    DesignCase explicitDefaults;
    explicitDefaults.RF1 = 0;
    explicitDefaults.RF2 = 0;
    explicitDefaults.LAMBDA_WALL = 20;
    ASSERT_TRUE(runPasses(explicitDefaults, Calculation::kMaxPasses, turbulentExample));
    EXPECT_EQ(explicitDefaults.KT, plain.KT);
    EXPECT_EQ(explicitDefaults.T_ST1, plain.T_ST1);
    EXPECT_EQ(explicitDefaults.T_ST2, plain.T_ST2);
    EXPECT_EQ(explicitDefaults.L_REQ, plain.L_REQ);
    EXPECT_EQ(plain.KT_CLEAN, plain.KT);
    // A copper wall alone: no fouling, so the clean coefficient is the coefficient, a little
    // larger than the stainless wall's, and the wall's own drop nearly vanishes.
    DesignCase copper;
    copper.LAMBDA_WALL = 385;
    ASSERT_TRUE(runPasses(copper, Calculation::kMaxPasses, turbulentExample));
    EXPECT_EQ(copper.KT_CLEAN, copper.KT);
    EXPECT_GT(copper.KT, plain.KT);
    EXPECT_LT(copper.T_ST1 - copper.T_ST2, 0.1 * (plain.T_ST1 - plain.T_ST2));
}

TEST(OverallCoefficient, LaminarAnnulusExample) {
    DesignCase dc;
    EXPECT_FALSE(runPasses(dc, 1, laminarExample));
    DesignCase settled;
    ASSERT_TRUE(runPasses(settled, 2, laminarExample));
    EXPECT_TRUE(FourFigures(settled.KT, 61.03));
    EXPECT_NEAR(settled.ALFA1, 64.38, 0.007);  // 64.374 from PR(0) printed as 461.5
    EXPECT_TRUE(FourFigures(settled.ALFA2, 1878));
    EXPECT_TRUE(FourFigures(settled.T_ST2, 21.48));
    EXPECT_TRUE(FourFigures(settled.T_ST1, 21.99));
    EXPECT_TRUE(FourFigures(settled.MU1_ST, 58.51));
    EXPECT_TRUE(FourFigures(settled.F_REQ, 10.34));
    EXPECT_TRUE(FourFigures(settled.L_REQ, 68.54));
}

TEST(OverallCoefficient, RegimeThresholdsAreStrict) {
    // RE1 = 2300 takes the laminar form; RE1 = RE2 = 10000 leave the wall heat capacity,
    // conductivity and Prandtl numbers as they were.
    DesignCase dc;
    Calculation calc(dc);
    turbulentExample(dc, calc);
    dc.RE1 = 2300;
    dc.RE2 = 10000;
    dc.LAMBDA_TR(1) = 0.0314164f;
    dc.PR1_ST = dc.PR2_ST = dc.CP_W_ST = dc.LAMBDA_W_ST = -7;
    calc.Cp1ст = calc.LAMBDA1ст = -7;
    calc.KH(1);
    EXPECT_EQ(dc.PR1_ST, -7);
    EXPECT_EQ(dc.PR2_ST, -7);
    EXPECT_EQ(dc.CP_W_ST, -7);
    EXPECT_EQ(dc.LAMBDA_W_ST, -7);
    EXPECT_EQ(calc.Cp1ст, -7);
    EXPECT_EQ(calc.LAMBDA1ст, -7);
    EXPECT_NE(dc.MU1_ST, 0);
    // The annulus Nusselt number left by the last pass is the laminar form's, not Gnielinski's.
    DesignCase copy = dc;
    Calculation check(copy);
    check.KAPPA = calc.KAPPA;
    (void)check.ALFA1_lam(1, 1);
    EXPECT_EQ(copy.NU1, dc.NU1);
    (void)check.ALFA1_turb(1, 1);
    EXPECT_NE(copy.NU1, dc.NU1);
}

TEST(OverallCoefficient, EqualPropertyTemperaturesDivideByZero) {
    DesignCase dc;
    Calculation calc(dc);
    turbulentExample(dc, calc);
    dc.TM1 = dc.TM2;
    try {
        calc.KH(1);
        FAIL();
    } catch (const CalculationError& e) {
        EXPECT_EQ(e.kind(), FailureKind::DivisionByZero);
    }
}

}  // namespace
}  // namespace hx
