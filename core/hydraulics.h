#pragma once

#include "core/design_case.h"

namespace hx {

// Friction factors and pressure drops of both streams. Regimes by Reynolds number: laminar
// below 2300, transition from 2300 to below 4000, turbulent from 4000. lg x is ln x / 2.302.

/// Allowance for the local resistances of a section (bends, entries, exits) on the friction
/// loss of its straight tube [-].
inline constexpr double kLocalLossFactor = 1.2;

/// Friction factor in the inner tube [-]: 64/Re laminar; 0.0564·lg Re − 0.162 in transition;
/// Filonenko 1/(1.82·lg Re − 1.64)² turbulent.
float fLAMBDA_TR2(float RE);

/// Friction factor in the annulus of diameter ratio KAPPA [-]: laminar Φ/Re with the annulus
/// shape factor Φ = 64(1−κ)²/(κ² + 1 + (1−κ²)/ln κ) (exact laminar annular flow); a straight
/// line in lg Re through 0.04138 at lg Re = 3.602 in transition; Filonenko turbulent.
float fLAMBDA_TR1(float RE, float KAPPA);

/// Pressure drop of the cooled medium over L_REQ [at], from W1, LAMBDA_TR(0), RO and the annular
/// gap: λ·(L/d)·ρw²/2 with a 1.2 allowance for local resistances, 1 at = 9.81e4 Pa.
float fDP1(const DesignCase& dc);

/// Pressure drop of the water over L_REQ [at], from W2, LAMBDA_TR(1), RO_W and the bore.
float fDP2(const DesignCase& dc);

/// True when both pressure drops are at most half of their allowed values.
bool DP_OK(const DesignCase& dc);

}  // namespace hx
