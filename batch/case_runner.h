#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/design_case.h"
#include "core/fluid_choice.h"
#include "report/data_sheet.h"
#include "run/case_run.h"

namespace hx::batch {

/// Exit status of the tool; for several cases the worst (largest) one counts.
enum class ExitStatus : int {
    Ok = 0,            ///< every case ran
    UsageError = 1,    ///< wrong command line or unreadable input file
    InvalidInput = 2,  ///< a case the input window would not accept, or contradicting data
    Arithmetic = 3,    ///< the calculation ended with any other failure
};

/// What a finished rating or diagnosis case (TASK) writes: its JSON object and its printout,
/// the report with its warnings, lines ending with CRLF; and the data sheet that follows the
/// report on paper, but for its case table (who, when, which file), which the pages fill in.
struct TaskOutput {
    std::string json;
    std::string printout;
    std::string userName;  ///< the case's USER_NAME, 30 characters, for the PDF's author
    DataSheet sheet;
    DesignCase profile;  ///< the exchanger whose temperature profile the sheet draws
};

/// What became of one case: the run's outcome, and the exit status it gives.
struct CaseOutcome : RunOutcome {
    ExitStatus status = ExitStatus::Ok;
    /// The key FLUID of the case, where its medium came from the databank.
    std::optional<FluidChoice> fluid;
    /// The item tag ITEM of the case, for its data sheet; empty when none.
    std::string itemTag;
    /// A finished rating or diagnosis: what it writes in place of the design's report.
    std::optional<TaskOutput> task;
};

/// The exit status a run gives: 0 when it finished, 2 for a value out of its range or
/// contradicting data (kind InvalidInput), 3 for any other failure.
ExitStatus exitStatus(const RunOutcome& run);

/// The outcome of a run with its exit status: 0 when it finished, 2 for a value out of its range
/// or contradicting data (kind InvalidInput), 3 for any other failure.
CaseOutcome caseOutcome(RunOutcome run);

/// A case that stopped with `failure`, with its exit status.
CaseOutcome failedCase(RunFailure failure);

/// Runs one case given as JSON text, which begins on line `firstLine` of the input (the lines
/// and columns of its messages count in the input): reads it as the input window would, then
/// runs it (runCase); a case with the key TASK is a rating or a diagnosis (runTaskCase). A case
/// with the key FLUID has its medium's seven properties computed first
/// (applyFluidKey), and the fluid's warnings come before the run's. Never throws for any input.
CaseOutcome runCaseText(std::string_view jsonText, std::size_t firstLine = 1);

/// The same for an already parsed JSON value.
CaseOutcome runCaseObject(const nlohmann::json& input);

}  // namespace hx::batch
