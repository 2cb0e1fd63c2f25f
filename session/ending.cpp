#include "session/ending.h"

#include "core/design_margins.h"
#include "session/session.h"

namespace hx {

bool askToSaveBeforeEnding(const Session& session, bool stateKept) {
    const bool given = session.lastRow() > 0 || hasDesignMargins(session.designCase());
    return !stateKept && given && !session.savedToFile();
}

}  // namespace hx
