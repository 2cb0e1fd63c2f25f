#pragma once

#include "ui/windows/form_window.h"

class QPlainTextEdit;

namespace hx {

struct DesignCase;
class Toolkit;

/// The printing window HX_F9. Its opening prints the whole report, input data included, from
/// the report pieces of the design case (never from the text on screen) and ends the document.
/// It lives for one click of the print button and is not shown.
class PrintingWindow : public FormWindow {
    Q_OBJECT

  public:
    PrintingWindow(const DesignCase& dc, Toolkit& toolkit);

    /// The opening action: prints REPORT_PART(1..5) joined and ends the document.
    void open();

  private:
    const DesignCase& dc_;
    Toolkit& toolkit_;
    QPlainTextEdit* text_;  ///< F9_T: stays empty
};

}  // namespace hx
