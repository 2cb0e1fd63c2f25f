#pragma once

#include "rating/rating_inputs.h"
#include "rating/rating_outcome.h"

namespace hx {

/// Rates an existing exchanger: the outlet temperatures its N sections of length L give with
/// the flows and inlets given.
///
/// The outlet T1k of the medium is found by bisection between the two inlets on the design
/// run's required length: at each trial T1k the water's outlet follows from its heat balance
/// with the given G2, the medium's properties are taken at the trial's mean temperatures, and
/// the design of the user's own exchanger with these tubes gives L_REQ(T1k), which falls as
/// T1k rises; the rated T1k makes it N·L. So the rating inherits every correlation of the
/// design. A trial the design cannot compute because the streams cross, or the water would
/// leave beyond its table, counts as too cold an outlet; where no trial brackets N·L, the
/// failure names the design's failure and the trial it came from.
///
/// With a required outlet, the result says how much surface the exchanger has to spare (or
/// lacks) and the fouling resistance it can still take on. Never throws.
RatingOutcome rateExchanger(const RatingInputs& in);

}  // namespace hx
