#pragma once

#include <QPointer>
#include <QString>
#include <optional>
#include <string>

#include "session/rating_state_file.h"
#include "session/session_observers.h"
#include "ui/windows/form_window.h"

class QButtonGroup;
class QRadioButton;

namespace hx {

class Session;
class StateFile;
class Toolkit;
class InputWindow;
class RatingWindow;
class WrappedButton;

/// The start window HX_F1: the choice of a standard or a non-standard exchanger (a view of the
/// session's mode), the task (the design, or the rating of an existing exchanger: a catalogue
/// pair or the user's tubes, as the exchanger's choice says), the start (the user's name, then
/// the input window of the task) and the exit. The end of a calculation always comes back to it.
class StartWindow : public FormWindow {
    Q_OBJECT

  public:
    /// With `state`, the start can continue from the last session that state file kept.
    /// `stateNotice`, when not empty, is the line each input window shows to say why this copy
    /// keeps no state.
    StartWindow(Session& session, Toolkit& toolkit, const StateFile* state = nullptr,
                const QString& stateNotice = {});

    /// While the state file cannot be written, `problem` says why in the user's words; empty once
    /// a write succeeds. The input window shows it in its state line, now and whenever it opens.
    void setStateProblem(const QString& problem);

    /// A new case has replaced one the state file held, which was kept in the file `copy`: the
    /// input window of the new case says so once, in its state line.
    void tellEarlierCaseKept(const QString& copy);

    /// The input window while it is open; nullptr before a start and after it has closed.
    InputWindow* inputWindow() const;
    /// The rating's input window while it is open; nullptr otherwise.
    RatingWindow* ratingWindow() const;

    /// Starts straight with a design case file: the input window filled from it, the name
    /// from its USER_NAME. A file that does not parse as a design case shows a message naming
    /// the file, the key, the value and what is admissible, and the start window stays as it is.
    /// A rating's or a diagnosis' file opens the rating window with it instead; one it cannot
    /// take is named there, over the window's empty form.
    bool startWithFile(const QString& file);
    /// If the last session left a state file, asks once, without blocking, whether to continue
    /// with that data; yes takes it back into the input window, no leaves it for the first
    /// change of the new session to replace (after a dated copy). A state file that does not
    /// parse is set aside (renamed, never deleted) with a message, and the program starts
    /// clean. Where no design is taken back and the rating window kept its form, asks the same
    /// for the rating (offerLastRating).
    void offerLastSession();
    /// If the rating window kept its form in the last session, asks once, without blocking,
    /// whether to continue the rating; yes opens the rating window with it, no leaves it for
    /// the next rating to replace. A kept form that does not read is not offered.
    void offerLastRating();

  private:
    void open();
    void chooseExchanger(int index);
    void start();
    /// Shows the input window, opened if it is not, in front.
    void showInputWindow();
    /// Shows the rating's input window, opened for `name` if it is not, in front.
    void showRatingWindow(const std::string& name);
    /// Where the rating window keeps its form: beside the state file, when there is one.
    const RatingStateFile* ratingState() const;
    /// The option that says STANDARD.
    void showExchanger();
    /// Back from the end of a calculation: this window in front, whether it was open or not.
    void comeBack();
    /// The state line of the input window: why this copy keeps no state, or why it cannot write
    /// it now; where the case a new one replaced was kept; empty when there is nothing to say.
    QString stateLine() const;
    /// Shows the state line in the input window, if it is open; where the earlier case was kept
    /// is said then, and not again.
    void showStateLine();

    Session& session_;
    Toolkit& toolkit_;
    const StateFile* state_;
    std::optional<RatingStateFile> ratingState_;
    QString stateNotice_;
    QString stateProblem_;
    QString earlierCaseKept_;  ///< the copy of the case a new one replaced, until it is said
    QPointer<InputWindow> input_;
    QPointer<RatingWindow> rating_;

    WrappedButton* startButton_;       ///< F1_K3
    WrappedButton* exitButton_;        ///< F1_K1
    QRadioButton* standardOption_;     ///< F1_O(0)
    QRadioButton* nonStandardOption_;  ///< F1_O(1)
    QButtonGroup* exchangerGroup_;
    QRadioButton* designOption_;  ///< the task: the design (the default)
    QRadioButton* ratingOption_;  ///< the task: the rating of an existing exchanger
    Subscription subscription_;
};

}  // namespace hx
