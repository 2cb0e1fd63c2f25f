#pragma once

namespace hx::fluids::iapws {

// Liquid water by the IAPWS formulations. Temperatures absolute [K], pressures [MPa].

/// Density [kg/m³] in region 1 (liquid, 273.15 K ≤ T ≤ 623.15 K, psat(T) ≤ p ≤ 100 MPa),
/// IAPWS-IF97 (Wagner et al., 2000), from the specific volume v = (RT/p)·π·γπ.
double densityRegion1(double T, double p);

/// Isobaric heat capacity [kJ/(kg·K)] in region 1, IAPWS-IF97: cp = −R·τ²·γττ.
double heatCapacityRegion1(double T, double p);

/// Saturation temperature [K] at pressure p [MPa] (611.213 Pa ≤ p ≤ 22.064 MPa), IAPWS-IF97
/// region 4, the backward equation.
double saturationTemperature(double p);

/// Viscosity [µPa·s] at T [K] and density ρ [kg/m³], IAPWS 2008 (Huber et al., J. Phys. Chem.
/// Ref. Data 38 (2009) 101), for industrial use: μ = μ0(T)·μ1(T, ρ), the critical
/// enhancement μ2 taken as 1 (it matters only near the critical point).
double viscosity(double T, double rho);

/// Thermal conductivity [mW/(m·K)] at T [K] and density ρ [kg/m³], IAPWS 2011 (Huber et al.,
/// J. Phys. Chem. Ref. Data 41 (2012) 033102): λ = λ0(T)·λ1(T, ρ); the critical enhancement λ2
/// is left out (below 0.1 % in the liquid up to 200 °C).
double thermalConductivity(double T, double rho);

}  // namespace hx::fluids::iapws
