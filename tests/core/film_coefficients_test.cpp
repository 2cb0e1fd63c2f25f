// Reynolds and Prandtl numbers and the four film coefficients, on the worked examples for the
// geometry of standard pair 5 (48 x 4 in 76 x 4 mm).
#include <gtest/gtest.h>

#include "core/calculation.h"
#include "core/numeric.h"
#include "test_support.h"

namespace hx {
namespace {

using hx::testing::FourFigures;

class FilmCoefficients : public ::testing::Test {
  protected:
    void SetUp() override {
        calc.HEATEXCHANGER(5);
        dc.VARIANT_CUR = 5;  // flow length of the annulus entry term 6 m
    }
    DesignCase dc;
    Calculation calc{dc};
};

TEST_F(FilmCoefficients, ReynoldsAndPrandtl) {
    dc.G1 = 1.5f;
    dc.MU1 = 1.2f;
    EXPECT_TRUE(FourFigures(calc.fRe1(), 13720));
    dc.G2 = 1.8862f;
    dc.MU_W = 0.901f;
    EXPECT_TRUE(FourFigures(calc.fRe2(), 66640));
    EXPECT_FLOAT_EQ(Calculation::Pr(2.1f, 1.2f, 0.14f), 18);
}

TEST_F(FilmCoefficients, AnnulusLaminarWithWallCorrectionAndStoredNusselt) {
    dc.RE1 = 1500;
    dc.PR(0) = 100;
    dc.LAMBDA1 = 0.14f;
    EXPECT_TRUE(FourFigures(calc.ALFA1_lam(1, 0), 105.2));
    EXPECT_TRUE(FourFigures(dc.NU1, 15.03));

    dc.MU1 = 10;
    dc.MU1_ST = 20;
    EXPECT_TRUE(FourFigures(calc.ALFA1_lam(1, 1), 95.48));
    EXPECT_TRUE(FourFigures(dc.NU1, 13.64));
    const float stored = dc.NU1;
    dc.MU1_ST = 40;  // ignored: II other than 1 reuses the stored Nusselt number
    EXPECT_TRUE(FourFigures(calc.ALFA1_lam(0, 1), 95.48));
    EXPECT_EQ(dc.NU1, stored);

    dc.VARIANT_CUR = 12;  // long family: 12 m flow length
    EXPECT_TRUE(FourFigures(calc.ALFA1_lam(1, 0), 85.18));
}

TEST_F(FilmCoefficients, TubeLaminarTendsToTheFullyDevelopedValue) {
    dc.RE2 = 2000;
    dc.PR(1) = 6;
    dc.L_REQ = 6;
    dc.LAMBDA_W = 0.6f;
    EXPECT_TRUE(FourFigures(calc.ALFA2_lam(1, 0), 104.7));
    EXPECT_TRUE(FourFigures(dc.NU2, 6.980));
    dc.MU_W = 0.8f;
    dc.MU_W_ST = 0.7f;
    EXPECT_TRUE(FourFigures(calc.ALFA2_lam(1, 1), 106.7));
    dc.L_REQ = 1e9f;
    (void)calc.ALFA2_lam(1, 0);
    EXPECT_NEAR(dc.NU2, 3.66, 1e-3);
}

TEST_F(FilmCoefficients, AnnulusTurbulentTakesTheSmallerPowerLaw) {
    dc.RE1 = 13720;
    dc.PR(0) = 18;
    calc.KAPPA = 0.70588f;
    dc.LAMBDA_TR(0) = 0.028806f;
    dc.LAMBDA1 = 0.14f;
    EXPECT_TRUE(FourFigures(calc.ALFA1_turb(1, 0), 821.8));
    // Printed "140.0" is 140.05 cut to four figures; its Gnielinski coefficient 980.4 needs it.
    EXPECT_NEAR(dc.NU1, 140.05, 0.01);
    EXPECT_TRUE(FourFigures(dc.NU1 * 1000.0 * 0.14 / 20, 980.4));
    EXPECT_TRUE(FourFigures(dc.NU1_ALT, 117.4));
}

TEST_F(FilmCoefficients, TubeTurbulentTakesTheSmallerPowerLaw) {
    dc.RE2 = 66640;
    dc.PR(1) = 6.1819f;
    dc.LAMBDA_TR(1) = 0.019608f;
    dc.L_REQ = 6;
    dc.LAMBDA_W = 0.6085f;
    EXPECT_TRUE(FourFigures(calc.ALFA2_turb(1, 0), 5053));
    EXPECT_TRUE(FourFigures(dc.NU2, 413.7));
    EXPECT_TRUE(FourFigures(dc.NU2_ALT, 332.2));
    EXPECT_TRUE(FourFigures(dc.NU2 * 1000.0 * 0.6085 / 40, 6294));
}

TEST_F(FilmCoefficients, AtTenThousandOnlyGnielinskiAndThePowerLawIsUntouched) {
    dc.RE1 = dc.RE2 = 10000;
    dc.PR(0) = dc.PR(1) = 5;
    calc.KAPPA = 0.70588f;
    dc.LAMBDA_TR(0) = dc.LAMBDA_TR(1) = 0.0314164f;
    dc.LAMBDA1 = 0.14f;
    dc.LAMBDA_W = 0.6f;
    dc.L_REQ = 6;
    dc.NU1_ALT = dc.NU2_ALT = 1;  // far smaller than Gnielinski: would win if it were used
    const float a1 = calc.ALFA1_turb(1, 0);
    const float a2 = calc.ALFA2_turb(1, 0);
    EXPECT_FLOAT_EQ(a1, dc.NU1 * 1000.0 * 0.14 / 20);
    EXPECT_FLOAT_EQ(a2, dc.NU2 * 1000.0 * 0.6 / 40);
    EXPECT_EQ(dc.NU1_ALT, 1);
    EXPECT_EQ(dc.NU2_ALT, 1);
}

TEST_F(FilmCoefficients, NegativeWallViscosityIsAFractionalPowerOfANegativeNumber) {
    dc.RE2 = 2000;
    dc.PR(1) = 6;
    dc.L_REQ = 6;
    dc.LAMBDA_W = 0.6f;
    dc.MU_W = 0.8f;
    dc.MU_W_ST = -0.1f;  // water viscosity extrapolated far above 80 °C
    try {
        (void)calc.ALFA2_lam(1, 1);
        FAIL();
    } catch (const CalculationError& e) {
        EXPECT_EQ(e.kind(), FailureKind::NegativePower);
    }
}

}  // namespace
}  // namespace hx
