#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "report/messages.h"

namespace hx::batch {

/// The key FLUID of a case: a fluid of the databank by its id, with the parameters given.
struct FluidKey {
    std::string id;
    std::vector<std::pair<std::string, double>> parameters;  ///< in the order given
};

/// The value of the key FLUID: {"id": "...", and each parameter: a number}. Refuses (InputError,
/// field FLUID) a value that is no object, has no text "id", or a parameter that is no number.
FluidKey readFluidKey(const nlohmann::json& value);

/// A case whose FLUID gives the medium's seven properties: the case with the keys Cp1, Cp2,
/// MU1, MU2, LAMBDA1, LAMBDA2 and RO computed at its TM1 and TM2, the fluid, and the
/// warnings of the fluid's check at those temperatures.
struct FluidCase {
    nlohmann::json input;
    std::optional<FluidKey> fluid;
    std::vector<Warning> warnings;
};

/// Reads FLUID where the case has it: {"id": "...", and each parameter: a number}. The seven
/// property keys are then computed, at TM1 = (T1k + T1n)/2 and TM2 = (T2k + T2n)/2 as the
/// input window sets them. Refuses (InputError, field FLUID) a case giving both FLUID and a
/// property key, naming both; a FLUID that is no object or names no fluid of the databank or a
/// parameter it has not or out of its range; a fluid whose kind (liquid, gas) is not MEDIUM's;
/// and temperatures at which the fluid is refused (frozen, boiling, far outside its ranges).
/// A case without FLUID is returned as it is; one whose temperatures are missing or not numbers
/// too (its reading then names them).
FluidCase applyFluidKey(const nlohmann::json& input);

/// The report's line naming a databank fluid, every parameter with its value (given or
/// default) and unit, and its source, with a CRLF line end like the report's own lines.
std::string fluidReportLine(const FluidKey& fluid);

}  // namespace hx::batch
