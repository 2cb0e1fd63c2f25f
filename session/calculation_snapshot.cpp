#include "session/calculation_snapshot.h"

#include <utility>

namespace hx {

CalculationFailure::CalculationFailure(RunFailure failure)
    // A CalculationError names its field by a view of a literal; the field is failure().field.
    : CalculationError(failure.kind, failure.cause, {}, failure.value),
      failure_(std::move(failure)) {}

std::shared_ptr<const CalculationSnapshot> calculateSnapshot(
    const DesignCase& inputs, const std::optional<FluidChoice>& fluid) {
    CaseInputs caseInputs = caseInputsOf(inputs);
    caseInputs.fluid = fluid;
    RunOutcome run = runCase(caseInputs);
    if (run.failure) {
        throw CalculationFailure(std::move(*run.failure));
    }
    auto snapshot = std::make_shared<CalculationSnapshot>();
    snapshot->inputs = inputs;
    snapshot->fluid = fluid;
    snapshot->result = std::move(run.record);
    snapshot->variants = std::move(run.variants);
    snapshot->hasResult = run.hasResult;
    snapshot->report = std::move(run.report);
    snapshot->warnings = std::move(run.warnings);
    return snapshot;
}

}  // namespace hx
