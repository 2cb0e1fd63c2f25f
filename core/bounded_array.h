#pragma once

#include <array>
#include <cassert>
#include <cstddef>

namespace hx {

/// Fixed array indexed First..Last (inclusive), read as `K_VAR(17)` like the record it mirrors.
/// A wrong index trips an assertion in debug builds. Value-initialised: every element starts
/// at zero (or empty).
template <typename T, int First, int Last>
class BoundedArray {
    static_assert(Last >= First, "empty index range");

  public:
    static constexpr int first = First;
    static constexpr int last = Last;
    static constexpr std::size_t size = static_cast<std::size_t>(Last - First + 1);

    constexpr T& operator()(int i) {
        assert(i >= First && i <= Last);
        return items_[static_cast<std::size_t>(i - First)];
    }
    constexpr const T& operator()(int i) const {
        assert(i >= First && i <= Last);
        return items_[static_cast<std::size_t>(i - First)];
    }

    constexpr auto begin() { return items_.begin(); }
    constexpr auto end() { return items_.end(); }
    constexpr auto begin() const { return items_.begin(); }
    constexpr auto end() const { return items_.end(); }

    friend constexpr bool operator==(const BoundedArray&, const BoundedArray&) = default;

  private:
    std::array<T, size> items_{};
};

}  // namespace hx
