// Aqueous glycol solutions by Melinder's polynomials.
#include <gtest/gtest.h>

#include "fluids/fluid_check.h"
#include "fluids/glycol_water.h"
#include "tests/fluids/reference.h"

namespace hx::fluids {
namespace {

using testing::ReferencePoint;

TEST(GlycolWater, EthyleneGlycolFollowsTheCrcHandbookAt20C) {
    // CRC Handbook of Chemistry and Physics, 102nd ed. (2021), "Concentrative properties of
    // aqueous solutions", 1,2-ethanediol at 20 °C: mass fraction, density [kg/m³], viscosity
    // [cP], freezing point [°C] (the table's depression, negated).
    const struct {
        double x, rho, mu, freezing;
    } cases[] = {
        {0.10, 1010.8, 1.277, -3.37},  {0.20, 1024.1, 1.661, -7.93},  {0.28, 1035.0, 2.047, -13.03},
        {0.32, 1040.5, 2.280, -16.23}, {0.40, 1051.4, 2.832, -23.84},
    };
    for (const auto& c : cases) {
        const GlycolWater solution(Glycol::Ethylene, c.x);
        const ReferencePoint table[] = {{20, 0, c.mu, 0, c.rho}};
        testing::expectMatches(solution, table);
        EXPECT_NEAR(solution.freezingPoint(), c.freezing, 1.0) << c.x;
    }
}

TEST(GlycolWater, PropyleneGlycolFollowsAChillerMakersDesignData) {
    // Airedale International Air Conditioning, DeltaChill chiller manual, "Glycol design data":
    // propylene glycol – water, specific heat [kJ/(kg·K)] and density [kg/m³] by glycol
    // percentage at 20 and 40 °C, and the freezing point [°C] of each percentage. The
    // percentages are by mass: their freezing points are Melinder's by mass within 0.6 K. The
    // manual gives neither viscosity nor conductivity.
    const struct {
        double x, freezing;
        ReferencePoint at20, at40;
    } cases[] = {
        {0.2, -7.1, {20, 3.97, 0, 0, 1019.0}, {40, 4.02, 0, 0, 1010.2}},
        {0.3, -12.7, {20, 3.85, 0, 0, 1028.4}, {40, 3.90, 0, 0, 1018.4}},
        {0.4, -21.1, {20, 3.70, 0, 0, 1036.2}, {40, 3.77, 0, 0, 1025.3}},
    };
    for (const auto& c : cases) {
        const GlycolWater solution(Glycol::Propylene, c.x);
        const ReferencePoint table[] = {c.at20, c.at40};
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
