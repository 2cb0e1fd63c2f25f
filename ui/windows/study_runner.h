#pragma once

#include <QObject>
#include <memory>

#include "core/design_case.h"
#include "study/study_run.h"

namespace hx {

/// Runs studies off the GUI thread, one at a time from the window's point of view: starting a
/// study stops the one before, whose result is then never delivered. The window asks how far
/// the running study has got when it likes (a timer), and hears when it is done.
class StudyRunner : public QObject {
    Q_OBJECT

  public:
    using QObject::QObject;
    /// Stops every study still running and waits for its thread.
    ~StudyRunner() override;

    /// Starts a study of `inputs` with `settings` on a thread of its own.
    void start(const DesignCase& inputs, const StudySettings& settings);
    /// Stops the running study; it is delivered with the points done so far, not complete.
    void cancel();
    /// Forgets the running study: it stops and is never delivered.
    void discard();

    bool running() const { return current_ != nullptr; }
    /// Points the running study has done so far; 0 when none runs.
    int done() const;

  signals:
    /// A study has ended (complete, or stopped by cancel()), in the GUI thread.
    void finished(const hx::StudyRun& run, const hx::StudySettings& settings);

  private:
    struct Job;
    std::shared_ptr<Job> current_;
    std::vector<std::shared_ptr<Job>> all_;  ///< every job whose thread may still run
};

}  // namespace hx
