#pragma once

#include <QPointer>

#include "ui/windows/form_window.h"

class QButtonGroup;
class QRadioButton;

namespace hx {

struct CaseEntries;
struct DesignCase;
class StateFile;
class Toolkit;
class InputWindow;
class WrappedButton;

/// The start window HX_F1: the choice of a standard or a non-standard exchanger, the start
/// (the user's name, then the input window) and the exit.
class StartWindow : public FormWindow {
    Q_OBJECT

  public:
    /// With `state`, the input window keeps what is entered in that state file, and the
    /// start can continue from it.
    StartWindow(DesignCase& dc, Toolkit& toolkit, const StateFile* state = nullptr);

    /// The input window while it is open; nullptr before a start and after it has closed.
    InputWindow* inputWindow() const;

    /// Starts straight with a design case file: the input window filled from it, the name
    /// from its USER_NAME. A file the input window would not accept shows a message naming
    /// the file, the key, the value and the range, and the start window stays as it is.
    bool startWithFile(const QString& file);
    /// If the last session left a state file with at least one value, asks once, without
    /// blocking, whether to continue with that data; yes starts with it as with a file, no
    /// leaves the file until the first new value replaces it. A state file that cannot be read
    /// is set aside (renamed, never deleted) with a message, and the program starts clean.
    void offerLastSession();

  private:
    void open();
    void chooseExchanger(int index);
    void start();
    /// The input window, opened if it is not.
    InputWindow& ensureInputWindow();
    /// Shows a design case in the input window and brings it to the front.
    void startWithCase(const CaseEntries& entries);
    /// The option that says STANDARD.
    void showExchanger();

    DesignCase& dc_;
    Toolkit& toolkit_;
    const StateFile* state_;
    QPointer<InputWindow> input_;

    WrappedButton* startButton_;       ///< F1_K3
    WrappedButton* exitButton_;        ///< F1_K1
    QRadioButton* standardOption_;     ///< F1_O(0)
    QRadioButton* nonStandardOption_;  ///< F1_O(1)
    QButtonGroup* exchangerGroup_;
};

}  // namespace hx
