#include "ui/windows/printing_window.h"

#include <QPlainTextEdit>

#include "report/report.h"
#include "session/calculation_snapshot.h"
#include "ui/toolkit.h"
#include "ui/windows/controls.h"

namespace hx {

PrintingWindow::PrintingWindow(const CalculationSnapshot& shown, const DataSheet& sheet,
                               Toolkit& toolkit)
    : shown_(shown), sheet_(sheet), toolkit_(toolkit), text_(new QPlainTextEdit(this)) {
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
    toolkit_.setDocumentAuthor(shown_.result.USER_NAME);
    toolkit_.printText(PrintoutText(shown_.report, shown_.warnings));
    toolkit_.printDataSheet(sheet_, shown_.result);
    toolkit_.endDocument();
}

}  // namespace hx
