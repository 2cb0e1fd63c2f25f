#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "ui/toolkit.h"

namespace hx::test {

/// A toolkit for tests: askText answers from a queue, every call is recorded in order.
///
/// An askText with the queue empty answers the empty text, as Cancel does, and is counted in
/// unansweredAsks so that a test can tell a script that ran short.
class ScriptedToolkit : public Toolkit {
  public:
    enum class Op {
        AskText,
        ShowErrorWindow,
        HideErrorWindow,
        ActivateKeyboardLayout,
        Beep,
        PrintText,
        EndDocument,
        EndProgram,
    };

    /// One recorded call: the operation, its text (askText's message, printText's text) and
    /// its layout (activateKeyboardLayout).
    struct Call {
        Op op;
        std::string text;
        std::uint32_t layout = 0;
        friend bool operator==(const Call&, const Call&) = default;
    };

    ScriptedToolkit() = default;
    explicit ScriptedToolkit(std::vector<std::string> answers)
        : answers_(answers.begin(), answers.end()) {}

    /// Queues one more answer of askText.
    void addAnswer(std::string answer) { answers_.push_back(std::move(answer)); }

    std::string askText(const std::string& message) override {
        calls_.push_back({Op::AskText, message});
        if (answers_.empty()) {
            ++unansweredAsks_;
            return {};
        }
        std::string answer = std::move(answers_.front());
        answers_.pop_front();
        return answer;
    }
    void showErrorWindow() override { calls_.push_back({Op::ShowErrorWindow, {}}); }
    void hideErrorWindow() override { calls_.push_back({Op::HideErrorWindow, {}}); }
    void activateKeyboardLayout(std::uint32_t layout) override {
        calls_.push_back({Op::ActivateKeyboardLayout, {}, layout});
    }
    void beep() override { calls_.push_back({Op::Beep, {}}); }
    void printText(const std::string& text) override { calls_.push_back({Op::PrintText, text}); }
    void endDocument() override { calls_.push_back({Op::EndDocument, {}}); }
    void endProgram() override { calls_.push_back({Op::EndProgram, {}}); }

    /// Every call so far, in order.
    const std::vector<Call>& calls() const { return calls_; }
    /// The operations of every call so far, in order.
    std::vector<Op> ops() const {
        std::vector<Op> out;
        out.reserve(calls_.size());
        for (const Call& c : calls_) {
            out.push_back(c.op);
        }
        return out;
    }
    /// How many times an operation was called.
    std::size_t count(Op op) const {
        return static_cast<std::size_t>(std::count_if(calls_.begin(), calls_.end(),
                                                      [op](const Call& c) { return c.op == op; }));
    }
    /// The texts given to printText, in order.
    std::vector<std::string> printed() const {
        std::vector<std::string> out;
        for (const Call& c : calls_) {
            if (c.op == Op::PrintText) {
                out.push_back(c.text);
            }
        }
        return out;
    }
    bool endedProgram() const { return count(Op::EndProgram) > 0; }
    /// Answers still queued.
    std::size_t answersLeft() const { return answers_.size(); }
    /// askText calls made with the queue already empty.
    std::size_t unansweredAsks() const { return unansweredAsks_; }
    /// Forgets the recorded calls (the queued answers stay).
    void clearCalls() { calls_.clear(); }

  private:
    std::deque<std::string> answers_;
    std::vector<Call> calls_;
    std::size_t unansweredAsks_ = 0;
};

}  // namespace hx::test
