#include "ui/windows/page_writer.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <algorithm>

#include "ui/windows/controls.h"

namespace hx {

namespace {
/// The report's font size on screen, and so on paper when the report fits one page [pt].
constexpr double kPrintFontSize = 8.25;
/// The smallest size the text is shrunk to before it goes over a second page [pt].
constexpr double kSmallestPrintFontSize = 6.0;
/// Margins of the page [mm]: the wider left one leaves room to file the sheet.
constexpr double kLeftMargin = 20.0;
constexpr double kOtherMargins = 15.0;

/// Adds the author to the document information of the PDF file `file`, which Qt's PDF
/// writer cannot set itself. Returns false when the file cannot be rewritten.
bool addPdfAuthor(const QString& file, const std::string& author) {
    QFile pdf(file);
    if (!pdf.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray original = pdf.readAll();
    pdf.close();
    const std::string updated =
        withPdfAuthor(std::string_view(original.constData(), original.size()), author);
    if (!pdf.open(QIODevice::Append)) {
        return false;
    }
    const auto added = static_cast<qint64>(updated.size()) - original.size();
    return pdf.write(updated.data() + original.size(), added) == added;
}
}  // namespace

PageWriter::PageWriter(QPrinter& printer, PrintoutInfo info)
    : printer_(printer), info_(std::move(info)) {
    printer_.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                    QMarginsF(kLeftMargin, kOtherMargins, kOtherMargins, kOtherMargins),
                    QPageLayout::Millimeter));
    printer_.setDocName(QString::fromStdString(info_.title));
    printer_.setCreator(QString::fromStdString(info_.creator));
}

void PageWriter::write(const QString& text) {
    QString normalised = text;
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = normalised.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty()) {
        lines.removeLast();  // the text's own final line end
    }
    lines_ << lines;
}

void PageWriter::addSheet(DataSheetPage sheet) {
    sheet_ = std::move(sheet);
}

bool PageWriter::finish() {
    QPainter painter;
    if (!painter.begin(&printer_)) {
        return false;
    }
    const QRectF page = painter.viewport();
    // The size at which the widest line fits the width and every line the height.
    QFont font = arialFont(kPrintFontSize);
    const QFontMetricsF metrics(font, painter.device());
    double widest = 0;
    for (const QString& line : std::as_const(lines_)) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    const double tallest = metrics.lineSpacing() * lines_.size();
    const double scale = std::min({1.0, widest > 0 ? page.width() / widest : 1.0,
                                   tallest > 0 ? page.height() / tallest : 1.0});
    font.setPointSizeF(std::max(kSmallestPrintFontSize, kPrintFontSize * scale));
    painter.setFont(font);

    const QFontMetricsF fitted(font, painter.device());
    double y = 0;  // top of the next line [device pixels]
    for (const QString& line : std::as_const(lines_)) {
        if (y > 0 && y + fitted.height() > page.height()) {
            printer_.newPage();
            y = 0;
        }
        painter.drawText(QPointF(0, y + fitted.ascent()), line);
        y += fitted.lineSpacing();
    }
    if (sheet_) {
        printer_.newPage();
        drawDataSheet(painter, QRectF(QPointF(0, 0), page.size()), *sheet_);
    }
    if (!painter.end()) {
        return false;
    }
    const bool toPdf =
        printer_.outputFormat() == QPrinter::PdfFormat && !printer_.outputFileName().isEmpty();
    return !toPdf || info_.author.empty() || addPdfAuthor(printer_.outputFileName(), info_.author);
}

}  // namespace hx
