#include "tests/windows/monkey_toolkit.h"

#include <QApplication>

#include "ui/layout_conversion.h"
#include "ui/name_prompt.h"
#include "ui/value_prompt.h"

namespace hx::test {

std::string MonkeyToolkit::askText(const std::string& message) {
    checkNotEnded("askText");
    settle(false);
    std::string answer;
    if (message == kNamePromptMessage) {
        answer = answers_.nameAnswer();
        ++tally_.names;
    } else if (const std::int16_t row = rowOfMessage(message); row != 0) {
        ++attempt_;
        // The range the prompt took when it started: no row's bounds depend on its own field,
        // which the stages overwrite with every refused number.
        const RowRange range = rowRange(row, dc_);
        AnswerKind kind{};
        answer = answers_.valueAnswer(row, range, kind);
        ++tally_.answers[static_cast<std::size_t>(kind)];

        std::string converted = answer;
        ConvertLayout(converted, kToLatinCapitals);
        Pending p;
        p.row = row;
        p.answer = answer;
        p.expectQuit = attempt_ > 1 && isQuitAnswer(converted);
        p.value = readPromptValue(converted).value_or(0.0F);
        p.expectAccept = !p.expectQuit && isAcceptedAnswer(converted, range.lower, range.upper);
        pending_ = p;
    } else {
        faults_.push_back("a prompt that is neither the name prompt nor a row's: " + message);
    }
    answersInStep_.push_back(answer);
    addAnswer(answer);
    return ScriptedToolkit::askText(message);
}

void MonkeyToolkit::showErrorWindow() {
    checkNotEnded("showErrorWindow");
    ScriptedToolkit::showErrorWindow();
    if (pending_) {
        if (pending_->expectAccept || pending_->expectQuit || pending_->errorWindowHidden) {
            faults_.push_back("row " + std::to_string(pending_->row) + " refused \"" +
                              pending_->answer + "\", which its rules do not refuse");
        }
        ++tally_.refused;
        pending_.reset();
    }
}

void MonkeyToolkit::hideErrorWindow() {
    checkNotEnded("hideErrorWindow");
    ScriptedToolkit::hideErrorWindow();
    if (pending_) {
        pending_->errorWindowHidden = true;
    }
}

void MonkeyToolkit::activateKeyboardLayout(std::uint32_t layout) {
    checkNotEnded("activateKeyboardLayout");
    settle(false);
    ScriptedToolkit::activateKeyboardLayout(layout);
    // Each value prompt switches to English once, before its first attempt.
    if (layout == kLayoutEnglishUs) {
        attempt_ = 0;
    }
}

void MonkeyToolkit::beep() {
    checkNotEnded("beep");
    ScriptedToolkit::beep();
}

void MonkeyToolkit::printText(const std::string& text) {
    checkNotEnded("printText");
    settle(false);
    ScriptedToolkit::printText(text);
    ++tally_.printouts;
}

void MonkeyToolkit::endDocument() {
    checkNotEnded("endDocument");
    ScriptedToolkit::endDocument();
}

void MonkeyToolkit::endProgram() {
    checkNotEnded("endProgram");
    settle(true);
    ScriptedToolkit::endProgram();
    ended_ = true;
    // What the Qt toolkit does: every window closes at once; the handler then returns.
    QApplication::closeAllWindows();
}

void MonkeyToolkit::beginStep() {
    acceptedInStep_.clear();
    answersInStep_.clear();
}

void MonkeyToolkit::endStep() {
    if (!ended_) {
        settle(false);
    }
}

void MonkeyToolkit::noteFilledFromFluid(std::int16_t row, float value) {
    accepted_[static_cast<std::size_t>(row)] = value;
}

std::optional<float> MonkeyToolkit::accepted(std::int16_t row) const {
    return accepted_[static_cast<std::size_t>(row)];
}

std::int16_t MonkeyToolkit::rowOfMessage(const std::string& message) const {
    for (std::int16_t row = kFirstRow; row <= kLastRow; ++row) {
        const RowRange range = rowRange(row, dc_);
        if (message == valuePromptMessage(rowPrompt(row, dc_), rowLabel(row), rowUnit(row),
                                          range.lower, range.upper)) {
            return row;
        }
    }
    return 0;
}

void MonkeyToolkit::settle(bool quit) {
    if (!pending_) {
        return;
    }
    const Pending p = *pending_;
    pending_.reset();
    const std::string what = "row " + std::to_string(p.row) + " answered \"" + p.answer + "\" ";
    if (!p.errorWindowHidden) {
        faults_.push_back(what + "neither refused nor accepted it");
        return;
    }
    if (quit) {
        ++tally_.quits;
        if (!p.expectQuit) {
            faults_.push_back(what + "ended the program, which its rules do not");
        }
        return;
    }
    ++tally_.accepted;
    if (!p.expectAccept) {
        faults_.push_back(what + "was accepted, which its rules refuse");
    }
    accepted_[static_cast<std::size_t>(p.row)] = p.value;
    acceptedInStep_.push_back(p.row);
}

void MonkeyToolkit::checkNotEnded(const char* call) {
    if (ended_) {
        faults_.push_back(std::string(call) + " after the program had ended");
    }
}

}  // namespace hx::test
