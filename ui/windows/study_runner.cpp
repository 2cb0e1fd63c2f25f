#include "ui/windows/study_runner.h"

#include <QThread>
#include <algorithm>
#include <atomic>

namespace hx {

/// One study on its thread. The thread runs `work` and reads `stop`; the GUI thread calls
/// `deliver` only after the thread has finished.
struct StudyRunner::Job {
    Work work;
    Delivery deliver;
    std::atomic<bool> stop{false};
    std::atomic<int> done{0};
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

void StudyRunner::start(Work work, Delivery deliver) {
    discard();
    auto job = std::make_shared<Job>();
    job->work = std::move(work);
    job->deliver = std::move(deliver);
    Job* raw = job.get();
    job->thread = QThread::create([raw] {
        raw->work([raw](int done) {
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
            job->deliver();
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
