#pragma once

#include <string_view>

#include "core/design_case.h"
#include "rating/diagnosis.h"
#include "rating/rating_inputs.h"
#include "rating/rating_outcome.h"
#include "report/data_sheet.h"

namespace hx {

/// The data sheet of a rating, laid out as the design's: beside the temperature profile the
/// exchanger (pair, tubes, N, L, N·L, F), the answer (T1к, T2к, Q, DT_MEAN, ε, NTU, KT,
/// KT_CLEAN; with a required T1к the surface for it, the reserve or shortfall and the fouling
/// still available) and the streams (velocities, Reynolds numbers, film coefficients, wall
/// temperatures, drops over N·L against those allowed); below it the basis — how the design run
/// is repeated, the drops, then the run's own rules (AppendRunRules) and the medium with its
/// source — and the warnings. `fluidText`: the databank fluid with its parameters and source
/// (fluids::fluidDescription); empty for properties typed at the inlets. The outcome must be a
/// success.
DataSheet RatingDataSheet(const SheetCase& sheetCase, const RatingInputs& in,
                          const RatingOutcome& out, std::string_view fluidText = {});

/// The same for a diagnosis: its answer the measured outlets, both duties, the measured and the
/// clean coefficients, the fouling found beside the one designed for.
DataSheet DiagnosisDataSheet(const SheetCase& sheetCase, const DiagnosisInputs& in,
                             const DiagnosisOutcome& out, std::string_view fluidText = {});

}  // namespace hx
