#include "study/round_scale.h"

#include <algorithm>
#include <cmath>

namespace hx {
namespace {

/// A relative tolerance for a quotient that should be whole: the values come from singles,
/// which hold a decimal only to about 6e-8 of it (0.001F is 0.0010000000475).
constexpr double kWhole = 1e-6;

/// The next larger round step: 1 → 2 → 2.5 → 5 → 10.
RoundStep larger(RoundStep step) {
    switch (step.mantissa) {
        case 10:
            return {20, step.exponent};
        case 20:
            return {25, step.exponent};
        case 25:
            return {50, step.exponent};
        default:
            return {10, step.exponent + 1};
    }
}

/// The whole multiples of `step` from the first at or above `low` to the last at or below
/// `high`.
std::pair<long long, long long> multiplesWithin(double low, double high, RoundStep step) {
    const double s = step.value();
    return {static_cast<long long>(std::ceil(low / s - kWhole)),
            static_cast<long long>(std::floor(high / s + kWhole))};
}

}  // namespace

double RoundStep::value() const {
    return times(1);
}

double RoundStep::times(long long k) const {
    const double units = static_cast<double>(k) * mantissa;
    return exponent >= 0 ? units * std::pow(10.0, exponent) : units / std::pow(10.0, -exponent);
}

int RoundStep::decimals() const {
    // 10, 20 and 50 end in a zero that the exponent takes back.
    const int last = mantissa % 10 == 0 ? exponent + 1 : exponent;
    return std::max(0, -last);
}

RoundStep roundStep(double span, int intervals) {
    const double wanted = span / std::max(intervals, 1);
    // A decade below the wanted step, then up through the round steps to the first as large.
    RoundStep step{10, static_cast<int>(std::floor(std::log10(wanted))) - 2};
    while (step.value() < wanted * (1 - kWhole)) {
        step = larger(step);
    }
    return step;
}

std::vector<float> roundStudyValues(float from, float to, int count) {
    if (count <= 1 || from == to) {
        return {from};
    }
    const float low = std::min(from, to);
    const float high = std::max(from, to);
    const RoundStep step = roundStep(double{high} - low, count - 1);
    const auto [first, last] = multiplesWithin(low, high, step);
    std::vector<float> values{low};
    for (long long k = first; k <= last; ++k) {
        const auto value = static_cast<float>(step.times(k));
        if (low < value && value < high) {
            values.push_back(value);
        }
    }
    values.push_back(high);
    if (from > to) {
        std::reverse(values.begin(), values.end());
    }
    return values;
}

RoundSpan roundInward(float from, float to, int count) {
    double low = std::min(from, to);
    double high = std::max(from, to);
    // Rounding inward narrows the span, which may call for a finer step (2 in place of 2.5)
    // whose multiples the new ends are not: round again until the step holds.
    RoundStep step = roundStep(high - low, std::max(count - 1, 1));
    for (int pass = 0; pass < 8; ++pass) {
        const auto [first, last] = multiplesWithin(low, high, step);
        if (last <= first) {
            break;
        }
        low = step.times(first);
        high = step.times(last);
        const RoundStep finer = roundStep(high - low, std::max(count - 1, 1));
        if (finer.mantissa == step.mantissa && finer.exponent == step.exponent) {
            break;
        }
        step = finer;
    }
    const auto lowF = static_cast<float>(low);
    const auto highF = static_cast<float>(high);
    return from <= to ? RoundSpan{lowF, highF} : RoundSpan{highF, lowF};
}

AxisScale roundAxisScale(double low, double high, int intervals, bool fromZero) {
    if (fromZero && low >= 0) {
        low = 0;
    }
    if (!(high > low)) {
        // One value: a little room on either side (above it from zero).
        const double room = low != 0 ? std::fabs(low) * 0.05 : 1.0;
        high = low + room;
        if (!(fromZero && low == 0)) {
            low -= room;
        }
    }
    RoundStep step = roundStep(high - low, intervals);
    for (;;) {
        const double s = step.value();
        const double bottom = std::floor(low / s + kWhole) * s;
        const double top = std::ceil(high / s - kWhole) * s;
        if ((top - bottom) / s <= intervals + kWhole) {
            return {step.times(std::llround(bottom / s)), step.times(std::llround(top / s)), step};
        }
        step = larger(step);
    }
}

}  // namespace hx
