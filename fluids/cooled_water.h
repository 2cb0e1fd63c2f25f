#pragma once

#include <string>

#include "fluids/fluid.h"

namespace hx::fluids {

/// Liquid water as the cooled medium, 1 to 200 °C at an absolute pressure above saturation:
/// density and heat capacity by IAPWS-IF97 region 1, viscosity by IAPWS 2008, conductivity by
/// IAPWS 2011. (The cooling water keeps the program's own table.)
class CooledWater final : public Fluid {
  public:
    /// `p` the absolute pressure [MPa].
    explicit CooledWater(double p);

    FluidProperties at(double t) const override;
    PropertyRanges ranges() const override;
    PhaseLimits phaseLimits() const override;
    std::string source() const override;

  private:
    double p_;        ///< [MPa]
    double boiling_;  ///< saturation temperature at p_ [°C]
};

}  // namespace hx::fluids
