#include "ui/windows/printout_pdf.h"

#include <QPrinter>

#include "report/report.h"
#include "ui/windows/controls.h"
#include "ui/windows/page_writer.h"

namespace hx {

std::unique_ptr<QPrinter> pdfPrinter(const QString& file) {
    auto pdf = std::make_unique<QPrinter>(QPrinter::HighResolution);
    pdf->setOutputFormat(QPrinter::PdfFormat);
    pdf->setOutputFileName(file);
    return pdf;
}

bool writePrintoutPdf(const DesignCase& dc, const std::vector<Warning>& warnings,
                      const QString& file) {
    const std::unique_ptr<QPrinter> printer = pdfPrinter(file);
    PageWriter page(*printer);
    page.write(qtText(PrintoutText(dc, warnings)));
    return page.finish();
}

}  // namespace hx
