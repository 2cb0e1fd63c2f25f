#pragma once

#include "ui/windows/form_window.h"

namespace hx {

class Toolkit;

/// The error window HX_Fer: "ОШИБКА!   ПОВТОРИТЕ ВВОД!" beside the value prompt while an answer
/// is refused.
///
/// Shown and hidden without blocking and without taking the focus from the prompt. Every
/// refused answer that shows it beeps; hiding it after an accepted answer is silent. It is open
/// from its first use until the user closes it with the title-bar button, after which the next
/// use opens it again. It never keeps the program running.
class ErrorWindow : public FormWindow {
    Q_OBJECT

  public:
    explicit ErrorWindow(Toolkit& toolkit);

    /// Opens the window if it is closed, then shows it with a beep.
    void showWindow();
    /// Opens the window hidden if it is closed, else hides it; silent.
    void hideWindow();
    bool isOpen() const { return open_; }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void openIfClosed();

    Toolkit& toolkit_;
    bool open_ = false;
};

}  // namespace hx
