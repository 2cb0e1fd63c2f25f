#pragma once

#include <optional>
#include <vector>

#include "rating/design_trial.h"
#include "rating/rating_inputs.h"
#include "rating/rating_outcome.h"

namespace hx {

/// The state of the installed exchanger read from a finished design run at its outlets: the
/// design's numbers, the pressure drops over the installed length N·L, the installed surface,
/// the effectiveness Q/Q_max and NTU = KT·F/C_min with C = G·Cp of each stream.
RatingResult ratingResultOf(const DesignTrial& trial, const RatingInputs& in);

/// A design run stopped by a stream too fast for the catalogue's limits: the failure that says
/// which stream, its velocity and the limit. Empty when the run passed the velocity test.
std::optional<RunFailure> velocityFailure(const DesignTrial& trial, Medium medium);

/// The warnings of a rated or diagnosed state: the medium's properties at TM1 and TM2 outside
/// their ranges, the design run's own (the water table, wall boiling, laminar flow) and drops
/// over the installed length beyond those allowed. A fluid refused at TM1 or TM2 is a failure.
std::optional<RunFailure> collectWarnings(const DesignTrial& trial, const RatingInputs& in,
                                          const RatingResult& result,
                                          std::vector<Warning>& warnings);

}  // namespace hx
