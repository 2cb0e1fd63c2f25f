#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/calculation.h"
#include "core/design_case.h"
#include "core/numeric.h"
#include "report/messages.h"

namespace hx::batch {

/// Exit status of the tool; for several cases the worst (largest) one counts.
enum class ExitStatus : int {
    Ok = 0,            ///< every case ran
    UsageError = 1,    ///< wrong command line or unreadable input file
    InvalidInput = 2,  ///< a case the input window would not accept, or contradicting data
    Arithmetic = 3,    ///< the calculation ended with any other failure
};

/// What became of one case.
struct CaseOutcome {
    ExitStatus status = ExitStatus::Ok;
    DesignCase dc;                      ///< the design case as the run and the report left it
    std::vector<VariantOutcome> trace;  ///< one entry per examined variant
    std::string screen;                 ///< the screen text of the report
    std::string errorKind;              ///< "invalid_input", "division_by_zero", ...; empty when Ok
    std::string errorCause;             ///< "temperature_cross", ...; empty when none applies
    std::string errorField;             ///< the field to correct or being computed; empty: none
    std::optional<float> errorValue;    ///< the value of that field, where it has one
    std::string errorMessage;           ///< Russian: what is wrong, the values, what to change
    std::vector<Warning> warnings;      ///< beside a result, or why there is none
};

/// Runs one case given as JSON text, which begins on line `firstLine` of the input (the lines
/// and columns of its messages count in the input): reads it as the input window would, runs
/// the calculation and builds the report. Never throws for any input.
CaseOutcome runCaseText(std::string_view jsonText, std::size_t firstLine = 1);

/// The same for an already parsed JSON value.
CaseOutcome runCase(const nlohmann::json& input);

/// The outcome of a case whose calculation failed on the design case `dc`, as the run left it:
/// exit status 2 for contradicting data (invalid_input), 3 for any other failure; kind, cause,
/// field, value and the engineer's message.
CaseOutcome calculationFailure(const CalculationError& error, DesignCase dc);

}  // namespace hx::batch
