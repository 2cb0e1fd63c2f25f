#pragma once

namespace hx {

// The Reynolds numbers at which the calculation changes its correlations. Each stream is judged
// by its own Reynolds number, RE1 in the annulus, RE2 in the inner tube.

/// Laminar flow up to here [-]: the film coefficients take their laminar forms up to and
/// including it, the friction factors below it.
inline constexpr double kLaminarLimit = 2300.0;
/// Turbulent friction from here on [-]; between kLaminarLimit and this, the transition forms.
inline constexpr double kTurbulentLimit = 4000.0;
/// Full turbulence above here [-]: a power-law film coefficient competes with Gnielinski's, the
/// smaller of the two is taken, and the wall Prandtl number enters.
inline constexpr double kFullyTurbulentLimit = 10000.0;

}  // namespace hx
