#pragma once

#include "core/case_inputs.h"
#include "fluids/fluid.h"

namespace hx::fluids {

/// The seven properties of the cooled medium as a case keeps them: heat capacity, viscosity and
/// conductivity at TM1 and at TM2, density at TM1.
using MediumProperties = hx::MediumProperties;

/// The seven values of a fluid at TM1 and TM2 [°C], each rounded to single precision. A value
/// beyond the single range (an own medium extrapolated far) stays infinite: the rows refuse it.
MediumProperties mediumProperties(const Fluid& fluid, float TM1, float TM2);

/// The values the user typed, read as a fluid. Between and beyond the two temperatures:
/// Cp and λ on the straight line through the two points; a liquid's μ by Andrade's equation
/// (ln μ linear in 1/T, T absolute), a gas's μ as a power of the absolute temperature through
/// the two points; ρ a liquid's one value, a gas's ideal-gas value at constant pressure (∝ 1/T).
/// At TM1 and TM2 it gives back the typed values themselves, bit for bit.
class OwnMedium final : public Fluid {
  public:
    OwnMedium(const MediumProperties& typed, float TM1, float TM2, bool gas);

    FluidProperties at(double t) const override;
    PropertyRanges ranges() const override;
    std::string source() const override;
    bool isGas() const override { return gas_; }
    bool refusesFarOutside() const override { return false; }

  private:
    MediumProperties typed_;
    double t1_, t2_;  ///< [°C]
    bool gas_;
};

}  // namespace hx::fluids
