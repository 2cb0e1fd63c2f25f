#include "ui/windows/error_window.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QPalette>

#include "ui/toolkit.h"
#include "ui/windows/controls.h"
#include "ui/windows/window_texts.h"

namespace hx {

namespace {
const QColor kErrorTextColour(255, 0, 0);
}

ErrorWindow::ErrorWindow(Toolkit& toolkit) : toolkit_(toolkit) {
    setObjectName(QStringLiteral("HX_Fer"));
    setWindowTitle(QString::fromUtf8(window_text::kErrorCaption));
    setFont(arialFont(12));
    // The prompt asks again while this window is up: it must not take the focus, and it must
    // not keep the program alive once the other windows are gone.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_QuitOnClose, false);
    placeOnScreen(5055, 5340, 3765, 1050);

    auto* text = new QLineEdit(QString::fromUtf8(window_text::kErrorText), this);
    text->setObjectName(QStringLiteral("F5_T"));
    text->setReadOnly(true);
    text->setFocusPolicy(Qt::NoFocus);
    text->setFont(arialFont(9.75, false, true));
    QPalette p = text->palette();
    p.setColor(QPalette::Text, kErrorTextColour);
    text->setPalette(p);
    place(text, 240, 90, 3495, 360);
}

void ErrorWindow::showWindow() {
    openIfClosed();
    show();
    raise();
    toolkit_.beep();
}

void ErrorWindow::hideWindow() {
    openIfClosed();
    hide();
}

void ErrorWindow::openIfClosed() {
    open_ = true;
}

void ErrorWindow::closeEvent(QCloseEvent* event) {
    open_ = false;
    event->accept();
}

}  // namespace hx
