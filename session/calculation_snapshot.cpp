#include "session/calculation_snapshot.h"

#include "report/messages.h"
#include "report/report.h"

namespace hx {

std::shared_ptr<const CalculationSnapshot> calculateSnapshot(const DesignCase& inputs) {
    auto snapshot = std::make_shared<CalculationSnapshot>();
    snapshot->inputs = inputs;
    snapshot->result = inputs;
    Calculation calculation(snapshot->result);
    try {
        calculation.run(&snapshot->variants);
        snapshot->hasResult = calculation.hasResult();
        snapshot->screenText = BuildReport(snapshot->result);
        snapshot->warnings = RunWarnings(snapshot->result, snapshot->variants);
    } catch (const CalculationError& failure) {
        throw CalculationFailure(failure, FailureText(failure, snapshot->result));
    }
    return snapshot;
}

}  // namespace hx
