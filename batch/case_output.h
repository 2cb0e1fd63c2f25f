#pragma once

#include <string>

#include "batch/case_runner.h"

namespace hx::batch {

/// Appends the printout of a finished case (report pieces 1 to 5) with LF line ends instead of
/// CRLF.
void appendPrintoutWithLf(const DesignCase& dc, std::string& out);

/// The printout of a finished case with LF line ends, as a text of its own.
std::string printoutWithLf(const DesignCase& dc);

/// Appends one case as a compact JSON object (no line end), keys in a fixed order:
/// {"ok":true,"fields":{...},"variants":[...],"report":[p1..p5],"screen":"..."} or
/// {"ok":false,"error":{"kind":...,"field":... or null,"message":...}}.
/// Single-precision values are written with 9 significant digits, enough to read back the same
/// single value. Report pieces and the screen text keep their CRLF line ends (as \r\n).
void appendOutcomeJson(const CaseOutcome& outcome, std::string& out);

}  // namespace hx::batch
