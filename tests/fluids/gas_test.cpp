// Gases at a pressure: ideal-gas density and heat capacity, dilute-gas viscosity and
// conductivity, against Incropera's tables and the NIST Chemistry WebBook.
#include <gtest/gtest.h>

#include "fluids/fluid_check.h"
#include "fluids/ideal_gas.h"
#include "fluids/pure_substances.h"
#include "tests/fluids/reference.h"

namespace hx::fluids {
namespace {

using testing::celsius;
using testing::ReferencePoint;

/// Incropera's gas tables are at 1 bar (their densities are p·M/(R·T) at 100 kPa).
constexpr double kOneBar = 0.1;  // [MPa]

TEST(IdealGas, AirFollowsIncropera) {
    // T. L. Bergman, A. S. Lavine, F. P. Incropera, D. P. DeWitt, Fundamentals of Heat and Mass
    // Transfer, 7th ed. (2011), Table A.4, air: T [K], cp, μ·1e7 [N·s/m²] as cP, k, ρ.
    // Not verified against a copy of the table: ρ at 250 K (one transcription reads 1.4184,
    // which is 1.8 % above the ideal gas at 1 bar that the rest of the column follows), and cp
    // and ρ at 800 K.
    const ReferencePoint table[] = {
        {celsius(250), 1.006, 159.6e-4, 0.0223, 1.3947},
        {celsius(300), 1.007, 184.6e-4, 0.0263, 1.1614},
        {celsius(400), 1.014, 230.1e-4, 0.0338, 0.8711},
        {celsius(600), 1.051, 305.8e-4, 0.0469, 0.5804},
        {celsius(800), 1.099, 369.8e-4, 0.0573, 0.4354},
    };
    testing::expectMatches(IdealGas(substance::kAir, kOneBar), table);
}

TEST(IdealGas, OtherGasesFollowIncropera) {
    // Incropera et al., 6th ed., Table A.4: nitrogen, oxygen, carbon dioxide, hydrogen.
    // Not verified: no public copy of these rows was found; the values are kept as typed.
    const struct {
        const GasData& data;
        ReferencePoint point;
    } cases[] = {
        {substance::kNitrogen, {celsius(300), 1.041, 178.2e-4, 0.0259, 1.1233}},
        {substance::kNitrogen, {celsius(400), 1.045, 220.4e-4, 0.0327, 0.8425}},
        {substance::kOxygen, {celsius(300), 0.920, 207.2e-4, 0.0268, 1.2832}},
        {substance::kOxygen, {celsius(400), 0.942, 258.2e-4, 0.0330, 0.9620}},
        {substance::kCarbonDioxide, {celsius(300), 0.851, 149e-4, 0.01655, 1.7730}},
        {substance::kCarbonDioxide, {celsius(400), 0.942, 195e-4, 0.0243, 1.3257}},
        {substance::kHydrogen, {celsius(300), 14.31, 89.6e-4, 0.183, 0.08078}},
        {substance::kHydrogen, {celsius(400), 14.48, 108.2e-4, 0.226, 0.06059}},
    };
    for (const auto& c : cases) {
        const ReferencePoint table[] = {c.point};
        testing::expectMatches(IdealGas(c.data, kOneBar), table);
    }
}

TEST(IdealGas, MethaneAndArgonFollowTheNistWebBook) {
    // NIST Chemistry WebBook, Thermophysical Properties of Fluid Systems (Lemmon, McLinden,
    // Friend), at 0.1 MPa: T [K], cp, μ [cP], k, ρ. Not verified: no public copy of these
    // points was found; the values are kept as typed.
    const struct {
        const GasData& data;
        ReferencePoint point;
    } cases[] = {
        {substance::kMethane, {celsius(300), 2.232, 11.19e-3, 0.0343, 0.6432}},
        {substance::kMethane, {celsius(400), 0, 14.3e-3, 0.0495, 0}},
        {substance::kArgon, {celsius(300), 0.5216, 22.7e-3, 0.0177, 1.6018}},
        {substance::kArgon, {celsius(400), 0, 28.9e-3, 0.0223, 0}},
    };
    for (const auto& c : cases) {
        const ReferencePoint table[] = {c.point};
        testing::expectMatches(IdealGas(c.data, kOneBar), table);
    }
}

TEST(IdealGas, DensityIsInverseInTemperatureAndProportionalToPressure) {
    const IdealGas low(substance::kAir, 0.1), high(substance::kAir, 0.5);
    EXPECT_NEAR(high.at(50).rho / low.at(50).rho, 5.0, 1e-12);
    EXPECT_NEAR(low.at(celsius(300)).rho / low.at(celsius(600)).rho, 2.0, 1e-12);
}

TEST(IdealGas, WarnsAbove1MPaOnly) {
    EXPECT_TRUE(IdealGas(substance::kAir, 1.0).stateWarning().empty());
    const std::string warning = IdealGas(substance::kAir, 1.5).stateWarning();
    EXPECT_NE(warning.find("1.5 МПа"), std::string::npos) << warning;
    const FluidCheck check = checkFluidTemperatures(IdealGas(substance::kAir, 1.5), 80, 30);
    EXPECT_EQ(check.verdict, FluidVerdict::InRange);
    ASSERT_EQ(check.warnings.size(), 1u);
    EXPECT_EQ(check.warnings[0], warning);
}

}  // namespace
}  // namespace hx::fluids
