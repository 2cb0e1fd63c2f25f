#include "session/state_keeper.h"

#include <cerrno>
#include <exception>
#include <system_error>
#include <utility>

#include "cases/system_error_text.h"

#include "session/session.h"
#include "session/state_file.h"

namespace hx {

StateKeeper::StateKeeper(Session& session, const StateFile& file, FailureReport report)
    : session_(session),
      file_(file),
      report_(std::move(report)),
      subscription_(session.subscribe([this](unsigned changes) { keep(changes); })) {}

void StateKeeper::keep(unsigned changes) {
    if ((changes & ~(SessionChange::kCalculation | SessionChange::kFile)) == 0) {
        return;  // a calculation or a save changes nothing the file holds
    }
    try {
        // The last session taken back is the case the file holds: it goes on over it.
        if ((changes & SessionChange::kCase) != 0 && session_.origin() == CaseOrigin::KeptSession) {
            keptCase_ = session_.caseNumber();
        }
        if (keptCase_ != session_.caseNumber()) {
            if (file_.exists()) {
                const std::filesystem::path copy = file_.keepDatedCopy();
                if (copyKept_) {
                    copyKept_(copy.string());
                }
            }
            keptCase_ = session_.caseNumber();
        }
        file_.write(session_.designCase(), session_.lastRow(), session_.rowsToEnterAgain(),
                    session_.fluid(), session_.itemTag());
    } catch (const std::system_error& failure) {
        // The system's own text is English; the user is told in words of the program's language.
        fail(systemErrorText(failure.code().value()));
        return;
    } catch (const std::exception&) {
        fail(systemErrorText(EIO));
        return;
    }
    if (!problem_.empty()) {
        problem_.clear();
        if (report_) {
            report_(problem_);
        }
    }
}

void StateKeeper::onCopyKept(CopyReport report) {
    copyKept_ = std::move(report);
}

void StateKeeper::fail(std::string reason) {
    problem_ = std::move(reason);
    if (report_) {
        report_(problem_);
    }
}

}  // namespace hx
