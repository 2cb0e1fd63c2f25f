#include "ui/windows/form_cell.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <memory>

namespace hx {

FormCell::FormCell(QWidget* parent) : QLineEdit(parent) {}

bool FormCell::event(QEvent* event) {
    // Tab and Shift+Tab move the focus before the cell sees the key: what is typed is confirmed
    // first, so that the tab chain already knows whether РАСЧЕТ is open.
    if (event->type() == QEvent::KeyPress && isModified()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
            emit left();
        }
    }
    return QLineEdit::event(event);
}

void FormCell::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste)) {
        pasteClipboard();
        event->accept();
        return;
    }
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Down:
            if (plain) {
                emit moveAsked(1);
                event->accept();
                return;
            }
            break;
        case Qt::Key_Up:
            if (plain) {
                emit moveAsked(-1);
                event->accept();
                return;
            }
            break;
        case Qt::Key_Escape: {
            // Esc takes back what the cell shows besides the accepted value; with nothing to
            // take back it goes on to the window, which closes.
            const QString shown = text();
            const bool typed = isModified();
            emit restoreAsked();
            if (typed || text() != shown) {
                event->accept();
                return;
            }
            break;
        }
        default:
            break;
    }
    QLineEdit::keyPressEvent(event);
}

void FormCell::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    emit focused();
}

void FormCell::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // A popup (the cell's own menu) takes the focus for a moment only.
    if (isModified() && event->reason() != Qt::PopupFocusReason) {
        emit left();
    }
}

void FormCell::contextMenuEvent(QContextMenuEvent* event) {
    const std::unique_ptr<QMenu> menu(createStandardContextMenu());
    // The menu's paste does what Ctrl+V does.
    for (QAction* action : menu->actions()) {
        if (action->objectName() == QLatin1String("edit-paste")) {
            disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this, [this] { pasteClipboard(); });
        }
    }
    menu->exec(event->globalPos());
}

void FormCell::pasteClipboard() {
    const QString text = QGuiApplication::clipboard()->text();
    if (text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\t'))) {
        emit pasted(text);
        return;
    }
    paste();
}

}  // namespace hx
