#pragma once

#include <string>

#include "fluids/fluid.h"

namespace hx::fluids {

enum class Glycol { Ethylene, Propylene };

/// An aqueous solution of ethylene or propylene glycol, mass fraction 0.1 to 0.6, from its
/// freezing point to 100 °C, by the polynomials of Å. Melinder, "Properties of Secondary Working
/// Fluids for Indirect Systems", IIR, Paris 2010: f = Σ_i Σ_j c_ij·(x − xm)^i·(t − tm)^j, x in
/// percent by mass, t in °C (ln μ for the viscosity).
class GlycolWater final : public Fluid {
  public:
    GlycolWater(Glycol glycol, double massFraction);

    FluidProperties at(double t) const override;
    PropertyRanges ranges() const override;
    PhaseLimits phaseLimits() const override;
    std::string source() const override;

    /// Freezing point [°C] of the solution.
    double freezingPoint() const;

  private:
    Glycol glycol_;
    double x_;  ///< [% by mass]
};

}  // namespace hx::fluids
