#include "ui/windows/page_writer.h"

#include <QFontMetricsF>
#include <QPrinter>
#include <QStringList>

#include "ui/windows/controls.h"

namespace hx {

namespace {
/// The report's font on paper [pt].
constexpr double kPrintFontSize = 8.25;
}  // namespace

PageWriter::PageWriter(QPrinter& printer) : printer_(printer) {
    if (painter_.begin(&printer_)) {
        painter_.setFont(arialFont(kPrintFontSize));
    }
}

PageWriter::~PageWriter() {
    if (painter_.isActive()) {
        painter_.end();
    }
}

void PageWriter::write(const QString& text) {
    if (!ok()) {
        return;
    }
    QString normalised = text;
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = normalised.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty()) {
        lines.removeLast();  // the text's own final line end
    }
    for (const QString& line : lines) {
        writeLine(line);
    }
}

void PageWriter::writeLine(const QString& line) {
    const QFontMetricsF metrics(painter_.font(), painter_.device());
    const double pageHeight = painter_.viewport().height();
    if (y_ > 0 && y_ + metrics.height() > pageHeight) {
        printer_.newPage();
        y_ = 0;
    }
    painter_.drawText(QPointF(0, y_ + metrics.ascent()), line);
    y_ += metrics.lineSpacing();
}

bool PageWriter::finish() {
    if (!painter_.isActive()) {
        return false;
    }
    return painter_.end();
}

}  // namespace hx
