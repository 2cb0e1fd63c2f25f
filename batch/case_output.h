#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "batch/case_runner.h"

namespace hx::batch {

/// The printout of a finished case (report pieces 1 to 5) with LF line ends instead of CRLF.
std::string printoutWithLf(const DesignCase& dc);

/// One case as a JSON object, keys in a fixed order:
/// {"ok": true, "fields": {...}, "variants": [...], "report": [p1..p5], "screen": "..."} or
/// {"ok": false, "error": {"kind": ..., "field": ... or null, "message": ...}}.
/// Single-precision values are written with 9 significant digits, enough to read back the same
/// single value. Report pieces and the screen text keep their CRLF line ends.
nlohmann::ordered_json outcomeJson(const CaseOutcome& outcome);

}  // namespace hx::batch
