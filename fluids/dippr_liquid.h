#pragma once

#include <string>

#include "fluids/fluid.h"

namespace hx::fluids {

/// The coefficients of one DIPPR equation with the range Perry's tables give them for [K].
struct DipprFit {
    double C1 = 0, C2 = 0, C3 = 0, C4 = 0, C5 = 0;
    double Tmin = 0, Tmax = 0;  ///< [K]
};

/// A pure organic liquid by the DIPPR equations with the coefficients of Perry's Chemical
/// Engineers' Handbook, 8th ed. (2008), Tables 2-32 (density, eq. 105), 2-153 (heat capacity,
/// eq. 100 or 114), 2-313 (viscosity, eq. 101) and 2-315 (thermal conductivity, eq. 100).
struct DipprLiquidData {
    double molarMass;       ///< [kg/kmol]
    DipprFit density;       ///< eq. 105, C1 in kmol/m³
    DipprFit heatCapacity;  ///< eq. 100 [J/(kmol·K)], or eq. 114 when `criticalT` is set
    double criticalT;       ///< [K] for eq. 114; 0 for eq. 100
    DipprFit viscosity;     ///< eq. 101 [Pa·s]
    DipprFit conductivity;  ///< eq. 100 [W/(m·K)]
    double melting;         ///< [°C] (CRC Handbook of Chemistry and Physics)
    double boiling;         ///< normal boiling point at 101.325 kPa [°C] (CRC Handbook)
};

class DipprLiquid final : public Fluid {
  public:
    explicit DipprLiquid(const DipprLiquidData& data) : data_(data) {}

    FluidProperties at(double t) const override;
    PropertyRanges ranges() const override;
    PhaseLimits phaseLimits() const override;
    std::string source() const override;

  private:
    DipprLiquidData data_;
};

}  // namespace hx::fluids
