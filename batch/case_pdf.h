#pragma once

#include <string>

#include "batch/case_runner.h"

namespace hx::batch {

/// Writes the two pages the desktop program prints for a case that ran, the printout (report
/// pieces 1 to 5 with the warnings) and the data sheet, to the PDF file `file`, without a
/// display: a Qt application on the offscreen platform is made for the writing alone.
/// `caseFile` is the name the data sheet gives the case's file (empty for standard input).
/// Returns false when the file cannot be written.
bool writeCasePdf(const CaseOutcome& outcome, const std::string& caseFile, const std::string& file);

/// Writes the report of a rating or diagnosis case (TASK), as the tool prints it, and its data
/// sheet, the case named by `caseFile` and `itemTag`, to the PDF file `file`, the same way.
/// Returns false when the file cannot be written.
bool writeTaskPdf(const TaskOutput& task, const std::string& caseFile, const std::string& itemTag,
                  const std::string& file);

}  // namespace hx::batch
