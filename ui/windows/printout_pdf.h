#pragma once

#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "report/messages.h"

class QPrinter;

namespace hx {

struct CalculationSnapshot;

/// A printer that writes its pages to the PDF file `file`, at the printer's high resolution.
std::unique_ptr<QPrinter> pdfPrinter(const QString& file);

/// The file name offered for the printout of `userName` made today (see printoutFileName).
QString printoutFileNameToday(const std::string& userName);

/// Writes the printout of a calculation, its report pieces 1 to 5 and its warnings, to the PDF
/// file `file`: the same pages the printer gets. Returns false when the file cannot be written.
bool writePrintoutPdf(const CalculationSnapshot& shown, const QString& file);

}  // namespace hx
