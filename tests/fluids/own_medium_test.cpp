// The values typed read as a fluid: through its two points exactly, Andrade between them.
#include <gtest/gtest.h>

#include <cmath>

#include "fluids/fluid_check.h"
#include "fluids/own_medium.h"

namespace hx::fluids {
namespace {

// The worked example's medium: properties at TM1 = 65 and TM2 = 25 °C.
const MediumProperties kTyped{2.1f, 2.0f, 1.2f, 2.5f, 0.14f, 0.145f, 870.0f};

TEST(OwnMedium, GivesBackTheTypedValuesBitForBit) {
    const struct {
        MediumProperties typed;
        float TM1, TM2;
        bool gas;
    } cases[] = {
        {kTyped, 65, 25, false},
        {kTyped, 65, 25, true},
        {{1.007f, 1.0094f, 0.01846f, 0.02081f, 0.0263f, 0.03f, 1.1614f}, 26.85f, 76.85f, true},
        {{3.3f, 3.1f, 7.7f, 123.4f, 0.13f, 0.139f, 1003.3f}, 77.25f, 12.35f, false},
        // Viscosities far apart and temperatures close together, where exp(ln μ) rounds.
        {{0.011f, 19.99f, 0.0213f, 987654.3f, 0.0101f, 9.99f, 0.013f}, 30.05f, 30.1f, false},
        {{0.011f, 19.99f, 0.0213f, 0.17f, 0.0101f, 9.99f, 0.013f}, 999.5f, 0.55f, true},
    };
    for (const auto& c : cases) {
        const OwnMedium medium(c.typed, c.TM1, c.TM2, c.gas);
        // In double already, before any rounding to single.
        const FluidProperties at1 = medium.at(c.TM1);
        const FluidProperties at2 = medium.at(c.TM2);
        EXPECT_EQ(at1.cp, double{c.typed.Cp1});
        EXPECT_EQ(at1.mu, double{c.typed.MU1});
        EXPECT_EQ(at1.lambda, double{c.typed.LAMBDA1});
        EXPECT_EQ(at1.rho, double{c.typed.RO});
        EXPECT_EQ(at2.cp, double{c.typed.Cp2});
        EXPECT_EQ(at2.mu, double{c.typed.MU2});
        EXPECT_EQ(at2.lambda, double{c.typed.LAMBDA2});
        const MediumProperties back = mediumProperties(medium, c.TM1, c.TM2);
        EXPECT_EQ(back.Cp1, c.typed.Cp1);
        EXPECT_EQ(back.Cp2, c.typed.Cp2);
        EXPECT_EQ(back.MU1, c.typed.MU1);
        EXPECT_EQ(back.MU2, c.typed.MU2);
        EXPECT_EQ(back.LAMBDA1, c.typed.LAMBDA1);
        EXPECT_EQ(back.LAMBDA2, c.typed.LAMBDA2);
        EXPECT_EQ(back.RO, c.typed.RO);
    }
}

TEST(OwnMedium, LiquidViscosityFollowsAndradeBetweenItsPoints) {
    // ln μ = A + B/T through (338.15 K, 1.2 cP) and (298.15 K, 2.5 cP), by hand:
    // B = ln(2.5/1.2)/(1/298.15 − 1/338.15), at 45 °C (318.15 K).
    const OwnMedium medium(kTyped, 65, 25, false);
    const double mu1 = kTyped.MU1;
    const double B = std::log(2.5 / mu1) / (1 / 298.15 - 1 / 338.15);
    const double expected = mu1 * std::exp(B * (1 / 318.15 - 1 / 338.15));
    EXPECT_NEAR(medium.at(45).mu, expected, 1e-12);
    // Not the straight line (1.85 cP at the midpoint).
    EXPECT_LT(medium.at(45).mu, 1.8);
}

TEST(OwnMedium, LinearHeatCapacityAndConductivityConstantLiquidDensity) {
    const OwnMedium medium(kTyped, 65, 25, false);
    const FluidProperties p = medium.at(5);  // 20 K beyond TM2
    EXPECT_NEAR(p.cp, 1.95, 1e-6);
    EXPECT_NEAR(p.lambda, 0.1475, 1e-6);
    EXPECT_EQ(p.rho, 870.0f);
}

TEST(OwnMedium, GasViscosityIsAPowerOfTemperatureAndDensityIdeal) {
    const OwnMedium gas(kTyped, 65, 25, true);
    const double mu1 = kTyped.MU1;  // 1.2 as stored in single precision
    const double n = std::log(2.5 / mu1) / std::log(298.15 / 338.15);
    EXPECT_NEAR(gas.at(100).mu, mu1 * std::pow(373.15 / 338.15, n), 1e-12);
    EXPECT_NEAR(gas.at(100).rho, 870.0 * 338.15 / 373.15, 1e-9);
}

TEST(OwnMedium, IsMarkedNotRefusedFarOutsideItsTwoTemperatures) {
    const OwnMedium medium(kTyped, 65, 25, false);
    EXPECT_EQ(checkFluidTemperature(medium, 45).verdict, FluidVerdict::InRange);
    const FluidCheck near = checkFluidTemperature(medium, 70);
    EXPECT_EQ(near.verdict, FluidVerdict::Extrapolated);
    EXPECT_EQ(near.warnings.size(), 4u);  // each property names itself
    const FluidCheck far = checkFluidTemperature(medium, 90);
    EXPECT_EQ(far.verdict, FluidVerdict::FarExtrapolated);
    EXPECT_TRUE(far.refusal.empty());
    EXPECT_NE(far.warnings[0].find("90 гр.Цельс."), std::string::npos) << far.warnings[0];
    EXPECT_NE(far.warnings[0].find("25 - 65"), std::string::npos) << far.warnings[0];
}

TEST(OwnMedium, OneTemperatureGivesItsValuesEverywhere) {
    const OwnMedium medium(kTyped, 40, 40, false);
    EXPECT_EQ(medium.at(80).cp, double{kTyped.Cp1});
    EXPECT_DOUBLE_EQ(medium.at(80).mu, double{kTyped.MU1});
}

}  // namespace
}  // namespace hx::fluids
