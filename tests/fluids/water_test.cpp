// Liquid water by the IAPWS formulations, against the releases' own check values and against an
// independent implementation of the same formulations.
#include <gtest/gtest.h>

#include "fluids/cooled_water.h"
#include "fluids/iapws.h"
#include "tests/fluids/reference.h"

namespace hx::fluids {
namespace {

using testing::ReferencePoint;

TEST(Iapws, Region1ReproducesTheVerificationTableOfIF97) {
    // IAPWS R7-97(2012), Table 5: T [K], p [MPa], v [m³/kg], cp [kJ/(kg·K)].
    const struct {
        double T, p, v, cp;
    } cases[] = {
        {300, 3, 0.100215168e-2, 4.17301218},
        {300, 80, 0.971180894e-3, 4.01008987},
        {500, 3, 0.120241800e-2, 4.65580682},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(1.0 / iapws::densityRegion1(c.T, c.p), c.v, c.v * 1e-8) << c.T;
        EXPECT_NEAR(iapws::heatCapacityRegion1(c.T, c.p), c.cp, 1e-7) << c.T;
    }
}

TEST(Iapws, SaturationTemperatureReproducesTheVerificationTableOfIF97) {
    // IAPWS R7-97(2012), Table 36: p [MPa], Ts [K].
    EXPECT_NEAR(iapws::saturationTemperature(0.1), 0.372755919e3, 1e-6);
    EXPECT_NEAR(iapws::saturationTemperature(1), 0.453035632e3, 1e-6);
    EXPECT_NEAR(iapws::saturationTemperature(10), 0.584149488e3, 1e-6);
}

TEST(Iapws, TransportReproducesTheReleasesCheckValues) {
    // IAPWS R12-08, Table 4 (viscosity [µPa·s]) and R15-11, Table 4 (λ0·λ1 [mW/(m·K)]) at
    // 298.15 K and 998 kg/m³.
    EXPECT_NEAR(iapws::viscosity(298.15, 998), 889.735100, 1e-5);
    EXPECT_NEAR(iapws::thermalConductivity(298.15, 998), 607.712868, 0.01);
}

TEST(CooledWater, MatchesAnIndependentImplementation) {
    // Debian's python3-iapws 1.5.3-1: IAPWS97(T, P).rho and .cp, _Viscosity(rho, T),
    // _ThCond(rho, T) (the latter with the critical enhancement this program leaves out).
    const struct {
        double p;
        ReferencePoint point;
    } cases[] = {
        {1.0, {1, 4.211682892058575, 1.72918133928534, 0.5588563351892414, 1000.3563488691126}},
        {0.1013,
         {20, 4.184794172634258, 1.0015968623135847, 0.5980109801433633, 998.2060810322972}},
        {0.5, {50, 4.178631946851651, 0.5466019957395194, 0.6408436898912747, 988.220802021234}},
        {1.0, {100, 4.2145772619735915, 0.2818276860269836, 0.6777266839145227, 958.7749962670338}},
        {1.0, {150, 4.308570874933504, 0.18274430466236474, 0.6813711198894348, 917.3042167716054}},
        {2.0, {200, 4.491401458497418, 0.1347009744409716, 0.6589716741151818, 865.0073439477796}},
    };
    for (const auto& c : cases) {
        const ReferencePoint table[] = {c.point};
        // The same formulations: far tighter than the accuracy asked of the databank.
        testing::expectMatches(CooledWater(c.p), table, {1e-5, 1e-5, 1e-3, 1e-6});
    }
}

TEST(CooledWater, BoilsAtTheSaturationTemperatureOfItsPressure) {
    const PhaseLimits limits = CooledWater(1.0).phaseLimits();
    ASSERT_TRUE(limits.boiling.has_value());
    EXPECT_NEAR(*limits.boiling, 453.035632 - kZeroCelsius, 1e-6);
    EXPECT_EQ(limits.freezing, 0.0);
}

}  // namespace
}  // namespace hx::fluids
