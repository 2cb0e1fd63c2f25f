#pragma once

#include <vector>

namespace hx {

// Round numbers for a study: the values of its points and the ticks of its chart's axes fall
// on multiples of 1, 2, 2.5 or 5 times a power of ten, the numbers a person writes and reads.

/// A round step: `mantissa` (10, 20, 25 or 50) times ten to `exponent`; 2.5·10⁻³ is {25, -4}.
/// Kept as two integers so that its multiples come out as the decimals they are.
struct RoundStep {
    int mantissa = 10;
    int exponent = 0;

    /// The step as a double.
    double value() const;
    /// `k` steps, the decimal k·mantissa·10^exponent rounded once to the nearest double.
    double times(long long k) const;
    /// Digits after the point that write every multiple of the step exactly: 0 for 5, 1 for 0.5,
    /// 2 for 0.25.
    int decimals() const;
};

/// The smallest round step that divides `span` (> 0) into at most `intervals` (>= 1) parts.
RoundStep roundStep(double span, int intervals);

/// The values of at most `count` points from `from` to `to`: the multiples of the smallest
/// round step that gives at most count − 1 intervals between the two, each rounded to single;
/// `from` and `to` themselves where they are no multiple of it, so that the range asked for is
/// studied to its ends. Ascending when from < to, descending when from > to; `from` alone for a
/// count of 1 or equal ends.
std::vector<float> roundStudyValues(float from, float to, int count);

/// `from` and `to` moved inward to the nearest multiples of the round step for `count` points
/// between them; as they are when no two multiples lie between them.
struct RoundSpan {
    float from = 0;
    float to = 0;
};
RoundSpan roundInward(float from, float to, int count);

/// The scale of a chart's axis that shows values from `low` to `high`: its ends on multiples of
/// a round step, at most `intervals` of them between the ticks, the values inside. `fromZero`
/// starts the scale at zero (for sizes that are never negative, whose proportions the eye
/// compares) unless a value is negative.
struct AxisScale {
    double low = 0;
    double high = 1;
    RoundStep step;
};
AxisScale roundAxisScale(double low, double high, int intervals, bool fromZero = false);

}  // namespace hx
