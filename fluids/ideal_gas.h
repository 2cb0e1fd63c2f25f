#pragma once

#include <array>
#include <string>

#include "fluids/dippr_liquid.h"
#include "fluids/fluid.h"

namespace hx::fluids {

/// How a gas's viscosity and conductivity at low pressure are computed.
enum class GasTransport {
    Dippr102,            ///< DIPPR eq. 102 with Perry's coefficients (Tables 2-312, 2-314)
    StandardAtmosphere,  ///< air: the U.S. Standard Atmosphere 1976 (NOAA-S/T 76-1562)
};

struct GasData {
    double molarMass;  ///< [kg/kmol]
    /// Ideal-gas heat capacity Cp/R = a0 + a1·T + a2·T² + a3·T³ + a4·T⁴, T in K; B. E. Poling,
    /// J. M. Prausnitz, J. P. O'Connell, The Properties of Gases and Liquids, 5th ed. (2001),
    /// Appendix A.
    std::array<double, 5> cpOverR;
    TemperatureRange cpRange;  ///< [°C]
    GasTransport transport;
    DipprFit viscosity;               ///< eq. 102 [Pa·s]
    DipprFit conductivity;            ///< eq. 102 [W/(m·K)]
    TemperatureRange transportRange;  ///< [°C] for StandardAtmosphere
    const char* source;
};

/// A gas at an absolute pressure: ideal-gas density ρ = p·M/(R·T) and heat capacity, transport
/// properties of the dilute gas. Above 1 MPa it warns that both lose accuracy.
class IdealGas final : public Fluid {
  public:
    /// `p` the absolute pressure [MPa].
    IdealGas(const GasData& data, double p) : data_(data), p_(p) {}

    FluidProperties at(double t) const override;
    PropertyRanges ranges() const override;
    std::string source() const override { return data_.source; }
    bool isGas() const override { return true; }
    std::string stateWarning() const override;

  private:
    GasData data_;
    double p_;  ///< [MPa]
};

/// Air's ideal-gas Cp/R: the mole-fraction mean of its constituents' polynomials.
std::array<double, 5> airCpOverR();

}  // namespace hx::fluids
