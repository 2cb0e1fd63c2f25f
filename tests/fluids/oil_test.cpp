// Mineral oils and fuels from a data sheet: the data sheet reproduced, and the correlations
// against Incropera's engine oil.
#include <gtest/gtest.h>

#include "fluids/databank.h"
#include "fluids/mineral_oil.h"
#include "tests/fluids/reference.h"

namespace hx::fluids {
namespace {

using testing::celsius;
using testing::ReferencePoint;

TEST(MineralOil, ReproducesItsDataSheetViscosities) {
    const OilDataSheet sheets[] = {
        {22, 4.3, 862}, {46, 6.8, 870}, {320, 23.5, 895}, {9.0, 2.4, 875}, {2.7, 1.15, 835},
    };
    for (const OilDataSheet& sheet : sheets) {
        for (PetroleumClass kind : {PetroleumClass::LubricatingOil, PetroleumClass::FuelOil}) {
            const MineralOil oil(sheet, kind);
            EXPECT_NEAR(oil.kinematicViscosity(40) / sheet.NU40, 1.0, 0.005) << sheet.NU40;
            EXPECT_NEAR(oil.kinematicViscosity(100) / sheet.NU100, 1.0, 0.005) << sheet.NU40;
            EXPECT_DOUBLE_EQ(oil.density(15), sheet.RO15);
        }
    }
}

TEST(MineralOil, DynamicViscosityIsKinematicTimesDensity) {
    const MineralOil oil({46, 6.8, 870}, PetroleumClass::LubricatingOil);
    const FluidProperties p = oil.at(40);
    EXPECT_NEAR(p.mu, 46 * oil.density(40) / 1000, 46 * 0.005);
}

TEST(MineralOil, FollowsIncroperasEngineOilBetweenTwoOfItsPoints) {
    // F. P. Incropera, D. P. DeWitt et al., Fundamentals of Heat and Mass Transfer, 6th ed.,
    // Table A.5, engine oil (unused): T [K], cp, μ [cP], k, ρ. The data sheet is read off the
    // same table: ν at 40 and 100 °C interpolated (ln ν linear in T) between 310/320 K and
    // 370/380 K, ρ at 15 °C between 280 and 290 K.
    const MineralOil oil({239.8, 20.24, 890.98}, PetroleumClass::LubricatingOil);
    const ReferencePoint table[] = {
        {celsius(300), 1.909, 486.0, 0.145, 884.1},
        {celsius(330), 2.035, 83.6, 0.141, 865.8},
        {celsius(350), 2.118, 35.6, 0.138, 853.9},
        {celsius(400), 2.337, 8.74, 0.134, 825.1},
    };
    // Cragoe's correlations are for petroleum oils in general, Incropera's table one additive-
    // bearing engine oil: heat capacity 1.5 % (300 K) to 4.2 % (400 K) lower, conductivity 9 to
    // 11 % lower. Those measured gaps are the tolerances here; viscosity and density meet the
    // general ones.
    testing::expectMatches(oil, table, {0.045, 0.10, 0.12, 0.01});
}

TEST(MineralOil, DensityFollowsTheExpansionOfItsPetroleumClass) {
    // ASTM D1250-80 Table 54D: α15 = 0.6278/ρ15 for lubricating oils; Table 54B for fuel oils:
    // α15 = 186.9696/ρ15² + 0.4862/ρ15. At 15 + 50 °C: ρ15·exp(−α·50·(1 + 0.8·α·50)).
    const double alphaLube = 0.6278 / 870;
    const double alphaFuel = 186.9696 / (835.0 * 835) + 0.4862 / 835;
    EXPECT_NEAR(MineralOil({46, 6.8, 870}, PetroleumClass::LubricatingOil).density(65),
                870 * std::exp(-alphaLube * 50 * (1 + 0.8 * alphaLube * 50)), 1e-9);
    EXPECT_NEAR(MineralOil({2.7, 1.15, 835}, PetroleumClass::FuelOil).density(65),
                835 * std::exp(-alphaFuel * 50 * (1 + 0.8 * alphaFuel * 50)), 1e-9);
}

TEST(MineralOil, PresetsReproduceTheirOwnDataSheets) {
    for (const DatabankEntry& entry : databank()) {
        if (entry.parameters.size() != 3 || entry.parameters[0].key != "NU40") {
            continue;
        }
        const MadeFluid made = makeDatabankFluid(entry.id, {});
        ASSERT_TRUE(made.fluid) << made.error;
        const auto& oil = dynamic_cast<const MineralOil&>(*made.fluid);
        EXPECT_NEAR(oil.kinematicViscosity(40) / made.values[0], 1.0, 0.005) << entry.id;
        EXPECT_NEAR(oil.kinematicViscosity(100) / made.values[1], 1.0, 0.005) << entry.id;
    }
}

}  // namespace
}  // namespace hx::fluids
