#pragma once

#include "core/design_case.h"
#include "rating/rating_inputs.h"
#include "rating/rating_outcome.h"

namespace hx {

/// The exchanger whose temperature profile a rated or measured state draws: the design run's
/// record at the state's outlets T1к and T2к, over the installed length N·L rather than the
/// length the run needed (they agree within the rating's tolerance), its sections of length L
/// as the only section length, and the state's wall temperatures.
DesignCase ratedProfileCase(const InstalledExchanger& x, const RatingResult& state,
                            const DesignCase& record);

}  // namespace hx
