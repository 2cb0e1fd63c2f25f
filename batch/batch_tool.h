#pragma once

#include <functional>
#include <ostream>
#include <string_view>

#include "batch/case_runner.h"

namespace hx::batch {

/// What the tool writes for each case.
enum class OutputFormat {
    Printout,  ///< the printout (report pieces 1 to 5) with LF line ends
    Json,      ///< one JSON object per line and case
};

/// Runs every case of an input and writes the results.
///
/// The input is one JSON value, or JSON Lines: several lines, the first of which holds a whole
/// object ("{...}"), one case per line; blank lines are skipped. A UTF-8 byte-order mark may
/// begin either; each case's text is read with the limits of a design case file (at most 1 MiB,
/// nested at most 8 deep, no key twice). For each case the printout or
/// its JSON object goes to `out`; an error goes, as one Russian line, to `err` (prefixed with
/// "строка N: " for JSON Lines) and, in JSON format, as the case's object to `out` too. Nothing
/// of a failed case's report is written. The printouts of JSON Lines each begin with a header
/// line naming the case's line, "=== строка 3 ===", and from the second on with a form feed
/// before it. Each case's outcome then goes to `ran`, when given. Returns the worst exit status
/// of all cases.
ExitStatus runBatch(std::string_view input, OutputFormat format, std::ostream& out,
                    std::ostream& err,
                    const std::function<void(const CaseOutcome&)>& ran = nullptr);

/// True when the input holds several cases, one per line (JSON Lines; see runBatch).
bool holdsSeveralCases(std::string_view input);

}  // namespace hx::batch
