#include "ui/windows/controls.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <algorithm>

#include "ui/windows/window_texts.h"
#include "ui/windows/wrapped_button.h"

namespace hx {

namespace {

QFont fontOf(const QStringList& families, double pointSize, bool italic, bool bold) {
    QFont font;
    font.setFamilies(families);
    font.setPointSizeF(pointSize);
    font.setItalic(italic);
    font.setBold(bold);
    return font;
}

}  // namespace

QString qtText(std::string_view utf8) {
    QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

QFont arialFont(double pointSize, bool italic, bool bold) {
    return fontOf({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")}, pointSize, italic,
                  bold);
}

QFont msSansSerifFont(double pointSize, bool italic, bool bold) {
    // Where MS Sans Serif is absent, Liberation Sans keeps the captions within their designed
    // widths; the system's usual substitute (DejaVu Sans) is wider and clips them.
    return fontOf({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")}, pointSize,
                  italic, bold);
}

WrappedButton* makeButton(QWidget* parent, const char* name, const char* caption) {
    auto* button = new WrappedButton(QString::fromUtf8(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(true);
    return button;
}

QLabel* makeLabel(QWidget* parent, const char* name, const char* caption) {
    auto* label = new QLabel(QString::fromUtf8(caption), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QLabel* makeOutOfDateLine(QWidget* parent, const char* name) {
    static const QColor paleYellow(255, 255, 192);
    static const QColor darkRed(192, 0, 0);
    QLabel* line = makeLabel(parent, name, window_text::kOutOfDate);
    line->setFont(arialFont(9.75, false, true));
    line->setAlignment(Qt::AlignCenter);
    line->setAutoFillBackground(true);
    setBackgroundColour(line, paleYellow);
    QPalette red = line->palette();
    red.setColor(QPalette::WindowText, darkRed);
    line->setPalette(red);
    line->setFrameShape(QFrame::Box);
    line->hide();
    return line;
}

QPushButton* makeTableButton(QWidget* parent, const char* name, const char* caption,
                             int minimumHeight) {
    auto* button = new QPushButton(qtText(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFont(msSansSerifFont(8.25, false, true));
    button->setMinimumHeight(minimumHeight);
    return button;
}

QModelIndexList selectedRowsInOrder(const QTableView* table) {
    QModelIndexList selected = table->selectionModel()->selectedRows();
    std::sort(selected.begin(), selected.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    return selected;
}

QRadioButton* makeOption(QWidget* parent, const char* name, const char* caption,
                         const QColor& background) {
    auto* option = new QRadioButton(QString::fromUtf8(caption), parent);
    option->setObjectName(QString::fromLatin1(name));
    setBackgroundColour(option, background);
    return option;
}

void setBackgroundColour(QWidget* control, const QColor& colour) {
    QPalette p = control->palette();
    p.setColor(QPalette::Window, colour);
    p.setColor(QPalette::Button, colour);
    control->setPalette(p);
    control->setAutoFillBackground(true);
}

}  // namespace hx
