#include "batch/case_runner.h"

#include <string>

#include "batch/batch_texts.h"
#include "core/numeric.h"
#include "report/report.h"
#include "ui/case_file.h"

namespace hx::batch {
namespace {

constexpr const char* kInvalidInput = "invalid_input";

CaseOutcome inputFailure(const InputError& error) {
    CaseOutcome outcome;
    outcome.status = ExitStatus::InvalidInput;
    outcome.errorKind = kInvalidInput;
    outcome.errorField = error.field();
    outcome.errorMessage = error.what();
    return outcome;
}

}  // namespace

const char* failureKindName(FailureKind kind) {
    switch (kind) {
        case FailureKind::DivisionByZero:
            return "division_by_zero";
        case FailureKind::Overflow:
            return "overflow";
        case FailureKind::InvalidLog:
            return "invalid_log";
        case FailureKind::NegativePower:
            return "negative_power";
        case FailureKind::Int16Overflow:
            return "int16_overflow";
        case FailureKind::NoConvergence:
            return "no_convergence";
    }
    return "overflow";
}

CaseOutcome runCaseText(std::string_view jsonText) {
    nlohmann::json input;
    try {
        input = parseCaseText(jsonText);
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
    } catch (const InputError& error) {
        return inputFailure(error);
    } catch (const CalculationError& error) {
        outcome.status = ExitStatus::Arithmetic;
        outcome.errorKind = failureKindName(error.kind());
        outcome.errorMessage = error.what();
    }
    return outcome;
}

}  // namespace hx::batch
