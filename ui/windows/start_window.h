#pragma once

#include <QPointer>

#include "ui/windows/form_window.h"

class QButtonGroup;
class QRadioButton;

namespace hx {

struct DesignCase;
class Toolkit;
class InputWindow;
class WrappedButton;

/// The start window HX_F1: the choice of a standard or a non-standard exchanger, the start
/// (the user's name, then the input window) and the exit.
class StartWindow : public FormWindow {
    Q_OBJECT

  public:
    StartWindow(DesignCase& dc, Toolkit& toolkit);

    /// The input window while it is open; nullptr before a start and after it has closed.
    InputWindow* inputWindow() const;

  private:
    void open();
    void chooseExchanger(int index);
    void start();

    DesignCase& dc_;
    Toolkit& toolkit_;
    QPointer<InputWindow> input_;

    WrappedButton* startButton_;       ///< F1_K3
    WrappedButton* exitButton_;        ///< F1_K1
    QRadioButton* standardOption_;     ///< F1_O(0)
    QRadioButton* nonStandardOption_;  ///< F1_O(1)
    QButtonGroup* exchangerGroup_;
};

}  // namespace hx
