#include "ui/windows/state_lock.h"

#include <QString>
#include <system_error>

namespace hx {

StateLock::StateLock(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    lock_ = std::make_unique<QLockFile>(QString::fromStdString((folder / "state.lock").string()));
    // A lock is stale only when the copy that wrote it no longer runs (its process id, host and
    // program name tell); a session may last for days, so age alone never makes it stale.
    lock_->setStaleLockTime(0);
    heldElsewhere_ = !lock_->tryLock(0) && lock_->error() == QLockFile::LockFailedError;
}

}  // namespace hx
