// Pure organic liquids by the DIPPR equations, against tabulated points of other handbooks.
#include <gtest/gtest.h>

#include "fluids/databank.h"
#include "fluids/dippr_liquid.h"
#include "fluids/pure_substances.h"
#include "tests/fluids/reference.h"

namespace hx::fluids {
namespace {

using testing::celsius;
using testing::ReferencePoint;

TEST(DipprLiquid, EthyleneGlycolFollowsIncropera) {
    // Incropera et al., Fundamentals of Heat and Mass Transfer, 6th ed., Table A.5, ethylene
    // glycol: T [K], cp, μ [cP], k, ρ. ρ at 370 K is not verified: the one transcription found
    // reads 1066 (0.07 % lower); the other values agree with it.
    const ReferencePoint table[] = {
        {celsius(280), 2.323, 42.0, 0.244, 1125.8},
        {celsius(300), 2.415, 15.7, 0.252, 1114.4},
        {celsius(340), 2.592, 4.31, 0.261, 1083.8},
        {celsius(370), 2.728, 2.28, 0.262, 1066.7},
    };
    testing::expectMatches(DipprLiquid(substance::kEthyleneGlycol), table);
}

TEST(DipprLiquid, SolventsFollowTheCrcHandbookAt25C) {
    // CRC Handbook of Chemistry and Physics, 97th ed. (2016), at 25 °C: density (Physical
    // constants of organic compounds), molar heat capacity of the liquid (converted by the
    // molar mass), viscosity and thermal conductivity of liquids. Not verified: no public copy of
    // these tables was found; the values are kept as typed.
    const struct {
        const DipprLiquidData& data;
        ReferencePoint point;
    } cases[] = {
        {substance::kMethanol, {25, 81.1 / 32.042, 0.544, 0.200, 786.6}},
        {substance::kEthanol, {25, 112.3 / 46.068, 1.074, 0.167, 785.1}},
        {substance::kAcetone, {25, 126.3 / 58.079, 0.306, 0.161, 784.5}},
        {substance::kToluene, {25, 157.3 / 92.138, 0.560, 0.131, 862.3}},
        {substance::kHeptane, {25, 224.7 / 100.202, 0.387, 0.123, 679.5}},
        {substance::kPropyleneGlycol, {25, 189.9 / 76.094, 40.4, 0, 1032.8}},
    };
    for (const auto& c : cases) {
        const ReferencePoint table[] = {c.point};
        testing::expectMatches(DipprLiquid(c.data), table);
    }
}

TEST(DipprLiquid, AlcoholsFollowTheCrcHandbookAt20C) {
    // CRC Handbook of Chemistry and Physics, 102nd ed. (2021), "Concentrative properties of
    // aqueous solutions", the 100 % rows of methanol and ethanol at 20 °C: viscosity [cP],
    // density [kg/m³].
    const struct {
        const DipprLiquidData& data;
        ReferencePoint point;
    } cases[] = {
        {substance::kMethanol, {20, 0, 0.586, 0, 791.7}},
        {substance::kEthanol, {20, 0, 1.203, 0, 789.3}},
    };
    for (const auto& c : cases) {
        const ReferencePoint table[] = {c.point};
        testing::expectMatches(DipprLiquid(c.data), table);
    }
}

TEST(DipprLiquid, HeptanesHeatCapacityUsesTheCriticalTemperatureForm) {
    // DIPPR eq. 114 by hand at 298.15 K (τ = 1 − 298.15/540.2): 224 370 J/(kmol·K).
    const FluidProperties p = DipprLiquid(substance::kHeptane).at(25);
    EXPECT_NEAR(p.cp * 100.202 * 1000, 224370, 30);
}

TEST(DipprLiquid, BoilsAndFreezesAtItsHandbookPoints) {
    const PhaseLimits methanol = DipprLiquid(substance::kMethanol).phaseLimits();
    EXPECT_EQ(methanol.boiling, 64.7);
    EXPECT_EQ(methanol.freezing, -97.6);
}

}  // namespace
}  // namespace hx::fluids
