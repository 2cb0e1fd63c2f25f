// A rating or diagnosis case of the batch tool, from its object to what it writes.
#include "batch/task_runner.h"

#include <utility>
#include <variant>

#include "batch/rating_json.h"
#include "cases/case_file.h"
#include "cases/rating_case.h"
#include "fluids/chosen_fluid.h"
#include "rating/rate_exchanger.h"
#include "rating/rated_profile.h"
#include "rating/rating_report.h"
#include "rating/rating_sheet.h"

namespace hx::batch {
namespace {

/// The line naming the medium's fluid under the report's properties, as a design case's
/// printout carries it; none without FLUID.
std::string reportFluidLine(const std::optional<FluidChoice>& fluid) {
    return fluid ? fluids::fluidReportLine(*fluid) : std::string();
}

/// The fluid with its parameters and source as the data sheet names it; none without FLUID.
std::string fluidText(const std::optional<FluidChoice>& fluid) {
    return fluid ? fluids::fluidDescription(*fluid) : std::string();
}

CaseOutcome finishedTask(TaskOutput output, std::optional<FluidChoice> fluid) {
    CaseOutcome outcome = caseOutcome(RunOutcome{});
    outcome.fluid = std::move(fluid);
    outcome.task = std::move(output);
    return outcome;
}

}  // namespace

CaseOutcome ratedCase(const RatingInputs& in, const RatingOutcome& out,
                      std::optional<FluidChoice> fluid) {
    if (!out.ok()) {
        return failedCase(*out.failure);
    }
    TaskOutput output;
    output.printout = RatingReportText(in, out, reportFluidLine(fluid));
    output.userName = in.userName;
    output.sheet = RatingDataSheet({}, in, out, fluidText(fluid));
    output.profile = ratedProfileCase(in.exchanger, out.result, out.record);
    appendRatingJson(out, fluid, output.printout, output.json);
    return finishedTask(std::move(output), std::move(fluid));
}

CaseOutcome runTaskCase(const nlohmann::json& input) {
    TaskCase task;
    try {
        task = readTaskCase(input);
    } catch (const InputError& error) {
        return failedCase(inputFailure(error));
    }
    if (const auto* rating = std::get_if<RatingInputs>(&task.inputs)) {
        CaseOutcome outcome = ratedCase(*rating, rateExchanger(*rating), std::move(task.fluid));
        outcome.itemTag = std::move(task.itemTag);
        return outcome;
    }
    const auto& diagnosis = std::get<DiagnosisInputs>(task.inputs);
    const DiagnosisOutcome out = diagnoseExchanger(diagnosis);
    if (!out.ok()) {
        return failedCase(*out.failure);
    }
    TaskOutput output;
    output.printout = DiagnosisReportText(diagnosis, out, reportFluidLine(task.fluid));
    output.userName = diagnosis.exchanger.userName;
    output.sheet = DiagnosisDataSheet({}, diagnosis, out, fluidText(task.fluid));
    output.profile =
        ratedProfileCase(diagnosis.exchanger.exchanger, out.diagnosis.state, out.record);
    appendDiagnosisJson(out, task.fluid, output.printout, output.json);
    CaseOutcome outcome = finishedTask(std::move(output), std::move(task.fluid));
    outcome.itemTag = std::move(task.itemTag);
    return outcome;
}

}  // namespace hx::batch
