#include "ui/windows/printing_window.h"

#include <QPlainTextEdit>

#include "report/report.h"
#include "ui/toolkit.h"
#include "ui/windows/controls.h"

namespace hx {

PrintingWindow::PrintingWindow(const DesignCase& dc, const std::vector<Warning>& warnings,
                               const DataSheet& sheet, Toolkit& toolkit)
    : dc_(dc),
      warnings_(warnings),
      sheet_(sheet),
      toolkit_(toolkit),
      text_(new QPlainTextEdit(this)) {
    setObjectName(QStringLiteral("HX_F9"));
    setFont(arialFont(8.25));
    setAttribute(Qt::WA_QuitOnClose, false);
    placeOnScreen(165, 450, 9495, 6600);
    text_->setObjectName(QStringLiteral("F9_T"));
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    place(text_, 0, 0, 7035, 5000);
}

void PrintingWindow::open() {
    resize(width(), px(12000));
    text_->resize(text_->width(), px(7000));
    toolkit_.setDocumentAuthor(dc_.USER_NAME);
    toolkit_.printText(PrintoutText(dc_, warnings_));
    toolkit_.printDataSheet(sheet_, dc_);
    toolkit_.endDocument();
}

}  // namespace hx
