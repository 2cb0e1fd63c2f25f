#include "fluids/ideal_gas.h"

#include <cmath>

#include "fluids/fluid_texts.h"
#include "fluids/message_fill.h"

namespace hx::fluids {
namespace {

constexpr double kUniversalGasConstant = 8.314462618;  // [J/(mol·K)] = [kJ/(kmol·K)]

/// Above this absolute pressure the ideal gas and the dilute-gas transport lose accuracy [MPa].
constexpr double kIdealGasPressureLimit = 1.0;

/// DIPPR eq. 102: C1·T^C2 / (1 + C3/T + C4/T²).
double equation102(const DipprFit& c, double T) {
    return c.C1 * std::pow(T, c.C2) / (1.0 + c.C3 / T + c.C4 / (T * T));
}

/// U.S. Standard Atmosphere 1976, eq. 51: μ = β·T^1.5/(T + S) [Pa·s].
double standardAtmosphereViscosity(double T) {
    constexpr double beta = 1.458e-6;  // [kg/(s·m·K^0.5)]
    constexpr double S = 110.4;        // Sutherland's constant [K]
    return beta * T * std::sqrt(T) / (T + S);
}

/// U.S. Standard Atmosphere 1976, eq. 53: k = 2.64638e-3·T^1.5/(T + 245.4·10^(−12/T)) [W/(m·K)].
double standardAtmosphereConductivity(double T) {
    return 2.64638e-3 * T * std::sqrt(T) / (T + 245.4 * std::pow(10.0, -12.0 / T));
}

TemperatureRange celsius(const DipprFit& c) {
    return {c.Tmin - kZeroCelsius, c.Tmax - kZeroCelsius};
}

}  // namespace

std::array<double, 5> airCpOverR() {
    // Sea-level composition by mole fraction, U.S. Standard Atmosphere 1976, Table 3; the
    // polynomials of N2, O2, Ar and CO2 from Poling et al. (2001), Appendix A.
    struct Constituent {
        double fraction;
        std::array<double, 5> a;
    };
    constexpr std::array<Constituent, 4> constituents{{
        {0.78084, {3.539, -0.261e-3, 0.007e-5, 0.157e-8, -0.099e-11}},
        {0.209476, {3.630, -1.794e-3, 0.658e-5, -0.601e-8, 0.179e-11}},
        {0.00934, {2.5, 0.0, 0.0, 0.0, 0.0}},
        {0.000314, {3.259, 1.356e-3, 1.502e-5, -2.374e-8, 1.056e-11}},
    }};
    std::array<double, 5> mean{};
    double total = 0.0;
    for (const Constituent& c : constituents) {
        total += c.fraction;
    }
    for (const Constituent& c : constituents) {
        for (std::size_t k = 0; k < mean.size(); ++k) {
            mean[k] += c.fraction / total * c.a[k];
        }
    }
    return mean;
}

FluidProperties IdealGas::at(double t) const {
    const double T = t + kZeroCelsius;
    const auto& a = data_.cpOverR;
    const double cpOverR = a[0] + T * (a[1] + T * (a[2] + T * (a[3] + T * a[4])));
    FluidProperties p;
    p.cp = cpOverR * kUniversalGasConstant / data_.molarMass;  // kJ/(kmol·K) -> kJ/(kg·K)
    // ρ = p·M/(R·T); p in MPa, R·T/M in kJ/kg: MPa/(kJ/kg) = 1000 kg/m³.
    p.rho = p_ * 1000.0 * data_.molarMass / (kUniversalGasConstant * T);
    if (data_.transport == GasTransport::StandardAtmosphere) {
        p.mu = standardAtmosphereViscosity(T) * 1000.0;  // Pa·s -> cP
        p.lambda = standardAtmosphereConductivity(T);
    } else {
        p.mu = equation102(data_.viscosity, T) * 1000.0;
        p.lambda = equation102(data_.conductivity, T);
    }
    return p;
}

PropertyRanges IdealGas::ranges() const {
    const TemperatureRange mu = data_.transport == GasTransport::StandardAtmosphere
                                    ? data_.transportRange
                                    : celsius(data_.viscosity);
    const TemperatureRange lambda = data_.transport == GasTransport::StandardAtmosphere
                                        ? data_.transportRange
                                        : celsius(data_.conductivity);
    // The ideal-gas law holds over the whole range of the heat capacity.
    return {data_.cpRange, mu, lambda, data_.cpRange};
}

std::string IdealGas::stateWarning() const {
    if (p_ <= kIdealGasPressureLimit) {
        return {};
    }
    return fillText(text::kGasAbove1MPa, {{"p", numberForMessage(p_)}});
}

}  // namespace hx::fluids
