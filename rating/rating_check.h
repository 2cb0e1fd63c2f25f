#pragma once

#include <optional>

#include "rating/rating_inputs.h"
#include "rules/input_quantities.h"  // kMaxSections, kMaxWaterFlow
#include "run/case_run.h"

namespace hx {

/// The inputs of a rating the design run does not check itself: a fluid is given, the pair is
/// in the catalogue, the section length and the number of sections and the water's flow are
/// positive, so are the allowed drops given, the medium enters warmer than the water, and a
/// required outlet lies between the inlets. The first failure found, with its field, value and
/// message; empty when all hold.
std::optional<RunFailure> checkRatingInputs(const RatingInputs& in);

}  // namespace hx
