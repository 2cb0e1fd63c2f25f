#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "session/session_observers.h"
#include "ui/value_prompt.h"

namespace hx {

class Session;
class Toolkit;

/// The buttons of the input window's steps, in their order; one of them stands at a time.
enum class StepButton : std::uint8_t {
    EnterData,  ///< F6_K0: starts stage 1, the main parameters (rows 1..5)
    Stage2,     ///< F6_K1: starts stage 2, the medium's properties (rows 6..12)
    Stage3,     ///< F6_K2: starts stage 3, the pressure drops (13, 14) and the user's sizes
    Calculate,  ///< F6_K3: РАСЧЕТ
};

/// What the input window shows of its steps; every other control stands in every stage.
struct StepsView {
    /// The stages completed as the window shows them (0 to 3): the index of the button of the
    /// next step, and which caption the line of the next step carries.
    int stage = 0;
    /// The button of the next step, the one that stands and that Enter presses; none while
    /// stage 2 asks its rows.
    std::optional<StepButton> next;
    bool beginHint = false;         ///< F6_M0, the hint above the first button
    bool mainRows = false;          ///< F6_M1, F6_L: rows 1..5 with their heading
    bool checkRequest = false;      ///< F6_M2, F6_M3: check the lists, and what to do next
    bool propertyRows = false;      ///< F6_M4, F6_L1: rows 6..12 with their heading
    bool pressureDropRows = false;  ///< F6_L2: rows 13, 14
    bool sizeRows = false;          ///< F6_M7, F6_L3: rows 15..19 with their heading

    friend bool operator==(const StepsView&, const StepsView&) = default;
};

/// What РАСЧЕТ comes to, once the sizes a non-standard exchanger still lacked are asked.
enum class CalculateStep : std::uint8_t {
    Stopped,    ///< nothing more: the program ended while a size was asked, or rows before the
                ///< sizes have no value
    Refused,    ///< rows are marked to enter again: the refusal names them, nothing is calculated
    Calculate,  ///< every row of the mode has its value, none is marked: the case is calculated
};

/// The input window's steps, free of Qt: which stage it stands at, which rows a stage asks next
/// (through the value prompt, into the session), which of its lists and hints stand, what
/// РАСЧЕТ does, and how a change of the session moves the stage.
///
/// The stages go forward as their buttons are pressed: each asks its rows from the first
/// without a value (a file, the last session or the form may have given some) and then shows
/// the next button. Values given elsewhere (the form, the fluid chooser, a file) move the
/// stage to the one the rows complete, never behind the one shown, while no prompt of the
/// window asks; a new case stands at the stage its rows complete. A change of the options
/// (the exchanger, the medium) moves no stage: it shows or hides the user's sizes.
class InputSteps {
  public:
    /// `shown` is called after every change of the steps or of the session, once the steps
    /// have settled; `handFocus` is true when the focus moves on: to the button of the next
    /// step, or to the window while none stands.
    InputSteps(Session& session, Toolkit& toolkit, std::function<void(bool handFocus)> shown);

    InputSteps(const InputSteps&) = delete;
    InputSteps& operator=(const InputSteps&) = delete;

    StepsView view() const;
    /// True while a value prompt of the steps asks.
    bool asking() const { return asking_; }
    /// True when the case can be calculated as it stands: every row of the mode has its value
    /// and none is marked to enter again.
    bool complete() const;

    /// A click on `button`, or Enter while it holds the focus: the stage it starts asks its
    /// rows; a stage button that does not stand does nothing. False once the program was
    /// ended, which leaves the stage half done.
    bool press(StepButton button);
    /// РАСЧЕТ: asks the sizes a non-standard exchanger still lacks (the mode was switched after
    /// the third stage), then says whether the case is calculated or refused.
    CalculateStep calculate();
    /// A row chosen in its list to be entered again: asks it; the stage does not move.
    PromptResult reenter(std::int16_t row);

  private:
    /// What is being asked (or was, when the program ended meanwhile); each shows more of the
    /// window than the stage it starts from.
    enum class Phase : std::uint8_t { Settled, MainRows, PropertyRows, PressureDrops, Sizes };

    /// The stage the rows of the session complete (0 to 3).
    int completedStage() const;
    /// Asks rows first..last, from the first one without a value; false once the program was
    /// ended.
    bool askRows(std::int16_t first, std::int16_t last);
    void enterPhase(Phase phase, bool handFocus);
    /// Stands at `stage`, nothing asked; the focus goes to its button.
    void settle(int stage);
    void sessionChanged(unsigned changes);

    Session& session_;
    Toolkit& toolkit_;
    std::function<void(bool)> shown_;
    int stage_ = 0;
    Phase phase_ = Phase::Settled;
    bool asking_ = false;
    Subscription subscription_;
};

}  // namespace hx
