#pragma once

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QModelIndexList>
#include <QString>
#include <QWidget>
#include <string_view>

class QLabel;
class QPushButton;
class QRadioButton;
class QTableView;

namespace hx {

class WrappedButton;

/// A text of the program (UTF-8) for a Qt control; CRLF line ends become Qt's line breaks.
QString qtText(std::string_view utf8);

/// Arial at a point size (Liberation Sans, metric-compatible, where Arial is not installed).
QFont arialFont(double pointSize, bool italic = false, bool bold = false);
/// MS Sans Serif at a point size; Liberation Sans where it is absent.
QFont msSansSerifFont(double pointSize, bool italic = false, bool bold = false);

/// A command button named `name`; "&" in the caption marks its access key. Enter presses it
/// while it has the focus.
WrappedButton* makeButton(QWidget* parent, const char* name, const char* caption);
/// A label named `name`, its caption wrapping within its width, on its window's background.
QLabel* makeLabel(QWidget* parent, const char* name, const char* caption);
/// The line named `name` that says the results shown are older than the data
/// (window_text::kOutOfDate): red, bold, centred on pale yellow in a box, hidden until the data
/// change.
QLabel* makeOutOfDateLine(QWidget* parent, const char* name);
/// An option button named `name` on a background of its own colour.
QRadioButton* makeOption(QWidget* parent, const char* name, const char* caption,
                         const QColor& background);
/// A button of the table windows (copy, save) named `name`: MS Sans Serif 8.25 bold, at least
/// `minimumHeight` pixels high.
QPushButton* makeTableButton(QWidget* parent, const char* name, const char* caption,
                             int minimumHeight);
/// The rows selected in `table`, top to bottom as the view shows them.
QModelIndexList selectedRowsInOrder(const QTableView* table);

/// The one visible window of class W, or nullptr. A closed one is hidden until its deletion.
template <class W>
W* visibleWindowOf() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<W*>(w); window != nullptr && w->isVisible()) {
            return window;
        }
    }
    return nullptr;
}

/// Gives a control its own background colour.
void setBackgroundColour(QWidget* control, const QColor& colour);

}  // namespace hx
