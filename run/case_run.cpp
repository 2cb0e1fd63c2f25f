#include "run/case_run.h"

#include <utility>

#include "cases/case_file.h"
#include "cases/row_values.h"
#include "fluids/chosen_fluid.h"
#include "fluids/fluid_texts.h"

namespace hx {
namespace {

/// A medium from the databank: the warnings of its check at TM1 and TM2 before the run's, and
/// under the input data (the end of piece 2) the line naming the fluid, with what, from where.
void addFluidTexts(const FluidChoice& fluid, RunOutcome& outcome) {
    const fluids::ChosenProperties chosen =
        fluids::chosenProperties(fluid, outcome.record.TM1, outcome.record.TM2);
    std::vector<Warning> warnings;
    for (const std::string& warning : chosen.warnings) {
        warnings.push_back({fluids::text::kExtrapolatedWarningId, warning});
    }
    outcome.warnings.insert(outcome.warnings.begin(), warnings.begin(), warnings.end());
    outcome.report.pieces[1] += fluids::fluidReportLine(fluid);
}

}  // namespace

RunFailure inputFailure(const InputError& error) {
    return {FailureKind::InvalidInput, FailureCause::None, error.field(), error.value(),
            error.what()};
}

RunFailure calculationFailure(const CalculationError& error, const DesignCase& dc) {
    return {error.kind(), error.cause(), std::string(error.field()), error.value(),
            FailureText(error, dc)};
}

RunOutcome runCase(const CaseInputs& inputs, RunTexts texts) {
    RunOutcome outcome;
    outcome.record = designCaseOf(inputs);
    try {
        recheckInputs(outcome.record);
        Calculation calculation(outcome.record);
        calculation.run(&outcome.variants);
        outcome.hasResult = calculation.hasResult();
    } catch (const InputError& error) {
        outcome.failure = inputFailure(error);
        return outcome;
    } catch (const CalculationError& error) {
        outcome.failure = calculationFailure(error, outcome.record);
        return outcome;
    }
    if (texts == RunTexts::Report) {
        outcome.report = BuildReport(outcome.record);
        outcome.warnings = RunWarnings(outcome.record, outcome.variants);
        if (inputs.fluid) {
            addFluidTexts(*inputs.fluid, outcome);
        }
    }
    return outcome;
}

}  // namespace hx
