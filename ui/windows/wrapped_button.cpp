#include "ui/windows/wrapped_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>

namespace hx {

namespace {
/// Room between the bevel and the caption [px].
constexpr int kCaptionMargin = 2;
/// The smallest size a caption is set in to fit its button [pt].
constexpr double kSmallestCaptionPoints = 6.0;
}  // namespace

WrappedButton::WrappedButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent) {}

QFont WrappedButton::fittingFont(const QString& caption, int width) const {
    // A word is never broken: a caption whose longest word is wider than the button (one long
    // word of an added button) is set a little smaller, as far as kSmallestCaptionPoints.
    QString plain = caption;
    plain.remove(QLatin1Char('&'));
    const QStringList words = plain.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QFont f = font();
    while (f.pointSizeF() > kSmallestCaptionPoints) {
        const QFontMetrics metrics(f);
        int widest = 0;
        for (const QString& word : words) {
            widest = std::max(widest, metrics.horizontalAdvance(word));
        }
        if (widest <= width) {
            break;
        }
        f.setPointSizeF(std::max(f.pointSizeF() - 0.25, kSmallestCaptionPoints));
    }
    return f;
}

void WrappedButton::paintEvent(QPaintEvent* /*event*/) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);

    QRect area = rect().adjusted(kCaptionMargin, kCaptionMargin, -kCaptionMargin, -kCaptionMargin);
    if (isDown() || isChecked()) {
        area.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                       style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    }
    int flags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
    if (!style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this)) {
        flags |= Qt::TextHideMnemonic;
    }
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.setFont(fittingFont(caption, area.width()));
    painter.drawText(area, flags, caption);
}

}  // namespace hx
