// Water property table and its lookup: exact entries, interpolation and extrapolation.
#include <gtest/gtest.h>

#include "core/design_case.h"
#include "core/numeric.h"
#include "core/water.h"

namespace hx {
namespace {

// SetUp fills the water tables into a fresh DesignCase before each test.
class Water : public ::testing::Test {
  protected:
    void SetUp() override { InitWaterTables(dc); }
    DesignCase dc;
};

struct WaterCase {
    float t;                   // [°C]
    float cp, mu, ro, lambda;  // expected, from the table or hand interpolation
};

TEST_F(Water, LookupMatchesTableAndStraightLines) {
    // 0, 10 and 80 are table rows. 25 is interpolated, and −5 and 90 are continued along the
    // nearest pair. For example, λ at −5 is 0.551 − 0.5·(0.574 − 0.551) = 0.5395, and μ is 1.79 +
    // 0.24 = 2.03.
    const WaterCase cases[] = {
        {0, 4.21f, 1.79f, 1000, 0.551f},   {10, 4.19f, 1.31f, 1000, 0.574f},
        {80, 4.20f, 0.355f, 972, 0.674f},  {25, 4.175f, 0.901f, 997, 0.6085f},
        {-5, 4.22f, 2.03f, 1000, 0.5395f}, {90, 4.21f, 0.304f, 966, 0.680f},
    };
    for (const WaterCase& c : cases) {
        EXPECT_FLOAT_EQ(waterProperty(dc, dc.CP_W_TAB, c.t), c.cp) << c.t;
        EXPECT_FLOAT_EQ(waterProperty(dc, dc.MU_W_TAB, c.t), c.mu) << c.t;
        EXPECT_FLOAT_EQ(waterProperty(dc, dc.RO_W_TAB, c.t), c.ro) << c.t;
        EXPECT_FLOAT_EQ(waterProperty(dc, dc.LAMBDA_W_TAB, c.t), c.lambda) << c.t;
    }
}

TEST_F(Water, TableEntriesAreExactOnInnerPoints) {
    for (int i = 1; i <= 8; ++i) {
        // Exact equality: at a row's own temperature, interpolation must return the entry
        // unchanged.
        EXPECT_EQ(waterProperty(dc, dc.MU_W_TAB, dc.T_TAB(i)), dc.MU_W_TAB(i)) << i;
    }
}

TEST_F(Water, BracketSearchIsStrictAndStopsAtTheLastIndex) {
    const std::pair<float, int> cases[] = {{-40, 1}, {0, 1},  {9.99f, 1}, {10, 2},
                                           {25, 3},  {70, 8}, {80, 8},    {1000, 8}};
    for (const auto& [t, expected] : cases) {
        // A temperature equal to an entry opens the next bracket. The result stays between 1 and
        // the count given, 8, so out-of-range values extrapolate on the end pairs.
        EXPECT_EQ(FindBracket(dc.T_TAB, t, 8), expected) << t;
    }
}

TEST(Interpolate, PassesThroughBothPointsInEitherOrder) {
    EXPECT_EQ(Interpolate(3, 1, 20, 10, 20), 3);
    EXPECT_EQ(Interpolate(3, 1, 20, 10, 10), 1);
    EXPECT_EQ(Interpolate(2.5f, 1.2f, 25, 65, 25), 2.5f);  // upper abscissa below the lower
    EXPECT_EQ(Interpolate(2.5f, 1.2f, 25, 65, 65), 1.2f);
    // 45 lies midway between 25 and 65, giving 2.5 + (1.2 − 2.5)/2 = 1.85.
    EXPECT_FLOAT_EQ(Interpolate(2.5f, 1.2f, 25, 65, 45), 1.85f);
}

TEST(Interpolate, EqualAbscissasDivideByZero) {
    try {
        (void)Interpolate(1, 2, 40, 40, 40);
        // Reached only if Interpolate returns instead of throwing.
        FAIL();
    } catch (const CalculationError& e) {
        EXPECT_EQ(e.kind(), FailureKind::DivisionByZero);
    }
}

TEST(PropertyTemperatures, WaterPropertiesAtTheMeanWaterTemperature) {
    DesignCase dc;
    dc.T1n = 120;
    dc.T1k = 40;
    dc.T2n = 20;
    dc.T2k = 30;
    setPropertyTemperatures(dc);
    // TM2 = (20 + 30)/2 and TM1 = (120 + 40)/2. The water properties match the 25 °C row above.
    EXPECT_EQ(dc.TM2, 25);
    EXPECT_EQ(dc.TM1, 80);
    EXPECT_FLOAT_EQ(dc.RO_W, 997);
    EXPECT_FLOAT_EQ(dc.CP_W, 4.175f);
    EXPECT_FLOAT_EQ(dc.MU_W, 0.901f);
    EXPECT_FLOAT_EQ(dc.LAMBDA_W, 0.6085f);
}

}  // namespace
}  // namespace hx
