#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <vector>

#include "study/point_loop.h"

namespace hx {

/// Runs studies off the GUI thread, one at a time from the window's point of view: starting a
/// study stops the one before, whose result is then never delivered. The window asks how far
/// the running study has got when it likes (a timer), and hears when it is done. The runner
/// knows nothing of what is studied: a design case and a rating run through it alike.
class StudyRunner : public QObject {
    Q_OBJECT

  public:
    /// A study's work on its thread: it tells `progress` how far it has got and stops when told
    /// to. It must own everything it reads and writes (the window may be closed meanwhile).
    using Work = std::function<void(const StudyProgress& progress)>;
    /// Shows what the work left, in the GUI thread.
    using Delivery = std::function<void()>;

    using QObject::QObject;
    /// Stops every study still running and waits for its thread.
    ~StudyRunner() override;

    /// Starts `work` on a thread of its own; `deliver` is called when it has ended (complete,
    /// or stopped by cancel()), unless another study has been started or it was discarded.
    void start(Work work, Delivery deliver);
    /// Stops the running study; it is delivered with the points done so far, not complete.
    void cancel();
    /// Forgets the running study: it stops and is never delivered.
    void discard();

    bool running() const { return current_ != nullptr; }
    /// Points the running study has done so far; 0 when none runs.
    int done() const;

  private:
    struct Job;
    std::shared_ptr<Job> current_;
    std::vector<std::shared_ptr<Job>> all_;  ///< every job whose thread may still run
};

}  // namespace hx
