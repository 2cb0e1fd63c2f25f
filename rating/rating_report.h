#pragma once

#include <string>
#include <string_view>

#include "rating/diagnosis.h"
#include "rating/rating_inputs.h"
#include "rating/rating_outcome.h"

namespace hx {

/// The report of a rating, in the design report's manner: the user's name, the title
/// ПОВЕРОЧНЫЙ РАСЧЕТ, the exchanger and the duty given, the medium's properties at the mean
/// temperatures the run took them at, then the results — the outlets, Q, the mean difference,
/// ε and NTU, both streams' Reynolds numbers, velocities, film coefficients and wall
/// temperatures, KT and KT_CLEAN, the drops over the installed length, and with a required
/// outlet the surface to spare or lacking and the fouling still available —, then the warnings
/// as WarningsText lays them out. Values as FormatValue writes them, in one column; lines end
/// with CRLF. `fluidLine`, the line naming the databank fluid the medium is (CRLF-ended), stands
/// under the properties, where the design report carries it. The outcome must be a success.
std::string RatingReportText(const RatingInputs& in, const RatingOutcome& out,
                             std::string_view fluidLine = {});

/// The report of a diagnosis, titled ФАКТИЧЕСКОЕ ЗАГРЯЗНЕНИЕ: the exchanger, the duty and the
/// measured outlets, the state at them, the measured and the clean overall coefficients and
/// the fouling found beside the one designed for — a negative one told in words, without its
/// number —, then the warnings; `fluidLine` as in the rating's. The outcome must be a success.
std::string DiagnosisReportText(const DiagnosisInputs& in, const DiagnosisOutcome& out,
                                std::string_view fluidLine = {});

}  // namespace hx
