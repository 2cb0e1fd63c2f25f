// Aqueous glycol solutions by Melinder's polynomials.
#include <gtest/gtest.h>

#include "fluids/fluid_check.h"
#include "fluids/glycol_water.h"
#include "tests/fluids/reference.h"

namespace hx::fluids {
namespace {

using testing::ReferencePoint;

TEST(GlycolWater, EthyleneGlycolFollowsTheCrcHandbookAt20C) {
    // CRC Handbook of Chemistry and Physics, 97th ed., "Concentrative properties of aqueous
    // solutions", ethylene glycol at 20 °C: mass fraction, density [kg/m³], viscosity [cP],
    // freezing point [°C].
    const struct {
        double x, rho, mu, freezing;
    } cases[] = {
        {0.1, 1011.3, 1.33, -3.37},
        {0.2, 1024.6, 1.71, -7.93},
        {0.3, 1038.1, 2.22, -14.5},
        {0.4, 1051.4, 2.95, -23.5},
    };
    for (const auto& c : cases) {
        const GlycolWater solution(Glycol::Ethylene, c.x);
        const ReferencePoint table[] = {{20, 0, c.mu, 0, c.rho}};
        testing::expectMatches(solution, table);
        EXPECT_NEAR(solution.freezingPoint(), c.freezing, 1.0) << c.x;
    }
}

TEST(GlycolWater, MoreGlycolIsDenserMoreViscousAndHoldsLessHeat) {
    for (Glycol glycol : {Glycol::Ethylene, Glycol::Propylene}) {
        FluidProperties previous = GlycolWater(glycol, 0.1).at(20);
        for (double x : {0.2, 0.3, 0.4, 0.5, 0.6}) {
            const FluidProperties p = GlycolWater(glycol, x).at(20);
            EXPECT_GT(p.mu, previous.mu) << x;
            EXPECT_LT(p.cp, previous.cp) << x;
            EXPECT_LT(p.lambda, previous.lambda) << x;
            if (glycol == Glycol::Ethylene) {
                EXPECT_GT(p.rho, previous.rho) << x;
            }
            previous = p;
        }
    }
}

TEST(GlycolWater, IsRefusedBelowItsFreezingPoint) {
    const GlycolWater solution(Glycol::Propylene, 0.3);
    const double freezing = solution.freezingPoint();
    EXPECT_EQ(checkFluidTemperature(solution, freezing + 0.5).verdict, FluidVerdict::InRange);
    const FluidCheck check = checkFluidTemperature(solution, freezing - 0.5);
    EXPECT_EQ(check.verdict, FluidVerdict::Refused);
    EXPECT_NE(check.refusal.find("замерзает"), std::string::npos) << check.refusal;
}

}  // namespace
}  // namespace hx::fluids
