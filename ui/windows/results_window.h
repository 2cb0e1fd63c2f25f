#pragma once

#include <vector>

#include "core/calculation.h"
#include "ui/windows/form_window.h"

class QLabel;
class QPlainTextEdit;

namespace hx {

struct DesignCase;
class Toolkit;
class WrappedButton;

/// The results window HX_F5: the report of the calculation, and the buttons to print it, to
/// save it as a PDF file, to change the input and to end the calculation.
///
/// It owns the calculation: open() runs it and builds the report. A window whose calculation
/// failed is never shown.
class ResultsWindow : public FormWindow {
    Q_OBJECT

  public:
    ResultsWindow(DesignCase& dc, Toolkit& toolkit);

    /// The opening action: runs the calculation and shows the report, with the warnings of the
    /// result below it. On a failure returns false and shows its message (what is wrong, the
    /// values, what to change) over `messageParent`.
    bool open(QWidget* messageParent);

  signals:
    /// F5_K2: the user wants to change the input; this window has closed.
    void changeInputRequested();
    /// F5_K3: the calculation is over; this window has closed, the input window is to close.
    void calculationEnded();
    /// The window has closed, by a button or its title bar.
    void windowClosed();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    /// Shows the report's text, each line whole (see the definition).
    void fitReport(const QString& text);
    void showWarnings();
    void print();
    void savePdf();
    void changeInput();
    void endCalculation();
    /// Shows the variants window with this calculation's outcomes.
    void showVariants();

    DesignCase& dc_;
    Toolkit& toolkit_;
    Calculation calculation_;
    std::vector<VariantOutcome> variants_;  ///< what the calculation found for each variant
    QPlainTextEdit* report_;                ///< F5_T
    QLabel* warnings_;             ///< the result's warnings, below the report; hidden if none
    WrappedButton* endButton_;     ///< F5_K3
    WrappedButton* changeButton_;  ///< F5_K2
    WrappedButton* printButton_;   ///< F5_K1
    WrappedButton* pdfButton_;     ///< saves the printout as a PDF file
    WrappedButton* variantsButton_;
};

}  // namespace hx
