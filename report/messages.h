#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/design_case.h"
#include "core/numeric.h"

namespace hx {

/// The message of a failed calculation, in Russian engineering words: what is wrong, the values
/// involved with their units, and what to change. Reads the design case as the run left it
/// (the inputs, and the quantities the failure names).
std::string FailureText(const CalculationError& failure, const DesignCase& dc);

/// The name of a failure's kind in the batch tool's error object ("invalid_input",
/// "division_by_zero", ...).
std::string_view FailureKindId(FailureKind kind);

/// The name of a failure's cause ("temperature_cross", ...); empty for FailureCause::None.
std::string_view FailureCauseId(FailureCause cause);

/// A note beside a result: its identifier and its Russian text.
struct Warning {
    std::string_view id;  ///< "water_table_extrapolated" or "wall_boiling_risk"
    std::string message;
};

/// The warnings of a finished run, in this order, only when a result exists (OK_VAR of
/// VARIANT_IDX): water_table_extrapolated when TM2 or T_ST2 is above 80 °C, where the water
/// table ends; wall_boiling_risk when T_ST2 is 100 °C or more.
std::vector<Warning> ResultWarnings(const DesignCase& dc);

}  // namespace hx
