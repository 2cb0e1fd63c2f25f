#include "ui/input_steps.h"

#include <algorithm>
#include <utility>

#include "core/case_inputs.h"
#include "rules/input_rows.h"
#include "session/session.h"
#include "ui/row_prompt.h"

namespace hx {

InputSteps::InputSteps(Session& session, Toolkit& toolkit,
                       std::function<void(bool handFocus)> shown)
    : session_(session), toolkit_(toolkit), shown_(std::move(shown)) {
    // A window that opens on a case with values (a file, the last session) stands at its stage.
    stage_ = completedStage();
    subscription_ = session_.subscribe([this](unsigned changes) { sessionChanged(changes); });
}

StepsView InputSteps::view() const {
    const std::int16_t last = session_.lastRow();
    StepsView v;
    v.stage = stage_;
    // Stage 2 hides its button before it asks, stages 1 and 3 after.
    if (phase_ != Phase::PropertyRows) {
        v.next = static_cast<StepButton>(stage_);
    }
    v.beginHint = stage_ == 0;
    // A list shows once its stage begins, or once it holds rows (a file, the form).
    v.mainRows = stage_ >= 1 || last >= kFirstRow || phase_ == Phase::MainRows;
    v.checkRequest = stage_ >= 1 && phase_ != Phase::PropertyRows;
    v.propertyRows = stage_ >= 2 || last > kLastTemperatureRow || phase_ == Phase::PropertyRows;
    // Shown, empty, with the button of stage 3 that fills it.
    v.pressureDropRows = stage_ >= 2 || last > kLastPropertyRow;
    // The sizes of the user's own exchanger: once they are asked or listed, or РАСЧЕТ stands.
    v.sizeRows = !isStandard(session_.designCase()) &&
                 (last > kLastStandardRow || stage_ == 3 || phase_ == Phase::Sizes);
    return v;
}

bool InputSteps::complete() const {
    return session_.lastRow() >= session_.lastRowOfMode() && session_.rowsToEnterAgain().empty();
}

bool InputSteps::press(StepButton button) {
    if (view().next != button || button == StepButton::Calculate) {
        return true;
    }
    switch (button) {
        case StepButton::EnterData:
            enterPhase(Phase::MainRows, false);
            if (!askRows(kFirstRow, kLastTemperatureRow)) {
                return false;
            }
            break;
        case StepButton::Stage2:
            // The window holds the focus while no button stands: a hidden focused button would
            // hand it on to the exit button.
            enterPhase(Phase::PropertyRows, true);
            if (!askRows(kFirstPropertyRow, kLastPropertyRow)) {
                return false;
            }
            break;
        case StepButton::Stage3:
            enterPhase(Phase::PressureDrops, false);
            if (!askRows(kLastPropertyRow + 1, kLastStandardRow)) {
                return false;
            }
            if (!isStandard(session_.designCase())) {
                enterPhase(Phase::Sizes, false);
                if (!askRows(kFirstSizeRow, kLastRow)) {
                    return false;
                }
            }
            break;
        case StepButton::Calculate:
            break;
    }
    settle(static_cast<int>(button) + 1);
    return true;
}

CalculateStep InputSteps::calculate() {
    // A non-standard exchanger is the one its sizes describe: sizes not yet entered (the mode
    // was switched after the third stage) are asked first, then the calculation goes on.
    if (session_.lastRow() < session_.lastRowOfMode()) {
        if (isStandard(session_.designCase()) || session_.lastRow() < kLastStandardRow) {
            return CalculateStep::Stopped;
        }
        enterPhase(Phase::Sizes, false);
        if (!askRows(kFirstSizeRow, kLastRow)) {
            return CalculateStep::Stopped;
        }
        enterPhase(Phase::Settled, true);
    }
    if (!session_.rowsToEnterAgain().empty()) {
        return CalculateStep::Refused;
    }
    return complete() ? CalculateStep::Calculate : CalculateStep::Stopped;
}

PromptResult InputSteps::reenter(std::int16_t row) {
    asking_ = true;
    const PromptResult result = promptRow(toolkit_, session_, row);
    asking_ = false;
    return result;
}

int InputSteps::completedStage() const {
    const std::int16_t last = session_.lastRow();
    if (last >= session_.lastRowOfMode()) {
        return 3;
    }
    if (last >= kLastPropertyRow) {
        return 2;
    }
    return last >= kLastTemperatureRow ? 1 : 0;
}

bool InputSteps::askRows(std::int16_t first, std::int16_t last) {
    asking_ = true;
    // Rows with a value already, from a file, the last session or the form, are not asked
    // again.
    for (std::int16_t row = std::max<std::int16_t>(first, session_.lastRow() + 1); row <= last;
         ++row) {
        if (promptRow(toolkit_, session_, row) == PromptResult::EndProgram) {
            asking_ = false;
            return false;
        }
    }
    asking_ = false;
    return true;
}

void InputSteps::enterPhase(Phase phase, bool handFocus) {
    phase_ = phase;
    shown_(handFocus);
}

void InputSteps::settle(int stage) {
    stage_ = stage;
    enterPhase(Phase::Settled, true);
}

void InputSteps::sessionChanged(unsigned changes) {
    if ((changes & SessionChange::kCase) != 0) {
        settle(completedStage());
    } else if ((changes & SessionChange::kValues) != 0 && !asking_) {
        // Values entered elsewhere (the form, the fluid chooser): the lists they fill show, and
        // the steps stand at the stage the rows complete, never behind the one shown.
        settle(std::max(completedStage(), stage_));
    } else {
        shown_(false);
    }
}

}  // namespace hx
