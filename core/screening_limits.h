#pragma once

#include <cstdint>

#include "core/case_inputs.h"
#include "core/numeric.h"

namespace hx {

// The limits a variant must meet to pass the screening. A value equal to its limit passes.

/// Largest velocity of the water in the inner tube, whatever the medium [m/s].
inline constexpr float kWaterVelocityLimit = 5.0f;
/// Largest velocity of a liquid in the annulus [m/s].
inline constexpr float kLiquidVelocityLimit = 5.0f;
/// Largest velocity of a gas in the annulus [m/s].
inline constexpr float kGasVelocityLimit = 100.0f;

/// W1_MAX: the velocity limit of the cooled medium in the annulus [m/s]; MEDIUM 1 is a liquid,
/// any other value a gas.
constexpr float W1_MAX(std::int16_t MEDIUM) {
    return mediumOf(MEDIUM) == Medium::Liquid ? kLiquidVelocityLimit : kGasVelocityLimit;
}

/// The share of its allowed pressure drop a stream may use in the screening [-]: the other half
/// is left for the piping around the exchanger.
inline constexpr double kAllowedDropShare = 0.5;

/// The largest pressure drop a stream may have: half of its allowed drop DELTAP [at], in single
/// precision.
inline float halfAllowedDrop(float DELTAP) {
    return single(kAllowedDropShare * DELTAP);
}

}  // namespace hx
