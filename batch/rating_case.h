#pragma once

#include <optional>
#include <string>
#include <variant>

#include <nlohmann/json.hpp>

#include "cases/fluid_key.h"
#include "rating/diagnosis.h"
#include "rating/rating_inputs.h"

namespace hx::batch {

/// The key TASK of a case: absent, the design; "rating" or "diagnosis", an existing exchanger.
inline constexpr std::string_view kTaskKey = "TASK";

/// A rating or diagnosis case as read from its object, with the FLUID it named (if any).
struct TaskCase {
    std::variant<RatingInputs, DiagnosisInputs> inputs;
    std::optional<FluidChoice> fluid;
};

/// True for an object with the key TASK.
bool isTaskCase(const nlohmann::json& input);

/// Reads a rating or diagnosis case: TASK ("rating", "diagnosis"); MEDIUM (1 liquid, 2 gas;
/// without it, the kind of the FLUID's medium, else a liquid); USER_NAME; the exchanger — PAIR
/// 1..17, or the tubes D1, DELTA1, D2, DELTA2 [mm] —, L [m] and N (a whole number); G1, T1n,
/// G2, T2n; the medium — FLUID, or Cp1, MU1, LAMBDA1 at T1n, Cp2, MU2, LAMBDA2 at T2n and RO at
/// T1n —; DELTAP1 and DELTAP2 together, optional; the design margins RF1, RF2, LAMBDA_WALL,
/// optional, each in its range; a rating's optional required T1k; a diagnosis's measured T1k
/// and T2k (T2k or G2 may be absent). Throws InputError for the first key missing, unknown, of
/// the wrong type or not admissible, naming it.
TaskCase readTaskCase(const nlohmann::json& input);

}  // namespace hx::batch
