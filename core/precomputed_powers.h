#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/numeric.h"

namespace hx {

/// power(base, exponent) for one fixed exponent, with the powers of bases known in advance
/// computed once. Any other base is computed when asked. A base is known when its bits are, so
/// the result is always exactly what power would return.
class PrecomputedPowers {
  public:
    PrecomputedPowers(double exponent, const std::vector<double>& bases) : exponent_(exponent) {
        for (const double base : bases) {
            known_.emplace_back(std::bit_cast<std::uint64_t>(base), power(base, exponent));
        }
    }

    double exponent() const { return exponent_; }

    double operator()(double base) const {
        const auto bits = std::bit_cast<std::uint64_t>(base);
        const auto found = std::find_if(known_.begin(), known_.end(),
                                        [bits](const auto& entry) { return entry.first == bits; });
        return found != known_.end() ? found->second : power(base, exponent_);
    }

  private:
    double exponent_;
    std::vector<std::pair<std::uint64_t, double>> known_;  ///< base bits, power
};

}  // namespace hx
