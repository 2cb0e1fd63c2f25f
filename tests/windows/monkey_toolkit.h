#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/design_case.h"
#include "tests/ui/scripted_toolkit.h"
#include "tests/windows/monkey_answers.h"

namespace hx::test {

/// What the prompts of a monkey run were asked and how they ended, over every program run.
struct PromptTally {
    std::array<int, kAnswerKinds> answers{};  ///< value-prompt answers by AnswerKind
    int names = 0;                            ///< answers to the name prompt
    int accepted = 0;
    int refused = 0;
    int quits = 0;  ///< prompts left by the quit rule
    int printouts = 0;
};

/// The scripted toolkit of one run of the program under the monkey.
///
/// Each prompt is answered at random (AnswerSource) through the scripted queue. The answer to
/// a value prompt is judged by the prompt's own rules (layout repair, number reading, the
/// row's range at that moment, the quit rule from the second attempt on) and the toolkit
/// calls that follow it tell what the prompt did; the two must agree. Every accepted value is
/// remembered per row. Ending the program closes every window, as the Qt toolkit does.
class MonkeyToolkit : public ScriptedToolkit {
  public:
    MonkeyToolkit(const DesignCase& dc, AnswerSource& answers, PromptTally& tally)
        : dc_(dc), answers_(answers), tally_(tally) {}

    std::string askText(const std::string& message) override;
    void showErrorWindow() override;
    void hideErrorWindow() override;
    void activateKeyboardLayout(std::uint32_t layout) override;
    void beep() override;
    void printText(const std::string& text) override;
    void endDocument() override;
    void endProgram() override;

    /// Starts a step: forgets the answers and accepted rows of the last one.
    void beginStep();
    /// Settles the prompt answered last: the step is over.
    void endStep();

    /// The value the prompt of `row` accepted last, if it accepted one in this run.
    std::optional<float> accepted(std::int16_t row) const;
    /// A property row (6..12) the chooser of a databank fluid filled: its value stands as if
    /// accepted.
    void noteFilledFromFluid(std::int16_t row, float value);
    /// Rows that accepted a value in the step just ended, in order.
    const std::vector<std::int16_t>& acceptedInStep() const { return acceptedInStep_; }
    bool programEnded() const { return ended_; }
    /// Disagreements between the prompt's rules and what it did, and calls after the end.
    const std::vector<std::string>& faults() const { return faults_; }
    /// The answers given in the current step, for the log of a failure.
    const std::vector<std::string>& answersInStep() const { return answersInStep_; }

  private:
    /// An answer whose outcome the next toolkit calls will tell.
    struct Pending {
        std::int16_t row = 0;
        std::string answer;
        float value = 0;          ///< what the prompt reads from it
        bool expectQuit = false;  ///< the quit rule applies
        bool expectAccept = false;
        bool errorWindowHidden = false;  ///< hidden after the answer: accepted, or quitting
    };

    /// The row whose prompt shows `message`, or 0.
    std::int16_t rowOfMessage(const std::string& message) const;
    /// The outcome of the pending answer is now known.
    void settle(bool quit);
    void checkNotEnded(const char* call);

    const DesignCase& dc_;
    AnswerSource& answers_;
    PromptTally& tally_;
    int attempt_ = 0;  ///< attempts of the current value prompt so far
    std::optional<Pending> pending_;
    std::array<std::optional<float>, 20> accepted_{};
    std::vector<std::int16_t> acceptedInStep_;
    std::vector<std::string> answersInStep_;
    std::vector<std::string> faults_;
    bool ended_ = false;
};

}  // namespace hx::test
