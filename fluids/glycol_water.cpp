/*
 * Evaluates Melinder's two-variable property polynomials for ethylene and propylene glycol
 * solutions. The constructor stores the concentration in percent by mass. Each property query
 * picks the coefficient set for the glycol kind and sums an 18-term polynomial in the offsets of
 * concentration and temperature from that fit's centre point. The freezing point is the same
 * polynomial taken at the fit's centre temperature. It sets the lower end of every property range
 * and the lower phase limit, while kHighest caps the ranges at 100 °C.
 */
#include "fluids/glycol_water.h"

#include <array>
#include <cmath>

namespace hx::fluids {
namespace {

/// Melinder's 18 coefficients of one property, in the order i = 0..5 (powers of x − xm), and
/// for each i the powers j of t − tm: 0..3, 0..3, 0..3, 0..2, 0..1, 0.
using Coefficients = std::array<double, 18>;
// Entry i counts the powers of t − tm that go with (x − xm)^i. The counts add up to 4+4+4+3+2+1 =
// 18, the size of Coefficients, so melinder's index k ends exactly at 18. Changing one count would
// misalign every coefficient after it.
constexpr std::array<int, 6> kPowersOfT{4, 4, 4, 3, 2, 1};

// One centre point (xm, tm) shared by all five coefficient sets, so every property of a glycol
// uses the same offsets dx and dt.
struct MelinderFit {
    double xm;              ///< [% by mass]
    double tm;              ///< [°C]
    Coefficients freezing;  ///< [°C]
    Coefficients rho;       ///< [kg/m³]
    Coefficients cp;        ///< [J/(kg·K)]
    Coefficients lambda;    ///< [W/(m·K)]
    Coefficients lnMu;      ///< ln(μ [mPa·s])
};

// Melinder (2010), ethylene glycol – water.
constexpr MelinderFit kEthylene{
    30.8462,
    31.728,
    {-1.525e1, -1.566e-6, -2.278e-7, 2.169e-9, -8.080e-1, -1.339e-6, 2.047e-08, -2.717e-11,
     -1.334e-2, 6.332e-8, 2.373e-10, -2.183e-12, -7.293e-5, -1.764e-9, -2.442e-11, 1.006e-6,
     -7.662e-11, 1.140e-9},
    {1.034e3, -4.781e-1, -2.692e-3, 4.725e-6, 1.311e0, -6.876e-3, 4.805e-5, 1.690e-8, 7.490e-5,
     7.855e-5, -3.995e-7, 4.982e-9, -1.062e-4, 1.229e-6, -1.153e-8, -9.623e-7, -7.221e-8, 4.891e-8},
    {3.737e3, 2.930e0, -4.675e-3, -1.389e-5, -1.799e1, 1.046e-1, -4.147e-4, 1.847e-7, -9.933e-2,
     3.516e-4, 5.109e-6, -7.138e-8, 2.610e-3, -1.189e-6, -1.643e-7, 1.537e-5, -4.272e-7, -1.618e-6},
    {4.720e-1, 8.903e-4, -1.058e-6, -2.789e-9, -4.286e-3, -1.473e-5, 1.059e-7, -1.142e-10, 1.747e-5,
     6.814e-8, -3.612e-9, 2.365e-12, 3.017e-8, -2.412e-9, 4.004e-11, -1.322e-09, 2.555e-11,
     2.678e-11},
    {4.705e-1, -2.550e-2, 1.782e-4, -7.669e-7, 2.471e-2, -1.171e-4, 1.052e-6, -1.634e-8, 3.328e-6,
     -1.086e-6, -1.051e-8, -6.475e-10, 1.695e-6, 3.157e-9, 4.063e-10, 3.089e-8, 1.831e-10,
     -1.865e-9},
};

// Melinder (2010), propylene glycol – water.
constexpr MelinderFit kPropylene{
    30.7031,
    32.7089,
    {-1.325e1, -3.820e-5, 7.865e-7, -1.733e-9, -6.631e-1, 6.774e-6, -6.242e-8, -7.819e-10,
     -1.094e-2, 5.332e-8, -4.169e-9, 3.288e-11, -2.283e-4, -1.131e-8, 1.918e-10, -3.409e-6,
     8.035e-11, 1.465e-8},
    {1.018e3, -5.406e-1, -2.666e-3, 1.347e-5, 7.604e-1, -9.450e-3, 5.541e-5, -1.343e-7, -2.498e-3,
     2.700e-5, -4.018e-7, 3.376e-9, -1.550e-4, 2.829e-6, -7.175e-9, -1.131e-6, -2.221e-8, 2.342e-8},
    {3.882e3, 2.699e0, -1.659e-3, -1.032e-5, -1.304e1, 5.070e-2, -4.752e-5, 1.522e-6, -1.598e-1,
     9.534e-5, 1.167e-5, -4.870e-8, 3.539e-4, 3.102e-5, -2.950e-7, 5.000e-5, -7.135e-7, -4.959e-7},
    {4.513e-1, 7.955e-4, 3.482e-8, -5.966e-9, -4.795e-3, -1.678e-5, 8.941e-8, 1.493e-10, 2.076e-5,
     1.563e-7, -4.615e-9, 9.897e-12, -9.083e-8, -2.518e-9, 6.543e-11, -5.952e-10, -3.605e-11,
     2.104e-11},
    {6.837e-1, -3.045e-2, 2.525e-4, -1.399e-6, 3.328e-2, -3.984e-4, 4.332e-6, -1.860e-8, 5.453e-5,
     -8.600e-8, -1.593e-8, -4.465e-11, -3.900e-6, 1.054e-7, -1.589e-9, -1.587e-8, 4.475e-10,
     3.564e-9},
};

// Any value other than Ethylene selects the propylene coefficients.
const MelinderFit& fitOf(Glycol glycol) {
    return glycol == Glycol::Ethylene ? kEthylene : kPropylene;
}

/// Melinder's polynomial at x [%] and t [°C].
double melinder(const Coefficients& c, const MelinderFit& fit, double x, double t) {
    const double dx = x - fit.xm;
    const double dt = t - fit.tm;
    double sum = 0.0;
    std::size_t k = 0;
    double dxi = 1.0;
    // The outer loop raises dx by one power per group, the inner loop raises dt, and k walks the
    // coefficients in stored order. For example, group i = 3 has three terms, c[12]·dx³,
    // c[13]·dx³·dt and c[14]·dx³·dt².
    for (int powers : kPowersOfT) {
        double dtj = 1.0;
        for (int j = 0; j < powers; ++j) {
            sum += c[k++] * dxi * dtj;
            dtj *= dt;
        }
        dxi *= dx;
    }
    return sum;
}

constexpr double kHighest = 100.0;  // [°C] the top of the fits

}  // namespace

// massFraction is a fraction and the fits take percent, so 0.3 becomes x_ = 30. No range check is
// made here.
GlycolWater::GlycolWater(Glycol glycol, double massFraction)
    : glycol_(glycol), x_(massFraction * 100.0) {}

double GlycolWater::freezingPoint() const {
    const MelinderFit& fit = fitOf(glycol_);
    // The freezing-point fit depends on x alone; its t terms are fitting noise, taken at tm.
    return melinder(fit.freezing, fit, x_, fit.tm);
}

FluidProperties GlycolWater::at(double t) const {
    const MelinderFit& fit = fitOf(glycol_);
    FluidProperties p;
    p.rho = melinder(fit.rho, fit, x_, t);
    p.cp = melinder(fit.cp, fit, x_, t) / 1000.0;  // J/(kg·K) -> kJ/(kg·K)
    p.lambda = melinder(fit.lambda, fit, x_, t);
    // The fit gives ln μ, so exp returns a positive viscosity for any finite sum.
    p.mu = std::exp(melinder(fit.lnMu, fit, x_, t));  // mPa·s = cP
    return p;
}

PropertyRanges GlycolWater::ranges() const {
    // All four properties share one range, from the freezing point of this concentration up to
    // kHighest. freezingPoint is recomputed on each call.
    const TemperatureRange range{freezingPoint(), kHighest};
    return {range, range, range, range};
}

PhaseLimits GlycolWater::phaseLimits() const {
    // Only the lower limit is set, the freezing point; the second member is left empty.
    return {freezingPoint(), std::nullopt};
}

std::string GlycolWater::source() const {
    return "Å. Melinder, Properties of Secondary Working Fluids for Indirect Systems, IIR, "
           "Paris, 2010.";
}

}  // namespace hx::fluids
