#include "session/state_keeper.h"

#include <exception>

#include "session/session.h"
#include "session/state_file.h"

namespace hx {

StateKeeper::StateKeeper(Session& session, const StateFile& file, FailureReport report)
    : session_(session),
      file_(file),
      report_(std::move(report)),
      subscription_(session.subscribe([this](unsigned changes) { keep(changes); })) {}

void StateKeeper::keep(unsigned changes) {
    if (changes == SessionChange::kCalculation) {
        return;  // a calculation changes nothing the file holds
    }
    try {
        // The last session taken back is the case the file holds: it goes on over it.
        if ((changes & SessionChange::kCase) != 0 && session_.origin() == CaseOrigin::KeptSession) {
            keptCase_ = session_.caseNumber();
        }
        if (keptCase_ != session_.caseNumber()) {
            if (file_.exists()) {
                file_.keepDatedCopy();
            }
            keptCase_ = session_.caseNumber();
        }
        file_.write(session_.designCase(), session_.lastRow(), session_.rowsToEnterAgain());
    } catch (const std::exception& failure) {
        if (report_) {
            report_(failure.what());
        }
    }
}

}  // namespace hx
