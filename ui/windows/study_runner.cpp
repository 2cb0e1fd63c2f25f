#include "ui/windows/study_runner.h"

#include <QThread>
#include <algorithm>
#include <atomic>

namespace hx {

/// One study on its thread. The thread writes `run` and reads `stop`; the GUI thread reads
/// `run` only after the thread has finished.
struct StudyRunner::Job {
    DesignCase inputs;
    StudySettings settings;
    std::atomic<bool> stop{false};
    std::atomic<int> done{0};
    StudyRun run;
    QThread* thread = nullptr;
};

StudyRunner::~StudyRunner() {
    for (const std::shared_ptr<Job>& job : all_) {
        job->stop = true;
    }
    for (const std::shared_ptr<Job>& job : all_) {
        job->thread->wait();
        delete job->thread;
    }
}

void StudyRunner::start(const DesignCase& inputs, const StudySettings& settings) {
    discard();
    auto job = std::make_shared<Job>();
    job->inputs = inputs;
    job->settings = settings;
    Job* raw = job.get();
    job->thread = QThread::create([raw] {
        raw->run = runStudy(raw->inputs, raw->settings, [raw](int done) {
            raw->done = done;
            return !raw->stop;
        });
    });
    // Queued to this object's (the GUI) thread: the job's results are read there.
    connect(job->thread, &QThread::finished, this, [this, job] {
        all_.erase(std::remove(all_.begin(), all_.end(), job), all_.end());
        job->thread->deleteLater();
        if (job == current_) {
            current_.reset();
            emit finished(job->run, job->settings);
        }
    });
    current_ = job;
    all_.push_back(job);
    job->thread->start();
}

void StudyRunner::cancel() {
    if (current_) {
        current_->stop = true;
    }
}

void StudyRunner::discard() {
    if (current_) {
        current_->stop = true;
        current_.reset();
    }
}

int StudyRunner::done() const {
    return current_ ? current_->done.load() : 0;
}

}  // namespace hx
