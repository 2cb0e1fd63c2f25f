// The fluid of a case: the values typed, read as the own medium, give at the case's own TM1 and
// TM2 exactly what was typed.
#include <gtest/gtest.h>

#include "fluids/databank.h"
#include "run/case_fluid.h"

namespace hx {
namespace {

TEST(CaseFluid, OwnMediumAtTheCaseTemperaturesGivesTheTypedValues) {
    const struct {
        Medium medium;
        Duty duty;
        MediumProperties typed;
    } cases[] = {
        {Medium::Liquid, {1.5f, 90, 20, 40, 35}, {2.1f, 1.95f, 1.1f, 2.2f, 0.13f, 0.135f, 800}},
        {Medium::Gas, {0.5f, 900, 20, 300, 90}, {1.2f, 1.1f, 0.04f, 0.03f, 0.07f, 0.05f, 0.5f}},
        {Medium::Liquid, {1, 84.1f, 5.2f, 6.4f, 83.5f}, {9.66f, 3.3f, 0.15f, 9e5f, 1e-3f, 7, 6.8f}},
    };
    for (const auto& c : cases) {
        CaseInputs inputs;
        inputs.medium = c.medium;
        inputs.duty = c.duty;
        inputs.properties = c.typed;
        const MediumAtDuty m = mediumAt(*caseFluid(inputs), inputs.duty);
        EXPECT_EQ(m.check.verdict, fluids::FluidVerdict::InRange);
        EXPECT_EQ(m.at.TM1, static_cast<float>((double{c.duty.T1n} + c.duty.T1k) / 2));
        EXPECT_EQ(m.at.TM2, static_cast<float>((double{c.duty.T2n} + c.duty.T2k) / 2));
        EXPECT_EQ(m.properties.Cp1, c.typed.Cp1);
        EXPECT_EQ(m.properties.Cp2, c.typed.Cp2);
        EXPECT_EQ(m.properties.MU1, c.typed.MU1);
        EXPECT_EQ(m.properties.MU2, c.typed.MU2);
        EXPECT_EQ(m.properties.LAMBDA1, c.typed.LAMBDA1);
        EXPECT_EQ(m.properties.LAMBDA2, c.typed.LAMBDA2);
        EXPECT_EQ(m.properties.RO, c.typed.RO);
    }
}

// The medium's Cp at TM1 before the water's outlet is known is checked there as mediumAt checks
// it: the same Cp1 where the fluid takes the temperature, the same refusal where it does not.
TEST(CaseFluid, HeatCapacityAtTM1IsCheckedAsTheDutysProperties) {
    const fluids::MadeFluid oil = fluids::makeDatabankFluid("iso_vg_46", {});
    ASSERT_TRUE(oil.fluid);
    const Duty taken{1.5f, 90, 20, 60, 30};      // TM1 = 75 °C, within the oil's range
    const Duty refused{1.5f, 400, 20, 300, 30};  // TM1 = 350 °C, far beyond 150 °C
    const MediumCp cp = mediumCpAt(*oil.fluid, taken.T1n, taken.T1k);
    EXPECT_FALSE(cp.refused());
    EXPECT_EQ(cp.Cp1, mediumAt(*oil.fluid, taken).properties.Cp1);
    const MediumCp none = mediumCpAt(*oil.fluid, refused.T1n, refused.T1k);
    const MediumAtDuty both = mediumAt(*oil.fluid, refused);
    ASSERT_TRUE(none.refused());
    ASSERT_TRUE(both.refused());
    EXPECT_EQ(none.check.refusal, both.check.refusal);
}

}  // namespace
}  // namespace hx
