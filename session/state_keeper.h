#pragma once

#include <functional>
#include <string>

#include "session/session_observers.h"

namespace hx {

class Session;
class StateFile;

/// Keeps a session in its state file: every change of the case — a value, a mark, an option,
/// the name, a case opened — is written at once, so that a crash or a kill loses nothing.
///
/// The state file holds one case. Before a new case first replaces one the file holds from
/// before (the last run's, when it was not taken back, or this run's earlier case), the file is
/// copied, dated, beside it (StateFile::keepDatedCopy), so that nothing typed is overwritten
/// unasked.
class StateKeeper {
  public:
    /// Called whenever the state file cannot be written or copied, with the reason in the
    /// user's words ("на диске нет места"), and once with an empty text when a write succeeds
    /// after a failure. The session goes on all the same.
    using FailureReport = std::function<void(const std::string& reason)>;

    StateKeeper(Session& session, const StateFile& file, FailureReport report = {});

    /// Called with the path of each dated copy kept, once it is written: where the case that a
    /// new one replaced can be found again.
    using CopyReport = std::function<void(const std::string& copy)>;
    void onCopyKept(CopyReport report);

    /// Why the last write failed, in the user's words; empty while the file is written.
    const std::string& problem() const { return problem_; }

  private:
    void keep(unsigned changes);
    void fail(std::string reason);

    Session& session_;
    const StateFile& file_;
    FailureReport report_;
    CopyReport copyKept_;
    /// The number of the case the file holds (Session::caseNumber), or -1 while it holds a case
    /// of an earlier run or nothing of this one.
    int keptCase_ = -1;
    std::string problem_;
    Subscription subscription_;
};

}  // namespace hx
