#include "core/sections.h"

#include <cmath>
#include <limits>

#include "core/numeric.h"

namespace hx {
namespace {

constexpr double kMaxCount = std::numeric_limits<std::int16_t>::max();

[[noreturn]] void tooManySections() {
    throw CalculationError(FailureKind::Int16Overflow, FailureCause::TooManySections, "NSEC");
}

/// R(x): the nearest whole number, exact halves to the even neighbour (4.5 -> 4, 1.5 -> 2),
/// kept in a double, which holds it exactly.
double roundHalfEven(double x) {
    return std::nearbyint(x);  // the default rounding mode rounds half to even
}

/// R(numerator) div R(denominator), the quotient truncated toward zero, as the start of a
/// count. Fails with DivisionByZero when the denominator rounds to 0, and as too many sections
/// when the quotient exceeds 32767 (a count never falls below its start).
std::int16_t roundedQuotient(double numerator, double denominator) {
    const double n = roundHalfEven(numerator);
    const double d = roundHalfEven(denominator);
    if (d == 0.0) {
        throw CalculationError(FailureKind::DivisionByZero);
    }
    // Both are whole numbers; a section length below 2^38 m keeps the truncated double
    // quotient exact.
    const double quotient = std::trunc(n / d);
    if (!(quotient <= kMaxCount)) {
        tooManySections();
    }
    return static_cast<std::int16_t>(quotient);
}

/// Adds sections to `n` while their total length, in single precision, is less than 1.2·l.
std::int16_t addSectionsUntilLongEnough(std::int16_t n, float l, float ls) {
    const float needed = single(kLengthAllowance * l);
    std::int32_t count = n;
    while (needed > single(static_cast<double>(count) * ls)) {
        if (++count > kMaxCount) {
            tooManySections();
        }
    }
    return static_cast<std::int16_t>(count);
}

}  // namespace

std::int16_t standardSectionCount(float l, float ls) {
    return addSectionsUntilLongEnough(roundedQuotient(l, ls), l, ls);
}

std::int16_t nonStandardSectionCount(float l, float ls) {
    std::int32_t start = 1;
    if (roundHalfEven(ls) != 0.0) {
        start = roundedQuotient(kLengthAllowance * l, ls) + 1;
        if (start > kMaxCount) {
            tooManySections();
        }
    }
    return addSectionsUntilLongEnough(static_cast<std::int16_t>(start), l, ls);
}

}  // namespace hx
