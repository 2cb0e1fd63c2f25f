#pragma once

#include <string>

#include "core/design_case.h"

namespace hx {

/// Builds the results report of a finished calculation into REPORT_PART(1..5) and returns the
/// screen text: pieces 3 + 4 + 5 in standard mode (STANDARD = 1), pieces 3 + 5 otherwise.
///
/// Pieces: 1 the user's name, title, flow and temperatures; 2 the properties of the cooled
/// medium and the allowed pressure drops; 3 the results heading and the exchanger; 4 the
/// section counts of the recommended standard pair (empty in non-standard mode and when there
/// is no result); 5 the heat balance, then, when a result exists, the flow numbers,
/// coefficients, area and pressure drops. Lines end with CRLF.
///
/// A result exists when OK_VAR(VARIANT_IDX) is true. Without one, nothing of the results but
/// Q, DT_MEAN and G2 is read: the other result fields may hold anything.
std::string BuildReport(DesignCase& dc);

/// True when the run found a result: OK_VAR(VARIANT_IDX).
bool HasResult(const DesignCase& dc);

/// The printout: REPORT_PART(1) to REPORT_PART(5) joined with nothing between them.
std::string PrintoutText(const DesignCase& dc);

}  // namespace hx
