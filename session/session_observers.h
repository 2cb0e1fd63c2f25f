#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace hx {

class Subscription;

/// What a change of the session touched; one change may touch several.
struct SessionChange {
    static constexpr unsigned kValues = 1U << 0;   ///< a value or a mark of a row
    static constexpr unsigned kOptions = 1U << 1;  ///< STANDARD or MEDIUM
    static constexpr unsigned kName = 1U << 2;     ///< USER_NAME
    /// Another case took the place of the one held: anything may differ.
    static constexpr unsigned kCase = 1U << 3;
    static constexpr unsigned kCalculation = 1U << 4;  ///< a new snapshot
    static constexpr unsigned kMargins = 1U << 5;      ///< RF1, RF2 or LAMBDA_WALL
    /// The case was saved to a design case file or opened from one: its file, and that it holds
    /// the values as they are.
    static constexpr unsigned kFile = 1U << 6;
};

/// Told after each change of the session, with the SessionChange bits of what changed.
using SessionObserver = std::function<void(unsigned changes)>;

/// The observers of one session. A subscription may end while they are being told, also from
/// inside an observer; an observer that ended is not told any more.
class SessionObservers {
  public:
    SessionObservers();

    /// Adds an observer; the returned subscription ends it.
    Subscription add(SessionObserver observer);
    /// Tells every observer, in the order they subscribed.
    void notify(unsigned changes) const;

  private:
    struct Entry {
        int id;
        SessionObserver observer;
    };
    friend class Subscription;
    std::shared_ptr<std::vector<Entry>> entries_;
    int nextId_ = 0;
};

/// The subscription of one observer; it ends when this is destroyed (or end() is called), and
/// outliving the session is harmless. Movable, not copyable.
class Subscription {
  public:
    Subscription() = default;
    ~Subscription();
    Subscription(Subscription&& other) noexcept;
    Subscription& operator=(Subscription&& other) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;

    /// Ends the subscription now.
    void end();

  private:
    friend class SessionObservers;
    Subscription(std::weak_ptr<std::vector<SessionObservers::Entry>> entries, int id)
        : entries_(std::move(entries)), id_(id) {}

    std::weak_ptr<std::vector<SessionObservers::Entry>> entries_;
    int id_ = -1;
};

}  // namespace hx
