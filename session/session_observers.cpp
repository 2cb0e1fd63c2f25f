#include "session/session_observers.h"

#include <algorithm>

namespace hx {

SessionObservers::SessionObservers() : entries_(std::make_shared<std::vector<Entry>>()) {}

Subscription SessionObservers::add(SessionObserver observer) {
    const int id = nextId_++;
    entries_->push_back(Entry{id, std::move(observer)});
    return Subscription(entries_, id);
}

void SessionObservers::notify(unsigned changes) const {
    // An observer may end its own subscription or another's, or subscribe anew: go by the ids
    // of those subscribed now, and look each up again before telling it.
    std::vector<int> ids;
    ids.reserve(entries_->size());
    for (const Entry& entry : *entries_) {
        ids.push_back(entry.id);
    }
    for (int id : ids) {
        const auto it = std::find_if(entries_->begin(), entries_->end(),
                                     [id](const Entry& entry) { return entry.id == id; });
        if (it != entries_->end()) {
            const SessionObserver observer = it->observer;
            observer(changes);
        }
    }
}

Subscription::~Subscription() {
    end();
}

Subscription::Subscription(Subscription&& other) noexcept
    : entries_(std::move(other.entries_)), id_(other.id_) {
    other.id_ = -1;
}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        end();
        entries_ = std::move(other.entries_);
        id_ = other.id_;
        other.id_ = -1;
    }
    return *this;
}

void Subscription::end() {
    if (const auto entries = entries_.lock()) {
        const int id = id_;
        std::erase_if(*entries,
                      [id](const SessionObservers::Entry& entry) { return entry.id == id; });
    }
    entries_.reset();
    id_ = -1;
}

}  // namespace hx
