#pragma once

#include <QPointer>
#include <QString>
#include <cstdint>

#include "rules/input_rows.h"
#include "session/session_observers.h"
#include "ui/input_steps.h"
#include "ui/windows/form_window.h"
#include "ui/windows/input_lists.h"

class QButtonGroup;
class QLabel;
class QRadioButton;

namespace hx {

class InputFormWindow;
class Session;
class Toolkit;
class ResultsWindow;
class WrappedButton;

/// The input window HX_F6, a view of the session: the design case entered in three stages,
/// every value through the value prompt into the session, the rows listed (marked where they
/// are to be entered again, and named in a red notice) and open to re-entry by selecting them;
/// the kind of cooled medium; the button that calculates and shows the results.
///
/// It keeps no values of its own: it changes the session and shows it whenever it changes.
class InputWindow : public FormWindow {
    Q_OBJECT

  public:
    /// `stateNotice`, when not empty, stays visible below the lists: the line that says why this
    /// copy of the program keeps no state.
    InputWindow(Session& session, Toolkit& toolkit, const QString& stateNotice = {});

    /// Shows `notice` in the line below the lists (why the state is not kept), or hides the line
    /// when it is empty.
    void setStateNotice(const QString& notice);

    /// Opens a design case file (ОТКРЫТЬ without its question; see openCaseFile).
    bool openCase(const QString& file);
    /// Saves the values entered so far to a design case file (СОХРАНИТЬ without its dialog).
    bool saveCase(const QString& file);
    /// The last row entered in input order (0 before the first).
    std::int16_t lastRow() const;
    /// Opens the dialog of the design margins, without waiting for it; returns it.
    QWidget* openMargins();
    /// СРЕДА ИЗ СПРАВОЧНИКА: opens the chooser of a databank fluid, without waiting for it, and
    /// returns it; before the mean temperatures are known, a message that says to enter them
    /// (nullptr then).
    QWidget* openFluidChooser();

  signals:
    /// The window has closed, by a button of the results window or its title bar.
    void windowClosed();
    /// ОКОНЧАНИЕ РАСЧЕТА: the calculation is over; this window closes right after.
    void calculationEnded();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void open();
    /// РАСЧЕТ: asks the sizes a non-standard exchanger still lacks, refuses while rows are to
    /// be entered again, calculates, and shows the results (InputSteps::calculate).
    void calculate();
    void showResults();
    /// ФОРМА: the form with every row, beside the designed controls of this window.
    void showForm();
    void chooseMedium(int index);
    void reenter(InputList list, int position);
    /// What the session says: the lists, the notice, the margins, the fluid, the medium.
    void showSession();
    /// What the steps show: the button of the next step, the lists and hints of the stages
    /// begun; with `handFocus`, the focus on that button (on the window while none stands), so
    /// that Enter continues.
    void showSteps(bool handFocus);
    void showNotice();
    /// Where the controls of the designed window stand, whatever stage shows (global
    /// coordinates): the windows this one opens open beside it, for the window fills the screen.
    QRect designedArea() const;
    /// The caption with the case's file, marked while the values differ from it.
    void showTitle();
    /// The design margins as the session holds them, below their button.
    void showMargins();
    /// The databank fluid of the properties, below its button.
    void showFluid();

    Session& session_;
    Toolkit& toolkit_;
    QPointer<ResultsWindow> results_;
    QPointer<InputFormWindow> form_;
    /// False while the state line says that what is typed is not kept for the next session.
    bool stateKept_ = true;

    WrappedButton* enterDataButton_;  ///< F6_K0
    WrappedButton* stage2Button_;     ///< F6_K1
    WrappedButton* stage3Button_;     ///< F6_K2
    WrappedButton* calculateButton_;  ///< F6_K3
    WrappedButton* exitButton_;       ///< F6_K4
    QRadioButton* liquidOption_;      ///< F6_O(0)
    QRadioButton* gasOption_;         ///< F6_O(1)
    QButtonGroup* mediumGroup_;
    InputLists lists_;              ///< F6_L, F6_L1, F6_L2, F6_L3
    QLabel* beginHint_;             ///< F6_M0
    QLabel* mainHeading_;           ///< F6_M1
    QLabel* checkRequest_;          ///< F6_M2
    QLabel* nextStep_;              ///< F6_M3
    QLabel* propertiesHeading_;     ///< F6_M4
    QLabel* mediumHeading_;         ///< F6_M5
    QLabel* mediumHint_;            ///< F6_M6
    QLabel* sizesHeading_;          ///< F6_M7
    QLabel* enterAgainNotice_;      ///< F6_M8: the rows to enter again, and why
    QLabel* stateNotice_;           ///< F6_M9: this copy keeps no state
    WrappedButton* openButton_;     ///< opens a design case file (Ctrl+O)
    WrappedButton* saveButton_;     ///< saves the values entered so far (Ctrl+S)
    WrappedButton* marginsButton_;  ///< opens the dialog of the design margins (Alt+З)
    QLabel* marginsShown_;          ///< the design margins the calculation uses
    WrappedButton* formButton_;     ///< opens the form with every row (Alt+Ф)
    WrappedButton* fluidButton_;    ///< opens the chooser of a databank fluid (Alt+Д)
    QLabel* fluidShown_;            ///< the databank fluid rows 6..12 come from
    /// The stage flow; it tells this window what to show after every change, before the
    /// window's own subscription below hears of it.
    InputSteps steps_;
    Subscription subscription_;
};

}  // namespace hx
