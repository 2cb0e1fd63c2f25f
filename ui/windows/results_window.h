#pragma once

#include <memory>

#include "report/data_sheet.h"
#include "session/calculation_snapshot.h"
#include "session/session_observers.h"
#include "ui/windows/form_window.h"

class QLabel;
class QPlainTextEdit;

namespace hx {

class Session;
class Toolkit;
class WrappedButton;

/// The results window HX_F5, a view of the session's last calculation: its report with the
/// warnings of the result below it, and the buttons to print it, to save it as a PDF file, to
/// change the input, to end the calculation and to show the variants.
///
/// It shows one snapshot until the next calculation replaces it; while the input differs from
/// what it was calculated from, a red line above the report says so. The printout and the PDF
/// are those of the snapshot shown.
class ResultsWindow : public FormWindow {
    Q_OBJECT

  public:
    /// Shows the session's last calculation, which must exist.
    ResultsWindow(Session& session, Toolkit& toolkit);

    /// The calculation shown.
    std::shared_ptr<const CalculationSnapshot> shown() const { return shown_; }

  signals:
    /// F5_K2: the user wants to change the input; this window has closed.
    void changeInputRequested();
    /// F5_K3: the calculation is over; this window has closed, the input window is to close.
    void calculationEnded();
    /// The window has closed, by a button or its title bar.
    void windowClosed();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    /// The session's last calculation, with its warnings.
    void showCalculation();
    /// Sets the report in a font that keeps each of its lines whole in the box's width (see the
    /// definition).
    void fitReport();
    /// The line that the input has changed since, and the report's place below it.
    void showOutOfDate();
    /// The report, the out-of-date line, the warnings and the buttons in the window's present
    /// size.
    void layOut();
    /// The window's inside height that shows every line of the report and of the warnings [px].
    int heightToShowAll() const;
    /// Makes the window as high as heightToShowAll, within the screen, when it is lower.
    void growToShowAll();
    /// The data sheet that follows the report on paper: `snapshot` with today's date and the
    /// session's case file.
    DataSheet dataSheet(const CalculationSnapshot& snapshot) const;
    void print();
    void savePdf();
    void changeInput();
    void endCalculation();
    /// Shows the variants window with this calculation's outcomes.
    void showVariants();
    /// Shows the study window over this calculation.
    void showStudy();

    Session& session_;
    Toolkit& toolkit_;
    std::shared_ptr<const CalculationSnapshot> shown_;
    QString reportText_;           ///< the screen text of the calculation shown
    QLabel* outOfDate_;            ///< above the report while the input has changed since
    QPlainTextEdit* report_;       ///< F5_T
    QLabel* warnings_;             ///< the result's warnings, below the report; hidden if none
    WrappedButton* endButton_;     ///< F5_K3
    WrappedButton* changeButton_;  ///< F5_K2
    WrappedButton* printButton_;   ///< F5_K1
    WrappedButton* pdfButton_;     ///< saves the printout as a PDF file
    WrappedButton* variantsButton_;
    WrappedButton* studyButton_;  ///< opens the study window
    Subscription subscription_;
};

}  // namespace hx
