#include "batch/case_runner.h"

#include <utility>

#include "batch/task_runner.h"
#include "cases/case_file.h"
#include "cases/rating_case.h"

namespace hx::batch {
ExitStatus exitStatus(const RunOutcome& run) {
    if (!run.failure) {
        return ExitStatus::Ok;
    }
    return run.failure->kind == FailureKind::InvalidInput ? ExitStatus::InvalidInput
                                                          : ExitStatus::Arithmetic;
}

CaseOutcome caseOutcome(RunOutcome run) {
    CaseOutcome outcome{std::move(run), ExitStatus::Ok, std::nullopt, {}, std::nullopt};
    outcome.status = exitStatus(outcome);
    return outcome;
}

CaseOutcome failedCase(RunFailure failure) {
    RunOutcome run;
    run.failure = std::move(failure);
    return caseOutcome(std::move(run));
}

CaseOutcome runCaseText(std::string_view jsonText, std::size_t firstLine) {
    nlohmann::json input;
    try {
        input = parseCaseText(jsonText, firstLine);
    } catch (const InputError& error) {
        return failedCase(inputFailure(error));
    }
    return runCaseObject(input);
}

CaseOutcome runCaseObject(const nlohmann::json& input) {
    if (isTaskCase(input)) {
        return runTaskCase(input);
    }
    CaseInputs inputs;
    std::string itemTag;
    try {
        CaseEntries entries = readCompleteCase(input);
        inputs = caseInputsOf(entries.dc);
        inputs.fluid = std::move(entries.fluid);
        itemTag = std::move(entries.itemTag);
    } catch (const InputError& error) {
        return failedCase(inputFailure(error));
    }
    CaseOutcome outcome = caseOutcome(runCase(inputs));
    outcome.fluid = std::move(inputs.fluid);
    outcome.itemTag = std::move(itemTag);
    return outcome;
}

}  // namespace hx::batch
