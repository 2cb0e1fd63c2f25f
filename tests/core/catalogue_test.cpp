// Standard tube pairs: loading from their texts, and the geometry that follows.
#include <gtest/gtest.h>

#include <array>

#include "core/calculation.h"
#include "core/catalogue.h"

namespace hx {
namespace {

// Expected geometry of one standard pair, derived from the diameters and walls that HEATEXCHANGER
// loads; the test compares each field against these values.
struct PairGeometry {
    int bore;     // inner tube bore D1 − 2·DELTA1 [mm]
    int outer;    // outer tube bore D2 − 2·DELTA2 [mm]
    int gap;      // annular gap [mm]
    float kappa;  // D1 / outer bore, to four figures
};

// Geometry table of the standard pairs, 1..17.
constexpr std::array<PairGeometry, 17> kGeometry{{
    {19, 49, 24, 0.5102f},
    {31, 49, 11, 0.7755f},
    {31, 68, 30, 0.5588f},
    {31, 79, 41, 0.4810f},
    {40, 68, 20, 0.7059f},
    {40, 79, 31, 0.6076f},
    {40, 100, 52, 0.4800f},
    {49, 79, 22, 0.7215f},
    {49, 100, 43, 0.5700f},
    {68, 100, 24, 0.7600f},
    {68, 125, 49, 0.6080f},
    {79, 125, 36, 0.7120f},
    {79, 150, 61, 0.5933f},
    {100, 150, 42, 0.7200f},
    {100, 207, 99, 0.5217f},
    {125, 207, 74, 0.6425f},
    {150, 207, 48, 0.7681f},
}};

// Loads every pair in turn into the same design case. kGeometry is indexed by i − 1, so the table
// needs one row for each pair up to kCatalogueSize.
TEST(Catalogue, EveryPairLoadsItsGeometry) {
    DesignCase dc;
    Calculation calc(dc);
    for (std::int16_t i = 1; i <= kCatalogueSize; ++i) {
        calc.HEATEXCHANGER(i);
        const PairGeometry& g = kGeometry[static_cast<std::size_t>(i - 1)];
        // Pair 1 worked through: D1 25, DELTA1 3, D2 57, DELTA2 4 give a bore of 25 − 6 = 19, an
        // outer bore of 57 − 8 = 49, a gap of 49 − 25 = 24 and kappa 25 / 49 = 0.5102.
        EXPECT_EQ(dc.D1 - 2 * dc.DELTA1, g.bore) << i;
        EXPECT_EQ(dc.D2 - 2 * dc.DELTA2, g.outer) << i;
        EXPECT_EQ(dc.D2 - 2 * dc.DELTA2 - dc.D1, g.gap) << i;
        // A tolerance of 5e-5 takes in the rounding of the tabled kappa to four figures.
        EXPECT_NEAR(dc.D1 / (dc.D2 - 2 * dc.DELTA2), g.kappa, 5e-5) << i;
        EXPECT_EQ(dc.D1S.size(), 3u);
    }
}

// Pair 1 stands for pairs 1..9 and pair 10 for pairs 10..17. Pair 17 has non-integer wall
// thicknesses, so the fields must hold fractions such as 4.5.
TEST(Catalogue, SectionLengthsByFamily) {
    DesignCase dc;
    Calculation calc(dc);
    calc.HEATEXCHANGER(1);
    EXPECT_EQ(dc.D1, 25);
    EXPECT_EQ(dc.DELTA1, 3);
    EXPECT_EQ(dc.D2, 57);
    EXPECT_EQ(dc.DELTA2, 4);
    EXPECT_EQ(dc.LS(0), 1.5f);
    EXPECT_EQ(dc.LS(1), 3);
    EXPECT_EQ(dc.LS(2), 4.5f);
    EXPECT_EQ(dc.LS(3), 6);

    calc.HEATEXCHANGER(10);
    EXPECT_EQ(dc.D1, 76);
    EXPECT_EQ(dc.DELTA1, 4);
    EXPECT_EQ(dc.D2, 108);
    EXPECT_EQ(dc.DELTA2, 4);
    // In the second family the first section length is blank text and zero, so only three lengths
    // are offered: 6, 9 and 12 m.
    EXPECT_EQ(dc.LS_TEXT(0), " ");
    EXPECT_EQ(dc.LS(0), 0);
    EXPECT_EQ(dc.LS(1), 6);
    EXPECT_EQ(dc.LS(2), 9);
    EXPECT_EQ(dc.LS(3), 12);

    calc.HEATEXCHANGER(17);
    EXPECT_EQ(dc.DELTA1, 4.5f);
    EXPECT_EQ(dc.DELTA2, 6);
}

// Loading every pair and then pair 9 must leave exactly what a fresh load of pair 9 leaves, so no
// field may carry over from an earlier pair.
TEST(Catalogue, LastLoadWins) {
    DesignCase all;
    Calculation calcAll(all);
    for (std::int16_t i = 1; i <= kCatalogueSize; ++i) {
        calcAll.HEATEXCHANGER(i);
    }
    calcAll.HEATEXCHANGER(9);
    DesignCase only;
    Calculation calcOnly(only);
    calcOnly.HEATEXCHANGER(9);
    EXPECT_EQ(all.D1, only.D1);
    EXPECT_EQ(all.DELTA1, only.DELTA1);
    EXPECT_EQ(all.D2, only.D2);
    EXPECT_EQ(all.DELTA2, only.DELTA2);
    EXPECT_EQ(all.LS, only.LS);
    // D1S holds D1 as three characters, here 57 with a leading space.
    EXPECT_EQ(all.D1S, " 57");
}

}  // namespace
}  // namespace hx
