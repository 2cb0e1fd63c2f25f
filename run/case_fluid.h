#pragma once

#include <memory>
#include <string_view>

#include "core/case_inputs.h"
#include "fluids/fluid.h"
#include "fluids/fluid_check.h"

namespace hx {

/// The key that names the medium's fluid in a case, and the field of a failure where the fluid
/// refuses a temperature.
inline constexpr std::string_view kFluidField = "FLUID";

/// The temperatures the medium's properties are taken at [°C]: TM1, the medium's mean
/// (T1н + T1к)/2, and TM2, the water's mean (T2н + T2к)/2, as the rows compute them.
struct PropertyTemperatures {
    float TM1 = 0;
    float TM2 = 0;
};
PropertyTemperatures propertyTemperatures(const Duty& duty);

/// The fluid a case's medium is: the own medium through the seven values typed at the case's
/// own TM1 and TM2 (a gas or a liquid as the case's medium is). At exactly those temperatures
/// it gives the typed values back bit for bit.
std::shared_ptr<const fluids::Fluid> caseFluid(const CaseInputs& inputs);

/// A fluid at the TM1 and TM2 of a duty: the check of both temperatures and, unless it refuses
/// them, the seven properties there.
struct MediumAtDuty {
    PropertyTemperatures at;
    fluids::FluidCheck check;
    MediumProperties properties;  ///< none counts when the check refused

    bool refused() const { return check.verdict == fluids::FluidVerdict::Refused; }
    /// An own medium more than 10 K beyond its two temperatures.
    bool farExtrapolated() const { return check.verdict == fluids::FluidVerdict::FarExtrapolated; }
};

/// The one way the medium's properties are taken from a fluid for a duty's temperatures.
MediumAtDuty mediumAt(const fluids::Fluid& fluid, const Duty& duty);

/// The medium's heat capacity at TM1, the mean of T1n and T1k, where the water's outlet is not
/// known yet (it follows from this duty): the check at TM1 alone as mediumAt checks it and,
/// unless it refuses, Cp1 as mediumAt gives it there.
struct MediumCp {
    fluids::FluidCheck check;
    float Cp1 = 0;  ///< [kJ/(kg·K)]; none counts when the check refused

    bool refused() const { return check.verdict == fluids::FluidVerdict::Refused; }
};
MediumCp mediumCpAt(const fluids::Fluid& fluid, float T1n, float T1k);

}  // namespace hx
