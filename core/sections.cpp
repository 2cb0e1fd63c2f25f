#include "core/sections.h"

#include "core/numeric.h"

namespace hx {
namespace {

/// R(numerator) div R(denominator): both rounded to whole numbers (halves to even), then the
/// quotient truncated toward zero.
std::int16_t roundedQuotient(double numerator, double denominator) {
    const std::int16_t n = roundToInt16(numerator);
    const std::int16_t d = roundToInt16(denominator);
    if (d == 0) {
        throw CalculationError(FailureKind::DivisionByZero);
    }
    return toInt16(n / d);
}

}  // namespace

std::int16_t standardSectionCount(float l, float ls) {
    std::int16_t n = roundedQuotient(l, ls);
    const float needed = single(kLengthAllowance * l);
    while (needed > single(static_cast<double>(n) * ls)) {
        n = toInt16(n + 1LL);
    }
    return n;
}

std::int16_t nonStandardSectionCount(float l, float ls) {
    return toInt16(roundedQuotient(kLengthAllowance * l, ls) + 1LL);
}

}  // namespace hx
