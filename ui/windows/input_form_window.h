#pragma once

#include <QWidget>
#include <array>
#include <cstdint>

#include "rules/input_rows.h"
#include "ui/input_form.h"
#include "ui/windows/input_form_grid.h"

class QButtonGroup;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollArea;

namespace hx {

class FormCell;
class Session;

/// The window "ИСХОДНЫЕ ДАННЫЕ — ФОРМА": the whole design case on one form, one more view of the
/// session beside the input window.
///
/// Every row of the present mode in input order, grouped as the input window's lists group
/// them: its label, an editable value, the unit, the range as the other rows stand and the
/// row's state; the exchanger and the medium above them; the line that sums up the last paste;
/// РАСЧЕТ, enabled while every row of the mode is accepted. The rules are the input form's
/// (InputForm); the window shows it and hands it the keys.
class InputFormWindow : public QWidget {
    Q_OBJECT

  public:
    /// A window of its own, kept with `parent` (closed and deleted with it).
    InputFormWindow(Session& session, QWidget* parent = nullptr);

    /// Places the window beside `keepClear` (global coordinates), within the screen (see
    /// moveBeside): no higher than the screen, its rows scroll.
    void placeBeside(const QRect& keepClear);
    /// Gives the keyboard focus to the first row of the mode that is not accepted (the first
    /// row when all are).
    void focusFirstOpenRow();

  signals:
    /// РАСЧЕТ: the input window calculates as its own РАСЧЕТ does.
    void calculateRequested();
    /// СРЕДА ИЗ СПРАВОЧНИКА: the input window opens the chooser of a databank fluid.
    void fluidRequested();

  private:
    using Row = FormGridLine;

    /// The grid of the rows (makeFormGrid), its cells connected to the form.
    QWidget* makeGrid();
    QWidget* makeOptions();
    /// Shows what the form says: every row, the options, РАСЧЕТ.
    void showForm();
    void showRow(std::int16_t row);
    /// Confirms what is typed in a row's cell, if anything.
    void confirm(std::int16_t row);
    /// Enter, Up, Down: confirms, then the next (step 1) or the previous (-1) row; after the
    /// last row РАСЧЕТ when the case is ready, else the first row still open.
    void moveFrom(std::int16_t row, int step);
    void restore(std::int16_t row);
    void paste(std::int16_t row, const QString& text);
    void focusRow(std::int16_t row);
    Row& rowAt(std::int16_t row);
    /// The design margins below the rows: shown, confirmed, left by Enter and the arrows,
    /// restored by Esc, as the rows are.
    void showMargin(Margin m);
    void confirmMargin(Margin m);
    void moveFromMargin(Margin m, int step);
    void focusCell(FormCell* cell);

    Session& session_;
    /// Rows 1..19 (index 0 unused).
    std::array<Row, kLastRow + 1> rows_{};
    /// The design margins, in the order of kMargins.
    std::array<Row, kMargins.size()> margins_{};
    /// The heading of the sizes of a non-standard exchanger, shown with their rows.
    QLabel* sizesHeading_ = nullptr;
    QRadioButton* standardOption_ = nullptr;
    QRadioButton* nonStandardOption_ = nullptr;
    QRadioButton* liquidOption_ = nullptr;
    QRadioButton* gasOption_ = nullptr;
    QButtonGroup* exchangerGroup_ = nullptr;
    QButtonGroup* mediumGroup_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QLabel* summary_ = nullptr;
    QPushButton* calculateButton_ = nullptr;
    QPushButton* fluidButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    /// Declared last: it shows the form through the controls above from its first change on.
    InputForm form_;
};

}  // namespace hx
