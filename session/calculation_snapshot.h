#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/calculation.h"
#include "core/design_case.h"
#include "core/fluid_choice.h"
#include "report/messages.h"
#include "report/report.h"
#include "run/case_run.h"

namespace hx {

/// One finished calculation, as a value: the design case it was calculated from, the design
/// case as the run left it, what the screening found for each variant, the report and the
/// warnings. Never changed once made; the results, the variants table, the profile, the
/// printout and the PDF all read one snapshot, so that what they show belongs together.
struct CalculationSnapshot {
    /// The design case as it was entered when the calculation ran.
    DesignCase inputs;
    /// The databank fluid its properties came from, or none.
    std::optional<FluidChoice> fluid;
    /// The design case after the run: every result.
    DesignCase result;
    /// One outcome per examined variant, in the order of the screening.
    std::vector<VariantOutcome> variants;
    /// The run found an exchanger: OK_VAR(VARIANT_IDX).
    bool hasResult = false;
    /// The report: its pieces, which the printout and the PDF join, and the screen text the
    /// results window shows.
    ReportPieces report;
    /// The run's warnings: beside a result, or why there is none. Shown below the report and
    /// printed after it.
    std::vector<Warning> warnings;
};

/// A calculation that stopped: the failure, and what is wrong with the case and what to change
/// (the message of the run's failure).
class CalculationFailure : public CalculationError {
  public:
    explicit CalculationFailure(RunFailure failure);
    const std::string& explanation() const noexcept { return failure_.message; }
    const RunFailure& failure() const noexcept { return failure_; }

  private:
    RunFailure failure_;
};

/// Calculates `inputs` with the fluid its properties came from (runCase) and keeps what the run
/// gave. Throws CalculationFailure when the run fails.
std::shared_ptr<const CalculationSnapshot> calculateSnapshot(
    const DesignCase& inputs, const std::optional<FluidChoice>& fluid = std::nullopt);

}  // namespace hx
