#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include <nlohmann/json.hpp>

#include "cases/case_file.h"
#include "cases/case_keys.h"
#include "cases/fluid_key.h"
#include "core/case_inputs.h"
#include "rating/diagnosis.h"
#include "rating/rating_inputs.h"

namespace hx {

// A rating or diagnosis case as a JSON object: what the batch tool reads and the desktop
// program opens and saves. TASK ("rating", "diagnosis"); MEDIUM (1 liquid, 2 gas; without it,
// the kind of the FLUID's medium, else a liquid); USER_NAME; ITEM, the item tag, optional, a text
// (itemTagText); the exchanger — PAIR 1..17, or the
// tubes D1, DELTA1, D2, DELTA2 [mm] —, L [m] and N (a whole number); G1, T1n, G2, T2n; the
// medium — FLUID, or Cp1, MU1, LAMBDA1 at T1n, Cp2, MU2, LAMBDA2 at T2n and RO at T1n —;
// DELTAP1 and DELTAP2 together, optional; the design margins RF1, RF2, LAMBDA_WALL, optional,
// each in its range; a rating's optional required T1k; a diagnosis's measured T1k and T2k (T2k
// or G2 may be absent).

/// A rating or diagnosis case as read from its object, with the FLUID it named or the seven
/// properties typed at the inlets (exactly one of the two).
struct TaskCase {
    std::variant<RatingInputs, DiagnosisInputs> inputs;
    std::optional<FluidChoice> fluid;
    std::optional<MediumProperties> typed;
    /// The item tag ITEM gives (itemTagText); empty when there is none.
    std::string itemTag;
};

/// Reads a rating or diagnosis case (the keys above). Throws InputError for the first key
/// missing, unknown, of the wrong type or not admissible, naming it.
TaskCase readTaskCase(const nlohmann::json& input);

/// Reads a rating or diagnosis case file. Throws InputError whose message begins by naming the
/// file, "Файл «…»: ", and says what is wrong with it, as readCaseFile does for a design case.
TaskCase readTaskCaseFile(const std::filesystem::path& file);

/// The object of a case as the text of its file: pretty-printed UTF-8 JSON with a final line
/// end, the keys in the order above (a margin only where it differs from its default), each
/// number the shortest decimal that reads back to the same single value, so that readTaskCase
/// gives the same inputs back.
std::string taskCaseText(const TaskCase& task);

}  // namespace hx
