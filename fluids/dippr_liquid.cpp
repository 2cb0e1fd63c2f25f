/*
 * Evaluates a pure liquid by converting °C to kelvin, applying each property's DIPPR equation to
 * its fitted coefficients, and turning molar units into mass units. Each property's range is its
 * own fit's Tmin to Tmax, shifted to °C. The phase limits are the stored melting and boiling
 * points.
 */
#include "fluids/dippr_liquid.h"

#include <cmath>

namespace hx::fluids {
namespace {

/// DIPPR eq. 100: C1 + C2·T + C3·T² + C4·T³ + C5·T⁴.
double equation100(const DipprFit& c, double T) {
    // Horner's form of the quartic: the same polynomial with four multiplications.
    return c.C1 + T * (c.C2 + T * (c.C3 + T * (c.C4 + T * c.C5)));
}

/// DIPPR eq. 101: exp(C1 + C2/T + C3·ln T + C4·T^C5).
double equation101(const DipprFit& c, double T) {
    return std::exp(c.C1 + c.C2 / T + c.C3 * std::log(T) + c.C4 * std::pow(T, c.C5));
}

/// DIPPR eq. 105: C1 / C2^(1 + (1 − T/C3)^C4).
double equation105(const DipprFit& c, double T) {
    return c.C1 / std::pow(c.C2, 1.0 + std::pow(1.0 - T / c.C3, c.C4));
}

/// DIPPR eq. 114 with τ = 1 − T/Tc: A²/τ + B − 2AC·τ − AD·τ² − C²τ³/3 − CDτ⁴/2 − D²τ⁵/5.
double equation114(const DipprFit& c, double T, double Tc) {
    const double A = c.C1, B = c.C2, C = c.C3, D = c.C4;
    const double tau = 1.0 - T / Tc;
    return A * A / tau + B - 2.0 * A * C * tau - A * D * tau * tau - C * C * tau * tau * tau / 3.0 -
           C * D * std::pow(tau, 4) / 2.0 - D * D * std::pow(tau, 5) / 5.0;
}

TemperatureRange celsius(const DipprFit& c) {
    return {c.Tmin - kZeroCelsius, c.Tmax - kZeroCelsius};
}

}  // namespace

FluidProperties DipprLiquid::at(double t) const {
    const double T = t + kZeroCelsius;
    FluidProperties p;
    // The molar density in kmol/m³ times the molar mass in kg/kmol gives kg/m³.
    p.rho = equation105(data_.density, T) * data_.molarMass;  // kmol/m³ -> kg/m³
    // A positive criticalT selects eq. 114; zero selects eq. 100.
    const double cpMolar = data_.criticalT > 0.0
                               ? equation114(data_.heatCapacity, T, data_.criticalT)
                               : equation100(data_.heatCapacity, T);
    // For example, 100000 J/(kmol·K) with a molar mass of 50 kg/kmol gives 2000 J/(kg·K), which is
    // 2 kJ/(kg·K).
    p.cp = cpMolar / data_.molarMass / 1000.0;        // J/(kmol·K) -> kJ/(kg·K)
    p.mu = equation101(data_.viscosity, T) * 1000.0;  // Pa·s -> cP
    p.lambda = equation100(data_.conductivity, T);
    return p;
}

PropertyRanges DipprLiquid::ranges() const {
    // The brace order must follow PropertyRanges' fields (cp, mu, lambda, rho), so density's fit
    // comes last.
    return {celsius(data_.heatCapacity), celsius(data_.viscosity), celsius(data_.conductivity),
            celsius(data_.density)};
}

PhaseLimits DipprLiquid::phaseLimits() const {
    return {data_.melting, data_.boiling};
}

std::string DipprLiquid::source() const {
    return "Perry's Chemical Engineers' Handbook, 8th ed. (2008), уравнения DIPPR: таблицы "
           "2-32, 2-153, 2-313, 2-315; температуры плавления и кипения: CRC Handbook of "
           "Chemistry and Physics.";
}

}  // namespace hx::fluids
