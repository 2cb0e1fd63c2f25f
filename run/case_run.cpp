#include "run/case_run.h"

#include <utility>

#include "cases/case_file.h"
#include "cases/row_values.h"

namespace hx {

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
    }
    return outcome;
}

}  // namespace hx
