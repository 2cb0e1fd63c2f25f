#include "ui/windows/form_window.h"

#include <QKeyEvent>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <cmath>

namespace hx {

namespace {
constexpr double kTwipsPerInch = 1440.0;
}

int twipsToPixels(int twips, double dotsPerInch) {
    return static_cast<int>(std::lround(twips * dotsPerInch / kTwipsPerInch));
}

FormWindow::FormWindow(QWidget* parent) : QWidget(parent, Qt::Window) {}

int FormWindow::px(int twips) const {
    return twipsToPixels(twips, screen()->logicalDotsPerInch());
}

void FormWindow::place(QWidget* control, int left, int top, int width, int height) const {
    control->setGeometry(px(left), px(top), px(width), px(height));
}

void FormWindow::placeOnScreen(int left, int top, int width, int height) {
    move(px(left), px(top));
    resize(px(width), px(height));
}

void FormWindow::fillScreen() {
    const QSize screenSize = screen()->size();
    resize(width(), screenSize.height());
    resize(screenSize.width(), height());
}

void FormWindow::setBackground(const QColor& colour) {
    QPalette p = palette();
    p.setColor(QPalette::Window, colour);
    setPalette(p);
    setAutoFillBackground(true);
}

void FormWindow::setDefaultButton(QPushButton* button) {
    defaultButton_ = button;
    button->setDefault(true);
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
        defaultButton_ != nullptr && defaultButton_->isVisible() && defaultButton_->isEnabled()) {
        defaultButton_->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace hx
