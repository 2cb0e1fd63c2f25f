#include "batch/case_runner.h"

#include <utility>

#include "cases/case_file.h"

namespace hx::batch {
namespace {

CaseOutcome failed(RunFailure failure) {
    RunOutcome run;
    run.failure = std::move(failure);
    return caseOutcome(std::move(run));
}

}  // namespace

ExitStatus exitStatus(const RunOutcome& run) {
    if (!run.failure) {
        return ExitStatus::Ok;
    }
    return run.failure->kind == FailureKind::InvalidInput ? ExitStatus::InvalidInput
                                                          : ExitStatus::Arithmetic;
}

CaseOutcome caseOutcome(RunOutcome run) {
    CaseOutcome outcome{std::move(run)};
    outcome.status = exitStatus(outcome);
    return outcome;
}

CaseOutcome runCaseText(std::string_view jsonText, std::size_t firstLine) {
    nlohmann::json input;
    try {
        input = parseCaseText(jsonText, firstLine);
    } catch (const InputError& error) {
        return failed(inputFailure(error));
    }
    return runCaseObject(input);
}

CaseOutcome runCaseObject(const nlohmann::json& input) {
    CaseInputs inputs;
    try {
        inputs = caseInputsOf(readCase(input));
    } catch (const InputError& error) {
        return failed(inputFailure(error));
    }
    return caseOutcome(runCase(inputs));
}

}  // namespace hx::batch
