// A rating or diagnosis case of the batch tool, from its object to what it writes.
#include "batch/task_runner.h"

#include <utility>
#include <variant>

#include "batch/rating_json.h"
#include "cases/case_file.h"
#include "cases/rating_case.h"
#include "rating/rate_exchanger.h"
#include "rating/rating_report.h"

namespace hx::batch {
CaseOutcome runTaskCase(const nlohmann::json& input) {
    TaskCase task;
    try {
        task = readTaskCase(input);
    } catch (const InputError& error) {
        return failedCase(inputFailure(error));
    }
    TaskOutput output;
    if (const auto* rating = std::get_if<RatingInputs>(&task.inputs)) {
        const RatingOutcome out = rateExchanger(*rating);
        if (!out.ok()) {
            return failedCase(*out.failure);
        }
        output.printout = RatingReportText(*rating, out);
        appendRatingJson(out, task.fluid, output.printout, output.json);
    } else {
        const auto& diagnosis = std::get<DiagnosisInputs>(task.inputs);
        const DiagnosisOutcome out = diagnoseExchanger(diagnosis);
        if (!out.ok()) {
            return failedCase(*out.failure);
        }
        output.printout = DiagnosisReportText(diagnosis, out);
        appendDiagnosisJson(out, task.fluid, output.printout, output.json);
    }
    CaseOutcome outcome = caseOutcome(RunOutcome{});
    outcome.fluid = std::move(task.fluid);
    outcome.task = std::move(output);
    return outcome;
}

}  // namespace hx::batch
