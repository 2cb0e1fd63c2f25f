#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/calculation.h"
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

/// The phrase of a failure's kind inside a sentence ("деление на ноль").
std::string_view FailureKindPhrase(FailureKind kind);

/// A note beside a result, or instead of one: its identifier and its Russian text.
struct Warning {
    std::string_view id;  ///< "water_table_extrapolated", "wall_boiling_risk", ...
    std::string message;
};

/// The warnings of a finished run. With a result (OK_VAR of VARIANT_IDX), in this order:
/// water_table_extrapolated when TM2 or T_ST2 is above 80 °C, where the water table ends;
/// wall_boiling_risk when T_ST2 is 100 °C or more; laminar_medium when RE1 is 2300 or less and
/// laminar_water when RE2 is, whose film coefficients come from laminar correlations. Without
/// one, no_suitable alone: which examined pairs (`trace`, as the run recorded it) fell to which
/// limit or failure, and what to change.
std::vector<Warning> RunWarnings(const DesignCase& dc, const std::vector<VariantOutcome>& trace);

}  // namespace hx
