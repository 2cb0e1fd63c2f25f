#pragma once

#include <string>

#include "fluids/fluid.h"

namespace hx::fluids {

/// A petroleum product described by its data sheet's three values.
struct OilDataSheet {
    double NU40 = 0;   ///< kinematic viscosity at 40 °C [mm²/s]
    double NU100 = 0;  ///< kinematic viscosity at 100 °C [mm²/s]
    double RO15 = 0;   ///< density at 15 °C [kg/m³]
};

/// Which thermal-expansion coefficients of the petroleum measurement tables apply.
enum class PetroleumClass { LubricatingOil, FuelOil };

/// A mineral oil or fuel from its data sheet:
/// - kinematic viscosity by the Walther equation of ASTM D341-09 through the two data-sheet
///   points, log10 log10 Z = A − B·log10 T, Z = ν + 0.7 + exp(−1.47 − 1.84ν − 0.51ν²);
/// - density by ASTM D1250-80 / API MPMS 11.1 (1980), Table 54B (fuel oils) or 54D
///   (lubricating oils): ρ = ρ15·exp(−α15·Δt·(1 + 0.8·α15·Δt)), α15 = K0/ρ15² + K1/ρ15;
/// - heat capacity and thermal conductivity by Cragoe, "Thermal Properties of Petroleum
///   Products", NBS Miscellaneous Publication 97 (1929), from the relative density.
class MineralOil final : public Fluid {
  public:
    MineralOil(const OilDataSheet& sheet, PetroleumClass kind);

    FluidProperties at(double t) const override;
    PropertyRanges ranges() const override;
    std::string source() const override;

    /// Kinematic viscosity [mm²/s] at t [°C].
    double kinematicViscosity(double t) const;
    /// Density [kg/m³] at t [°C].
    double density(double t) const;

  private:
    OilDataSheet sheet_;
    PetroleumClass kind_;
    double A_, B_;    ///< the Walther line through the two points
    double alpha15_;  ///< thermal-expansion coefficient at 15 °C [1/K]
};

}  // namespace hx::fluids
