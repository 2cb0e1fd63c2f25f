#pragma once

#include <optional>

#include <nlohmann/json.hpp>

#include "batch/case_runner.h"
#include "core/fluid_choice.h"
#include "rating/rating_inputs.h"
#include "rating/rating_outcome.h"

namespace hx::batch {

/// Runs a rating or diagnosis case (readTaskCase, then rateExchanger or diagnoseExchanger):
/// a failure as a design case's, with its exit status (2 for an input refused, 3 for any other
/// failure); a success with its report and JSON object in `task`. Never throws.
CaseOutcome runTaskCase(const nlohmann::json& input);

/// The case outcome of the rating of `in`, whose medium the case named by `fluid` (if by FLUID):
/// its failure, or its report and JSON object.
CaseOutcome ratedCase(const RatingInputs& in, const RatingOutcome& out,
                      std::optional<FluidChoice> fluid);

}  // namespace hx::batch
