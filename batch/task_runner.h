#pragma once

#include <nlohmann/json.hpp>

#include "batch/case_runner.h"

namespace hx::batch {

/// Runs a rating or diagnosis case (readTaskCase, then rateExchanger or diagnoseExchanger):
/// a failure as a design case's, with its exit status (2 for an input refused, 3 for any other
/// failure); a success with its report and JSON object in `task`. Never throws.
CaseOutcome runTaskCase(const nlohmann::json& input);

}  // namespace hx::batch
