/*
 * Evaluates liquid water at the pressure given to the constructor, converting each °C temperature
 * to kelvin. The saturation temperature is computed once and serves as the boiling limit, with 0
 * °C as freezing.
 */
#include "fluids/cooled_water.h"

#include "fluids/iapws.h"

namespace hx::fluids {
namespace {

// All four properties share this interval, so one stray temperature can draw up to four warnings
// from checkFluidTemperature.
constexpr TemperatureRange kWaterRange{1.0, 200.0};  // [°C]

}  // namespace

CooledWater::CooledWater(double p)
    : p_(p), boiling_(iapws::saturationTemperature(p) - kZeroCelsius) {}

FluidProperties CooledWater::at(double t) const {
    const double T = t + kZeroCelsius;
    FluidProperties props;
    props.rho = iapws::densityRegion1(T, p_);
    props.cp = iapws::heatCapacityRegion1(T, p_);
    // Viscosity and conductivity take the density computed just above, so density must come first.
    props.mu = iapws::viscosity(T, props.rho) / 1000.0;                // µPa·s -> cP
    props.lambda = iapws::thermalConductivity(T, props.rho) / 1000.0;  // mW -> W
    return props;
}

PropertyRanges CooledWater::ranges() const {
    return {kWaterRange, kWaterRange, kWaterRange, kWaterRange};
}

PhaseLimits CooledWater::phaseLimits() const {
    return {0.0, boiling_};
}

std::string CooledWater::source() const {
    return "IAPWS-IF97 (W. Wagner et al., 2000), область 1: плотность и теплоемкость; IAPWS 2008 "
           "(M. L. Huber et al., 2009): вязкость; IAPWS 2011 (M. L. Huber et al., 2012): "
           "теплопроводность.";
}

}  // namespace hx::fluids
