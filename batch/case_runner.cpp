#include "batch/case_runner.h"

#include <string>
#include <utility>

#include "batch/batch_texts.h"
#include "batch/case_input.h"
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

CaseOutcome runCaseText(std::string_view jsonText) {
    nlohmann::json input;
    try {
        input = nlohmann::json::parse(jsonText);
    } catch (const nlohmann::json::parse_error& error) {
        return inputFailure(
            InputError("", std::string(batch_text::kMalformedJson) + std::to_string(error.byte)));
    } catch (const nlohmann::json::out_of_range&) {
        // The parser refuses a number beyond the double range ("1e999") with this error rather
        // than a parse error; it is wrong input all the same.
        return inputFailure(InputError("", std::string(batch_text::kNumberBeyondDouble)));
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
        outcome.warnings = ResultWarnings(outcome.dc);
    } catch (const InputError& error) {
        return inputFailure(error);
    } catch (const CalculationError& error) {
        return calculationFailure(error, std::move(outcome.dc));
    }
    return outcome;
}

}  // namespace hx::batch
