#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/design_case.h"
#include "core/design_margins.h"
#include "core/fluid_choice.h"

namespace hx {

/// The exchanger a case designs, with the code STANDARD gives it in the design case and in a
/// design case file.
enum class Exchanger : std::int16_t {
    UserOwn = 0,   ///< one exchanger the user describes: its tubes and its section length
    Standard = 1,  ///< the 17 pairs of the standard catalogue
};

/// The cooled medium, with the code MEDIUM gives it.
enum class Medium : std::int16_t {
    Liquid = 1,
    Gas = 2,
};

constexpr std::int16_t code(Exchanger e) {
    return static_cast<std::int16_t>(e);
}
constexpr std::int16_t code(Medium m) {
    return static_cast<std::int16_t>(m);
}

/// The exchanger of a design case: STANDARD 1 is the catalogue, any other code the user's own.
constexpr Exchanger exchangerOf(const DesignCase& dc) {
    return dc.STANDARD == code(Exchanger::Standard) ? Exchanger::Standard : Exchanger::UserOwn;
}
constexpr bool isStandard(const DesignCase& dc) {
    return exchangerOf(dc) == Exchanger::Standard;
}

/// The medium of a design case: MEDIUM 1 is a liquid, any other code a gas.
constexpr Medium mediumOf(std::int16_t MEDIUM) {
    return MEDIUM == code(Medium::Liquid) ? Medium::Liquid : Medium::Gas;
}
constexpr Medium mediumOf(const DesignCase& dc) {
    return mediumOf(dc.MEDIUM);
}

/// The duty: the medium's flow and both streams' temperatures.
struct Duty {
    float G1 = 0;   ///< mass flow of the cooled medium [kg/s]
    float T1n = 0;  ///< inlet temperature of the medium [°C]
    float T2n = 0;  ///< inlet temperature of the water [°C]
    float T1k = 0;  ///< outlet temperature of the medium [°C]
    float T2k = 0;  ///< outlet temperature of the water [°C]
};

/// The cooled medium's properties at its mean temperature TM1 and at the water's mean
/// temperature TM2 (both follow from the duty). A medium described by functions of temperature
/// gives these values from its functions at TM1 and TM2 before the run.
struct MediumProperties {
    float Cp1 = 0;      ///< heat capacity at TM1 [kJ/(kg·K)]
    float Cp2 = 0;      ///< heat capacity at TM2 [kJ/(kg·K)]
    float MU1 = 0;      ///< viscosity at TM1 [cP]
    float MU2 = 0;      ///< viscosity at TM2 [cP]
    float LAMBDA1 = 0;  ///< conductivity at TM1 [W/(m·K)]
    float LAMBDA2 = 0;  ///< conductivity at TM2 [W/(m·K)]
    float RO = 0;       ///< density at TM1 [kg/m³]
};

/// The largest pressure drops allowed [at].
struct AllowedDrops {
    float DELTAP1 = 0;  ///< of the cooled medium
    float DELTAP2 = 0;  ///< of the water
};

/// The design margins; the defaults leave every result as the clean stainless wall gives it.
struct DesignMargins {
    float RF1 = kCleanSurface;                       ///< fouling, medium's side [m²·K/W]
    float RF2 = kCleanSurface;                       ///< fouling, water's side [m²·K/W]
    float LAMBDA_WALL = kStainlessWallConductivity;  ///< the wall's conductivity [W/(m·K)]
};

/// The user's own exchanger (Exchanger::UserOwn only) [mm], and its section length [m].
struct UserTubes {
    float D1 = 0;      ///< outer diameter of the inner tube
    float DELTA1 = 0;  ///< wall of the inner tube
    float D2 = 0;      ///< outer diameter of the outer tube
    float DELTA2 = 0;  ///< wall of the outer tube
    float L = 0;       ///< section length [m]
};

/// Everything a case is calculated from, as the user gave it: nothing derived, nothing computed.
struct CaseInputs {
    Exchanger exchanger = Exchanger::Standard;
    Medium medium = Medium::Liquid;
    /// The user's name as the design case keeps it: 30 characters.
    std::string userName = std::string(kUserNameLength, '\0');
    Duty duty;
    MediumProperties properties;
    /// The databank fluid the properties were taken from (at the duty's TM1 and TM2); none for
    /// the values typed.
    std::optional<FluidChoice> fluid;
    AllowedDrops drops;
    DesignMargins margins;
    UserTubes tubes;  ///< read for Exchanger::UserOwn only
};

/// The inputs a design case holds: its codes, name, rows and design margins (no fluid: the
/// design case keeps the property values alone).
CaseInputs caseInputsOf(const DesignCase& dc);

/// A new design case holding the inputs and nothing else: every other field as a new design
/// case has it (the user's tubes only for Exchanger::UserOwn).
DesignCase designCaseOf(const CaseInputs& inputs);

}  // namespace hx
