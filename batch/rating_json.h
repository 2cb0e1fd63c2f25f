#pragma once

#include <optional>
#include <string>

#include "cases/fluid_key.h"
#include "rating/diagnosis.h"
#include "rating/rating_outcome.h"

namespace hx::batch {

/// Appends a finished rating as one compact JSON object (no line end):
/// {"ok":true,"task":"rating","results":{T1k, T2k, G2, Q, DT_MEAN, EPSILON, NTU, KT, KT_CLEAN,
/// ALFA1, ALFA2, RE1, RE2, W1, W2, T_ST1, T_ST2, DP1, DP2, F, L_REQ, TM1, TM2, the seven
/// properties used, FLUID as given, and with a required outlet REQUIRED {T1k, T2k, F_REQ,
/// RESERVE, RF_AVAILABLE}},"report":"...","warnings":[{"id","message"}...]}. The report keeps
/// its CRLF line ends.
void appendRatingJson(const RatingOutcome& out, const std::optional<FluidChoice>& fluid,
                      const std::string& report, std::string& json);

/// The same for a diagnosis, "task":"diagnosis": the state at the measured outlets and Q1, Q2
/// (null without a measured G2), KT_MEASURED, KT_CLEAN, RF_MEASURED (null when negative: it
/// means nothing, the warning says why) and RF_DESIGN.
void appendDiagnosisJson(const DiagnosisOutcome& out, const std::optional<FluidChoice>& fluid,
                         const std::string& report, std::string& json);

}  // namespace hx::batch
