#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/case_inputs.h"
#include "fluids/fluid.h"
#include "fluids/own_medium.h"

namespace hx {

/// An exchanger that exists: a catalogue pair or the user's tubes, and its sections.
struct InstalledExchanger {
    /// The catalogue pair 1..17; 0: the user's tubes below.
    std::int16_t pair = 0;
    float D1 = 0;        ///< outer diameter of the inner tube [mm] (pair 0 only)
    float DELTA1 = 0;    ///< wall of the inner tube [mm] (pair 0 only)
    float D2 = 0;        ///< outer diameter of the outer tube [mm] (pair 0 only)
    float DELTA2 = 0;    ///< wall of the outer tube [mm] (pair 0 only)
    float L = 0;         ///< length of one section [m]
    std::int16_t N = 1;  ///< sections in series
};

/// What an existing exchanger is rated for: its tubes and sections, both streams' flows and
/// inlet temperatures, and the cooled medium as functions of temperature.
struct RatingInputs {
    Medium medium = Medium::Liquid;
    /// The user's name as the design case keeps it: 30 characters.
    std::string userName = std::string(kUserNameLength, '\0');
    InstalledExchanger exchanger;
    float G1 = 0;   ///< mass flow of the cooled medium [kg/s]
    float T1n = 0;  ///< inlet temperature of the medium [°C]
    float G2 = 0;   ///< mass flow of the water [kg/s]
    float T2n = 0;  ///< inlet temperature of the water [°C]
    /// The medium's properties at any temperature: a databank fluid, or the values typed at the
    /// two inlet temperatures (ownMediumAtInlets).
    std::shared_ptr<const fluids::Fluid> fluid;
    /// The largest pressure drops allowed [at]; beyond them the rating warns. None: not checked.
    std::optional<AllowedDrops> drops;
    DesignMargins margins;
    /// The outlet temperature of the medium the process needs [°C]; with it the rating says
    /// how much surface the exchanger has to spare, or lacks.
    std::optional<float> requiredT1k;
};

/// The values typed for the medium read as a fluid whose two points are the inlet temperatures:
/// Cp, μ and λ given at T1n (…1) and at T2n (…2), ρ at T1n. Every temperature of a
/// counter-current cooler lies between the two inlets, so the rating only interpolates them.
std::shared_ptr<const fluids::Fluid> ownMediumAtInlets(const fluids::MediumProperties& typed,
                                                       float T1n, float T2n, Medium medium);

/// The heat-transfer surface of N sections of length L: the outer surface of the inner tube
/// π·D1·N·L [m²], with the calculation's π, D1 in mm.
float installedArea(float D1, float L, std::int16_t N);

}  // namespace hx
