#include "ui/windows/printout_pdf.h"

#include <QDate>
#include <QPrinter>

#include "report/report.h"
#include "session/calculation_snapshot.h"
#include "ui/printout_document.h"
#include "ui/windows/controls.h"
#include "ui/windows/page_writer.h"

namespace hx {

std::unique_ptr<QPrinter> pdfPrinter(const QString& file) {
    auto pdf = std::make_unique<QPrinter>(QPrinter::HighResolution);
    pdf->setOutputFormat(QPrinter::PdfFormat);
    pdf->setOutputFileName(file);
    return pdf;
}

QString printoutFileNameToday(const std::string& userName) {
    const QDate today = QDate::currentDate();
    return QString::fromStdString(
        printoutFileName(userName, today.year(), today.month(), today.day()));
}

SheetCase sheetCaseToday(const std::string& userName, std::string caseFile, std::string itemTag) {
    return {printoutInfo(userName).author,
            QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")).toStdString(),
            std::move(caseFile), std::move(itemTag)};
}

bool writeReportPdf(const std::string& userName, const std::string& report, const QString& file,
                    std::optional<DataSheetPage> sheet) {
    const std::unique_ptr<QPrinter> printer = pdfPrinter(file);
    PageWriter page(*printer, printoutInfo(userName));
    page.write(qtText(report));
    if (sheet) {
        page.addSheet(std::move(*sheet));
    }
    return page.finish();
}

bool writePrintoutPdf(const CalculationSnapshot& shown, const DataSheet& sheet,
                      const QString& file) {
    return writeReportPdf(shown.result.USER_NAME, PrintoutText(shown.report, shown.warnings), file,
                          DataSheetPage{sheet, shown.result});
}

}  // namespace hx
