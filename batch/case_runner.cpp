#include "batch/case_runner.h"

#include <string>
#include <utility>

#include "batch/batch_texts.h"
#include "cases/case_file.h"
#include "core/numeric.h"
#include "report/report.h"

namespace hx::batch {
namespace {

constexpr const char* kInvalidInput = "invalid_input";

CaseOutcome inputFailure(const InputError& error) {
    CaseOutcome outcome;
    outcome.status = ExitStatus::InvalidInput;
    outcome.errorKind = kInvalidInput;
    outcome.errorField = error.field();
    outcome.errorValue = error.value();
    outcome.errorMessage = error.what();
    return outcome;
}

}  // namespace

CaseOutcome calculationFailure(const CalculationError& error, DesignCase dc) {
    CaseOutcome outcome;
    outcome.status = error.kind() == FailureKind::InvalidInput ? ExitStatus::InvalidInput
                                                               : ExitStatus::Arithmetic;
    outcome.errorKind = FailureKindId(error.kind());
    outcome.errorCause = FailureCauseId(error.cause());
    outcome.errorField = error.field();
    outcome.errorValue = error.value();
    outcome.errorMessage = FailureText(error, dc);
    outcome.dc = std::move(dc);
    return outcome;
}

CaseOutcome runCaseText(std::string_view jsonText, std::size_t firstLine) {
    nlohmann::json input;
    try {
        input = parseCaseText(jsonText, firstLine);
    } catch (const InputError& error) {
        return inputFailure(error);
    }
    return runCase(input);
}

CaseOutcome runCase(const nlohmann::json& input) {
    CaseOutcome outcome;
    try {
        outcome.dc = readCase(input);
        Calculation calculation(outcome.dc);
        calculation.run(&outcome.trace);
        outcome.screen = BuildReport(outcome.dc);
        outcome.warnings = RunWarnings(outcome.dc, outcome.trace);
    } catch (const InputError& error) {
        return inputFailure(error);
    } catch (const CalculationError& error) {
        return calculationFailure(error, std::move(outcome.dc));
    }
    return outcome;
}

}  // namespace hx::batch
