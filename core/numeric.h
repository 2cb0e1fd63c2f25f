#pragma once

#include <cmath>
#include <cstdint>
#include <exception>
#include <string>

namespace hx {

/// The arithmetic failures a calculation can end with.
enum class FailureKind : std::uint8_t {
    DivisionByZero,
    Overflow,       ///< a result beyond the single-precision range
    InvalidLog,     ///< logarithm of a number that is not positive
    NegativePower,  ///< fractional power of a negative number
    Int16Overflow,  ///< a count beyond -32768..32767
    NoConvergence,  ///< the overall-coefficient iteration did not settle
};

/// The Russian name of a failure, as the user reads it ("Деление на ноль").
const char* FailureMessage(FailureKind kind);

/// The one exception type of every arithmetic failure: its kind and a Russian message naming it.
class CalculationError : public std::exception {
  public:
    explicit CalculationError(FailureKind kind) : kind_(kind), message_(FailureMessage(kind)) {}
    FailureKind kind() const noexcept { return kind_; }
    const char* what() const noexcept override { return message_.c_str(); }

  private:
    FailureKind kind_;
    std::string message_;
};

// Numeric conventions of the calculation. Arithmetic runs in double precision; a value is
// rounded to single precision each time it is stored or returned. Nothing here guards by
// pre-checking inputs: each operation fails where it would otherwise give an undefined value.

/// Throws CalculationError of the given kind. Out of line, so that the checks below stay small
/// enough to inline: the calculation makes about two thousand of them per run.
[[noreturn]] void fail(FailureKind kind);

/// Rounds a computed value to single precision, as every store does.
/// Fails with Overflow when the rounded value is outside the float range (or not a number).
inline float single(double x) {
    const auto f = static_cast<float>(x);
    if (!std::isfinite(f)) [[unlikely]] {
        fail(FailureKind::Overflow);
    }
    return f;
}

/// a / b; fails with DivisionByZero when b is 0.
inline double divide(double a, double b) {
    if (b == 0.0) [[unlikely]] {
        fail(FailureKind::DivisionByZero);
    }
    return a / b;
}

/// Natural logarithm; fails with InvalidLog when x <= 0.
inline double ln(double x) {
    if (!(x > 0.0)) [[unlikely]] {
        fail(FailureKind::InvalidLog);
    }
    return std::log(x);
}

/// base ^ exponent; fails with NegativePower for a negative base and a fractional exponent,
/// with DivisionByZero for 0 to a negative power, and with Overflow for an infinite result.
inline double power(double base, double exponent) {
    if (base < 0.0 && std::trunc(exponent) != exponent) [[unlikely]] {
        fail(FailureKind::NegativePower);
    }
    if (base == 0.0 && exponent < 0.0) [[unlikely]] {
        fail(FailureKind::DivisionByZero);
    }
    const double result = std::pow(base, exponent);
    if (!std::isfinite(result)) [[unlikely]] {
        fail(FailureKind::Overflow);
    }
    return result;
}

/// Rounds to the nearest whole number, exact halves to the even neighbour (4.5 -> 4, 1.5 -> 2);
/// fails with Int16Overflow outside -32768..32767.
std::int16_t roundToInt16(double x);

/// Converts an exact whole number to a 16-bit count; fails with Int16Overflow outside the range.
std::int16_t toInt16(long long n);

}  // namespace hx
