#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/calculation.h"
#include "core/design_case.h"
#include "report/messages.h"

namespace hx {

/// One finished calculation, as a value: the design case it was calculated from, the design
/// case as the run and the report left it, and what the screening found for each variant.
/// Never changed once made; the results, the variants table, the profile, the printout and the
/// PDF all read one snapshot, so that what they show belongs together.
struct CalculationSnapshot {
    /// The design case as it was entered when the calculation ran.
    DesignCase inputs;
    /// The design case after the run: every result, and REPORT_PART(1..5) of the report.
    DesignCase result;
    /// One outcome per examined variant, in the order of the screening.
    std::vector<VariantOutcome> variants;
    /// The run found an exchanger: OK_VAR(VARIANT_IDX).
    bool hasResult = false;
    /// The report as the results window shows it.
    std::string screenText;
    /// The run's warnings: beside a result, or why there is none. Shown below the report and
    /// printed after it.
    std::vector<Warning> warnings;
};

/// A calculation that stopped: the failure, and what is wrong with the case and what to change,
/// told from the design case as the run left it (FailureText).
class CalculationFailure : public CalculationError {
  public:
    CalculationFailure(const CalculationError& failure, std::string explanation)
        : CalculationError(failure), explanation_(std::move(explanation)) {}
    const std::string& explanation() const noexcept { return explanation_; }

  private:
    std::string explanation_;
};

/// Calculates `inputs` on a copy and builds its report. Throws CalculationFailure when the
/// calculation fails.
std::shared_ptr<const CalculationSnapshot> calculateSnapshot(const DesignCase& inputs);

}  // namespace hx
