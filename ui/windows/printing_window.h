#pragma once

#include <vector>

#include "report/data_sheet.h"
#include "report/messages.h"
#include "ui/windows/form_window.h"

class QPlainTextEdit;

namespace hx {

struct CalculationSnapshot;
class Toolkit;

/// The printing window HX_F9. Its opening prints the whole report, input data included, from
/// the report pieces of the calculation (never from the text on screen), then its warnings,
/// then the data sheet on a page of its own, and ends the document.
/// It lives for one click of the print button and is not shown.
class PrintingWindow : public FormWindow {
    Q_OBJECT

  public:
    PrintingWindow(const CalculationSnapshot& shown, const DataSheet& sheet, Toolkit& toolkit);

    /// The opening action: prints the report's pieces 1..5 joined, then the warnings, then the
    /// data sheet, and ends the document.
    void open();

  private:
    const CalculationSnapshot& shown_;
    const DataSheet& sheet_;
    Toolkit& toolkit_;
    QPlainTextEdit* text_;  ///< F9_T: stays empty
};

}  // namespace hx
