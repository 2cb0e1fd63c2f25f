#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/numeric.h"

namespace hx {

/// power(base, exponent) for one fixed exponent, with the powers of a list of bases known in
/// advance (one per standard pair) computed once. The caller says which entry its base should
/// be; a base is that entry when its bits are, so the result is always exactly what power would
/// return. Any other base (a user's exchanger, another length) is computed when asked.
class PrecomputedPowers {
  public:
    PrecomputedPowers(double exponent, const std::vector<double>& bases) : exponent_(exponent) {
        for (const double base : bases) {
            known_.push_back({std::bit_cast<std::uint64_t>(base), power(base, exponent)});
        }
    }

    double exponent() const { return exponent_; }

    /// base^exponent, taken from entry `entry` when base is the base of that entry.
    double operator()(double base, std::size_t entry) const {
        if (entry < known_.size() && known_[entry].baseBits == std::bit_cast<std::uint64_t>(base)) {
            return known_[entry].value;
        }
        return power(base, exponent_);
    }

  private:
    struct Known {
        std::uint64_t baseBits;
        double value;
    };
    double exponent_;
    std::vector<Known> known_;
};

}  // namespace hx
