#pragma once

#include <bit>
#include <cstdint>

#include "core/numeric.h"

namespace hx {

/// power(base, exponent) for one fixed exponent that remembers the last base and its power.
///
/// For powers whose base repeats from call to call, such as those of the Prandtl numbers, which
/// are the same for every tube pair of a run. A base is the same when its bits are, so the
/// remembered value is exactly what power would return; a failing power remembers nothing.
class RememberedPower {
  public:
    explicit constexpr RememberedPower(double exponent) : exponent_(exponent) {}

    double exponent() const { return exponent_; }

    double operator()(double base) {
        if (!known_ || std::bit_cast<std::uint64_t>(base) != std::bit_cast<std::uint64_t>(base_)) {
            value_ = power(base, exponent_);
            base_ = base;
            known_ = true;
        }
        return value_;
    }

  private:
    double exponent_;
    bool known_ = false;
    double base_ = 0;
    double value_ = 0;
};

}  // namespace hx
