// The temperature check: in range, a warning up to 10 K outside, a refusal further out or
// beyond a phase limit.
#include <gtest/gtest.h>

#include "fluids/cooled_water.h"
#include "fluids/dippr_liquid.h"
#include "fluids/fluid_check.h"
#include "fluids/message_fill.h"
#include "fluids/mineral_oil.h"
#include "fluids/pure_substances.h"

namespace hx::fluids {
namespace {

// The lubricating-oil case.
const MineralOil kOil({46, 6.8, 870}, PetroleumClass::LubricatingOil);  // every range −10..150

TEST(FluidCheck, VerdictByDistanceFromTheRange) {
    const struct {
        double t;
        FluidVerdict verdict;
    } cases[] = {
        {-10, FluidVerdict::InRange},      {150, FluidVerdict::InRange},
        {155, FluidVerdict::Extrapolated}, {160, FluidVerdict::Extrapolated},
        {-20, FluidVerdict::Extrapolated}, {160.5, FluidVerdict::Refused},
        {-25, FluidVerdict::Refused},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(checkFluidTemperature(kOil, c.t).verdict, c.verdict) << c.t;
    }
}

TEST(FluidCheck, WarningNamesThePropertyTheTemperatureAndTheRange) {
    const FluidCheck check = checkFluidTemperature(kOil, 155);
    // At 155 all four property ranges are exceeded, one warning each. Index 1 is the viscosity
    // warning.
    ASSERT_EQ(check.warnings.size(), 4u);
    EXPECT_EQ(check.warnings[1],
              "Вязкость среды при 155 гр.Цельс. найдена за пределами диапазона ее корреляции "
              "(-10 - 150 гр.Цельс.): значение продолжено и менее точно.");
}

TEST(FluidCheck, RefusalSaysWhatToChange) {
    const FluidCheck far = checkFluidTemperature(kOil, 175);
    // A refusal is reported without the warnings that a milder verdict would carry.
    EXPECT_TRUE(far.warnings.empty());
    EXPECT_NE(far.refusal.find("175 гр.Цельс."), std::string::npos) << far.refusal;
    EXPECT_NE(far.refusal.find("Измените температуры среды"), std::string::npos) << far.refusal;

    // Methanol boils at 64.7 °C, within 10 K of its ranges' top: the phase limit decides.
    const FluidCheck boiling = checkFluidTemperature(DipprLiquid(substance::kMethanol), 66);
    EXPECT_EQ(boiling.verdict, FluidVerdict::Refused);
    EXPECT_NE(boiling.refusal.find("кипит"), std::string::npos) << boiling.refusal;
    // The boiling point appears in the text formatted by numberForMessage.
    EXPECT_NE(boiling.refusal.find("64.7"), std::string::npos) << boiling.refusal;
}

TEST(FluidCheck, WaterAbove100CNeedsThePressureToStayLiquid) {
    // The argument is the pressure in MPa. At atmospheric pressure water at 120 °C is refused,
    // while at 1 MPa it is in range.
    EXPECT_EQ(checkFluidTemperature(CooledWater(0.101325), 120).verdict, FluidVerdict::Refused);
    EXPECT_EQ(checkFluidTemperature(CooledWater(1.0), 120).verdict, FluidVerdict::InRange);
    const FluidCheck check = checkFluidTemperature(CooledWater(0.101325), 120);
    EXPECT_NE(check.refusal.find("давление P"), std::string::npos) << check.refusal;
}

TEST(FluidCheck, BothTemperaturesMergedTheWorseVerdictWins) {
    const FluidCheck both = checkFluidTemperatures(kOil, 155, 40);
    // 155 is extrapolated and 40 is in range. The merge keeps the worse verdict and only the four
    // warnings from 155.
    EXPECT_EQ(both.verdict, FluidVerdict::Extrapolated);
    EXPECT_EQ(both.warnings.size(), 4u);
    const FluidCheck refused = checkFluidTemperatures(kOil, 40, 175);
    EXPECT_EQ(refused.verdict, FluidVerdict::Refused);
    EXPECT_FALSE(refused.refusal.empty());
}

TEST(MessageFill, NumbersAreLocaleFreeWithFourFigures) {
    EXPECT_EQ(numberForMessage(155.0), "155");
    EXPECT_EQ(numberForMessage(-10.0), "-10");
    EXPECT_EQ(numberForMessage(64.7), "64.7");
    // Four significant figures with trailing zeros dropped and a '.' separator: 179.8856 gives
    // 179.9 and 0.101325 gives 0.1013.
    EXPECT_EQ(numberForMessage(179.8856), "179.9");
    EXPECT_EQ(numberForMessage(0.101325), "0.1013");
    // Placeholders without a value, like {c}, are left as written.
    EXPECT_EQ(fillText("{a} и {b}, {c}", {{"a", "1"}, {"b", "2"}}), "1 и 2, {c}");
}

}  // namespace
}  // namespace hx::fluids
