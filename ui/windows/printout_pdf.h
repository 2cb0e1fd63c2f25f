#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "report/data_sheet.h"
#include "report/messages.h"
#include "ui/windows/sheet_page.h"

class QPrinter;

namespace hx {

struct CalculationSnapshot;

/// A printer that writes its pages to the PDF file `file`, at the printer's high resolution.
std::unique_ptr<QPrinter> pdfPrinter(const QString& file);

/// The file name offered for the printout of `userName` made today (see printoutFileName).
QString printoutFileNameToday(const std::string& userName);

/// The case as the data sheet of a printout made today names it: the user's name without the
/// blanks that pad it, today's date ("13.12.2026"), the case file's name and the item's tag.
SheetCase sheetCaseToday(const std::string& userName, std::string caseFile, std::string itemTag);

/// Writes a report's text, as the printer gets it, to the PDF file `file`, its document
/// information naming `userName`, and the data sheet `sheet`, where there is one, on a page of
/// its own after it. Returns false when the file cannot be written.
bool writeReportPdf(const std::string& userName, const std::string& report, const QString& file,
                    std::optional<DataSheetPage> sheet = std::nullopt);

/// Writes the printout of a calculation, its report pieces 1 to 5 and its warnings, and the
/// data sheet `sheet` on a second page, to the PDF file `file`: the same pages the printer
/// gets. Returns false when the file cannot be written.
bool writePrintoutPdf(const CalculationSnapshot& shown, const DataSheet& sheet,
                      const QString& file);

}  // namespace hx
