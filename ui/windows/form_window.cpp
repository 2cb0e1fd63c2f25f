#include "ui/windows/form_window.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace hx {

namespace {
constexpr double kTwipsPerInch = 1440.0;
/// The most a label is widened to keep its caption whole [twips].
constexpr int kCaptionAllowance = 150;
}  // namespace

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

void FormWindow::fitCaptions() {
    const int allowance = px(kCaptionAllowance);
    // Widens `control` to the first width, up to the allowance, at which `fits` holds.
    const auto widen = [allowance](QWidget* control, const auto& fits) {
        const int designed = control->width();
        for (int w = designed + 1; w <= designed + allowance; ++w) {
            if (fits(w)) {
                control->resize(w, control->height());
                return;
            }
        }
    };
    for (QLabel* label : findChildren<QLabel*>()) {
        if (!label->wordWrap()) {
            // One line: as wide as its caption.
            if (label->sizeHint().width() > label->width()) {
                widen(label, [label](int w) { return label->sizeHint().width() <= w; });
            }
            continue;
        }
        // A line may overhang the designed height by less than half its own height: the
        // designs stack their lines that tightly.
        const int room = label->height() + label->fontMetrics().lineSpacing() / 2;
        if (label->heightForWidth(label->width()) > room) {
            widen(label, [label, room](int w) { return label->heightForWidth(w) <= room; });
        }
    }
    // Option buttons designed one under the other with one width keep one width: the widest
    // caption's, so that their coloured bars stay in line.
    std::map<std::pair<int, int>, int> columnWidths;
    const QList<QRadioButton*> options = findChildren<QRadioButton*>();
    for (const QRadioButton* option : options) {
        int& width = columnWidths[{option->x(), option->width()}];
        width = std::max({width, option->width(),
                          std::min(option->sizeHint().width(), option->width() + allowance)});
    }
    for (QRadioButton* option : options) {
        option->resize(columnWidths[{option->x(), option->width()}], option->height());
    }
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
