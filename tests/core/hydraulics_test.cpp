// Friction factors in the three regimes, pressure drops and their acceptance.
#include <gtest/gtest.h>

#include <cmath>

#include "core/hydraulics.h"

namespace hx {
namespace {

struct FrictionCase {
    float re;
    double expected;  // to the 6 significant figures of the worked values
};

TEST(Friction, InnerTubeInAllRegimes) {
    const FrictionCase cases[] = {
        {1000, 0.064},       // laminar 64/Re
        {2300, 0.0276496},   // transition already at 2300, not 64/2300 = 0.0278261
        {3000, 0.0341595},   //
        {4000, 0.0413548},   // turbulent from 4000
        {10000, 0.0314164},  //
    };
    for (const FrictionCase& c : cases) {
        EXPECT_NEAR(fLAMBDA_TR2(c.re), c.expected, 6e-8) << c.re;
    }
}

TEST(Friction, AnnulusInAllRegimes) {
    // κ = 0.5: Φ = 95.2502, λ2300 = 0.0414131.
    const FrictionCase cases[] = {
        {1000, 0.0952502}, {2299.999f, 0.0414131} /* laminar value at the bound */,
        {3000, 0.0413971}, {3999, 0.0413799},
        {4000, 0.0413548},
    };
    for (const FrictionCase& c : cases) {
        EXPECT_NEAR(fLAMBDA_TR1(c.re, 0.5f), c.expected, 6e-8) << c.re;
    }
    // The turbulent value is the tube's; the step at 4000 is used as it falls.
    EXPECT_EQ(fLAMBDA_TR1(4000, 0.5f), fLAMBDA_TR2(4000));
    EXPECT_GT(fLAMBDA_TR1(3999, 0.5f), fLAMBDA_TR1(4000, 0.5f));
}

TEST(PressureDrop, WorkedExampleAndTheWaterSide) {
    DesignCase dc;
    // W1 = 1 m/s, λ = 0.03, 10 m, 1000 kg/m³, annular gap 20 mm (D = 60, D1 = 40).
    dc.W1 = 1;
    dc.LAMBDA_TR(0) = 0.03f;
    dc.L_REQ = 10;
    dc.RO = 1000;
    dc.D1 = 40;
    dc.D2 = 68;
    dc.DELTA2 = 4;
    EXPECT_NEAR(fDP1(dc), 0.0917431, 5e-8);
    // The same stream in a 20 mm bore on the water side gives the same drop.
    dc.W2 = 1;
    dc.LAMBDA_TR(1) = 0.03f;
    dc.RO_W = 1000;
    dc.DELTA1 = 10;
    EXPECT_EQ(fDP2(dc), fDP1(dc));
}

TEST(PressureDrop, HalfTheAllowedDropIsTheLimitAndEqualPasses) {
    DesignCase dc;
    dc.DELTAP1 = 0.3f;
    dc.DELTAP2 = 1;
    dc.DP2 = 0.1f;
    dc.DP1 = static_cast<float>(0.5 * dc.DELTAP1);
    EXPECT_TRUE(DP_OK(dc));
    dc.DP1 = std::nextafter(dc.DP1, 1.0f);
    EXPECT_FALSE(DP_OK(dc));
    dc.DP1 = 0;
    dc.DP2 = std::nextafter(0.5f, 1.0f);
    EXPECT_FALSE(DP_OK(dc));
}

}  // namespace
}  // namespace hx
