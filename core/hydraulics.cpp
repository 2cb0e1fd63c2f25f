// Friction factors of the annulus and the inner tube, and the pressure drops over the
// required tube length.
#include "core/hydraulics.h"

#include "core/flow_regimes.h"
#include "core/numeric.h"
#include "core/screening_limits.h"

namespace hx {
namespace {

constexpr double kLgDivisor = 2.302;  // lg x = ln x / 2.302, the program's constant

/// Filonenko's smooth-tube friction factor 1/(1.82·lg Re − 1.64)², valid for 4e3 < Re < 1e12.
double turbulentFriction(double re) {
    const double t = 1.82 * ln(re) / kLgDivisor - 1.64;
    return divide(1.0, t * t);
}

/// Pressure drop [at] of a stream of velocity w [m/s], friction factor lambda, length l [m],
/// density ro [kg/m³] in a duct of hydraulic diameter dh [mm]: λ·(L/d)·ρw²/2 times 1.2 for
/// local resistances. 0.12 = 1.2·0.1, where 0.1 with 9.81 turns mm and Pa into at.
float pressureDrop(float w, float lambda, float l, float ro, double dh) {
    // The product is written out: 1.2·0.1 in double is not the 0.12 the results were made with.
    constexpr double kLossesAndUnits = 0.12;
    static_assert(kLossesAndUnits - kLocalLossFactor * 0.1 < 1e-15 &&
                  kLocalLossFactor * 0.1 - kLossesAndUnits < 1e-15);
    const double wd = w;
    return single(divide(wd * wd * (double{lambda} * kLossesAndUnits * l * ro), dh) / 2.0 / 9.81);
}

}  // namespace

float fLAMBDA_TR2(float RE) {
    if (RE < kLaminarLimit) {
        return single(divide(64.0, RE));  // Hagen–Poiseuille
    }
    if (RE < kTurbulentLimit) {
        return single(ln(RE) * 0.0564 / kLgDivisor - 0.162);
    }
    return single(turbulentFriction(RE));
}

float fLAMBDA_TR1(float RE, float KAPPA) {
    // Laminar flow in a concentric annulus of diameter ratio κ: λ = Φ/Re, with Φ from the exact
    // velocity profile (Φ = 64 for a tube, 96 for parallel plates).
    const double k = KAPPA;
    const double phi =
        divide(64.0 * (1.0 - k) * (1.0 - k), k * k + 1.0 + divide(1.0 - k * k, ln(k)));
    if (RE < kLaminarLimit) {
        return single(divide(phi, RE));
    }
    if (RE < kTurbulentLimit) {
        // Straight line in lg Re through 0.04138 at lg Re = 3.602, falling by
        // (0.04138 − λ2300) over 0.24 units of lg Re.
        const float lambda2300 = single(phi / kLaminarLimit);
        return single((ln(RE) / kLgDivisor - 3.602) * (0.04138 - lambda2300) / 0.24 + 0.04138);
    }
    return single(turbulentFriction(RE));
}

float fDP1(const DesignCase& dc) {
    const double gap = (double{dc.D2} - 2.0 * dc.DELTA2) - dc.D1;  // annular gap [mm]
    return pressureDrop(dc.W1, dc.LAMBDA_TR(0), dc.L_REQ, dc.RO, gap);
}

float fDP2(const DesignCase& dc) {
    const double bore = double{dc.D1} - 2.0 * dc.DELTA1;  // bore of the inner tube [mm]
    return pressureDrop(dc.W2, dc.LAMBDA_TR(1), dc.L_REQ, dc.RO_W, bore);
}

bool DP_OK(const DesignCase& dc) {
    // Half of the allowed drop is the design limit; equal passes.
    const float lim1 = halfAllowedDrop(dc.DELTAP1);
    const float lim2 = halfAllowedDrop(dc.DELTAP2);
    return lim1 >= dc.DP1 && lim2 >= dc.DP2;
}

}  // namespace hx
