#pragma once

#include <ostream>
#include <string_view>

#include "batch/case_runner.h"

namespace hx::batch {

/// What a sweep writes.
enum class SweepFormat {
    Json,  ///< one line per point: the case's JSON object with the point put first
    Csv,   ///< one table of the points, as the study window's
};

/// Runs a sweep: the case of `input` (one JSON object, as the tool reads one case) at each value
/// of the request "PARAM=FROM:TO:N" (see readSweepRequest), each point a run of the case with
/// that one value changed, exactly as the tool runs a case.
///
/// Json: for each point one line, the --json object of its run with the member
/// "sweep":{"parameter":...,"point":<1..N>,"value":...} first. A point that fails is a line
/// with its error, and its message goes to `err` too ("точка 12, T2k = 95: ..."); the sweep goes
/// on. Csv: the table of all points.
///
/// Returns InvalidInput for a request that cannot be run (its message to `err`, nothing to
/// `out`), the status of the case when `input` is not a case the tool runs (its message to
/// `err`), else the worst status of the points.
ExitStatus runSweep(std::string_view request, std::string_view input, SweepFormat format,
                    std::ostream& out, std::ostream& err);

}  // namespace hx::batch
