#pragma once

#include <string>
#include <vector>

#include "fluids/fluid.h"

namespace hx::fluids {

/// How far the properties at a temperature can be trusted.
enum class FluidVerdict {
    InRange,          ///< every property within the range of its correlation
    Extrapolated,     ///< some property up to 10 K outside: the run goes on with a warning
    FarExtrapolated,  ///< the values typed, more than 10 K outside their two points: marked
    Refused,          ///< further outside, or frozen or boiling: no properties
};

/// The outcome of a temperature check: the verdict, a warning for every property outside its
/// range (or about the fluid's state), and for a refusal the message that says what to change.
struct FluidCheck {
    FluidVerdict verdict = FluidVerdict::InRange;
    std::vector<std::string> warnings;
    std::string refusal;
};

/// Checks the fluid at temperature `t` [°C]: beyond a phase limit, or more than 10 K outside a
/// property's range, it is refused (the own medium is marked instead); up to 10 K outside, it
/// warns, naming the property, the temperature and the range.
FluidCheck checkFluidTemperature(const Fluid& fluid, double t);

/// The check at both property temperatures (TM1, TM2) merged: the worse verdict, the warnings of
/// both in order, the first refusal, and the fluid's state warning once.
FluidCheck checkFluidTemperatures(const Fluid& fluid, double tm1, double tm2);

}  // namespace hx::fluids
