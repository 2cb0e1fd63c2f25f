#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/fluid_choice.h"

namespace hx {

/// The key of a case object that chooses the medium from the databank.
inline constexpr std::string_view kFluidKey = "FLUID";

/// The value of the key FLUID: {"id": "...", and each parameter: a number}, the parameters in
/// the order the databank lists them. Refuses (InputError, field FLUID) a value that is no
/// object, has no text "id", or a parameter that is no number.
FluidChoice readFluidChoice(const nlohmann::json& value);

/// A case object whose FLUID gives the medium's seven properties: the object with FLUID taken
/// out and the keys Cp1, Cp2, MU1, MU2, LAMBDA1, LAMBDA2 and RO computed at its TM1 and TM2,
/// and the fluid chosen.
struct FluidCase {
    nlohmann::json input;
    std::optional<FluidChoice> fluid;
};

/// Reads FLUID where the case has it: {"id": "...", and each parameter: a number}. The seven
/// property keys are then computed, at TM1 = (T1k + T1n)/2 and TM2 = (T2k + T2n)/2 as the
/// input window sets them. Refuses (InputError, field FLUID) a case giving both FLUID and a
/// property key, naming both; a FLUID that is no object or names no fluid of the databank or a
/// parameter it has not or out of its range; a fluid whose kind (liquid, gas) is not MEDIUM's;
/// and temperatures at which the fluid is refused (frozen, boiling, far outside its ranges).
/// A case without FLUID is returned as it is; one whose temperatures are missing or not numbers
/// has FLUID taken out and no fluid (the reading then names what is missing).
FluidCase applyFluidKey(const nlohmann::json& input);

/// FLUID's value as a design case file writes it, on one line: {"id": "iso_vg_46", "NU40": 46}
/// with the parameters in the choice's order, each the shortest decimal that reads back to it.
std::string fluidObjectText(const FluidChoice& fluid);

}  // namespace hx
