#pragma once

#include <optional>
#include <string>

namespace hx::fluids {

/// 0 °C on the absolute scale [K].
inline constexpr double kZeroCelsius = 273.15;

/// The four properties of a fluid at one temperature, in the units of the design case.
struct FluidProperties {
    double cp = 0;      ///< heat capacity [kJ/(kg·K)]
    double mu = 0;      ///< dynamic viscosity [cP] (= mPa·s)
    double lambda = 0;  ///< thermal conductivity [W/(m·K)]
    double rho = 0;     ///< density [kg/m³]
};

/// A closed interval of temperature points [°C].
struct TemperatureRange {
    double low = 0;   ///< [°C]
    double high = 0;  ///< [°C]

    bool contains(double t) const { return t >= low && t <= high; }
};

/// Where the correlation of each property was fitted or tabulated [°C]; outside it the value is
/// an extrapolation.
struct PropertyRanges {
    TemperatureRange cp, mu, lambda, rho;
};

/// Where the fluid stops being what its correlations describe: it freezes below `freezing`, it
/// boils above `boiling` (at its pressure). Either may be absent (a gas, an oil without a data
/// sheet's pour point).
struct PhaseLimits {
    std::optional<double> freezing;  ///< [°C]
    std::optional<double> boiling;   ///< [°C]
};

/// A fluid: its properties as functions of temperature, where they hold, and where they come
/// from. A gas is taken at the absolute pressure it was made with.
class Fluid {
  public:
    virtual ~Fluid() = default;

    /// Cp, μ, λ and ρ at temperature `t` [°C]. Defined (by extrapolation) outside the ranges too;
    /// checkFluidTemperature says whether that is acceptable.
    virtual FluidProperties at(double t) const = 0;

    virtual PropertyRanges ranges() const = 0;
    virtual PhaseLimits phaseLimits() const { return {}; }

    /// The publication the correlations come from, as a citation text.
    virtual std::string source() const = 0;

    /// True for a gas (ГАЗ), false for a liquid (ЖИДКОСТЬ).
    virtual bool isGas() const { return false; }

    /// A warning about the fluid's state as a whole, whatever the temperature (an ideal gas at a
    /// pressure where it stops being ideal). Empty when there is none.
    virtual std::string stateWarning() const { return {}; }

    /// Whether a temperature far outside the ranges refuses the run. The values typed by the
    /// user extrapolate instead: they are marked, never refused.
    virtual bool refusesFarOutside() const { return true; }
};

}  // namespace hx::fluids
