#pragma once

#include <QLockFile>
#include <filesystem>
#include <memory>

namespace hx {

/// The lock of a state folder: one copy of the program at a time keeps its state there. A
/// lock left by a copy that no longer runs (killed, crashed) is taken over; one held by a copy
/// that runs is never taken, however old.
class StateLock {
  public:
    /// Tries once to take the lock "state.lock" in `folder`, making the folder if need be.
    explicit StateLock(const std::filesystem::path& folder);

    /// True when another copy of the program holds the lock: this one must keep no state
    /// there. False once the lock is this copy's, and also when the folder cannot take a lock
    /// file at all (writing the state then fails and says so).
    bool heldElsewhere() const { return heldElsewhere_; }

  private:
    std::unique_ptr<QLockFile> lock_;
    bool heldElsewhere_ = false;
};

}  // namespace hx
