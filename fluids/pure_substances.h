#pragma once

#include "fluids/dippr_liquid.h"
#include "fluids/ideal_gas.h"

namespace hx::fluids::substance {

// Pure liquids: Perry's Chemical Engineers' Handbook, 8th ed. (2008), DIPPR coefficients.
extern const DipprLiquidData kEthyleneGlycol;
extern const DipprLiquidData kPropyleneGlycol;
extern const DipprLiquidData kMethanol;
extern const DipprLiquidData kEthanol;
extern const DipprLiquidData kAcetone;
extern const DipprLiquidData kToluene;
extern const DipprLiquidData kHeptane;

// Gases.
extern const GasData kAir;
extern const GasData kNitrogen;
extern const GasData kOxygen;
extern const GasData kCarbonDioxide;
extern const GasData kMethane;
extern const GasData kHydrogen;
extern const GasData kArgon;

}  // namespace hx::fluids::substance
