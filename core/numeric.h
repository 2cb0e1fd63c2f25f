#pragma once

#include <cmath>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace hx {

/// The failures a calculation can end with: data that contradict each other, a quantity beyond
/// what the tables cover, and the arithmetic failures.
enum class FailureKind : std::uint8_t {
    InvalidInput,  ///< the design case contradicts itself (checked before the heat load)
    DivisionByZero,
    Overflow,       ///< a result beyond the single-precision range
    InvalidLog,     ///< logarithm of a number that is not positive
    NegativePower,  ///< fractional power of a negative number
    Int16Overflow,  ///< a count beyond -32768..32767
    NoConvergence,  ///< the overall-coefficient iteration did not settle
    OutOfRange,     ///< a quantity beyond the range its property table can give
};

/// What in the design case a failure comes from, where the calculation can name it.
enum class FailureCause : std::uint8_t {
    None,
    MediumNotCooled,        ///< T1k >= T1n
    WaterNotHeated,         ///< T2k <= T2n
    TemperatureCross,       ///< T2k >= T1n or T1k <= T2n
    EqualMeanTemperatures,  ///< TM1 = TM2: the medium's properties on a line through one point
    NoBore,                 ///< D1 − 2·DELTA1 <= 0
    ClosedAnnulus,          ///< D2 − 2·DELTA2 − D1 <= 0
    WallBeyondWaterTable,   ///< the water's viscosity at T_ST2, extrapolated, is not positive
    TooManySections,        ///< a section count beyond 32767
    NoConvergence,          ///< KH did not settle within its passes
};

/// The Russian name of a failure, as the user reads it ("Деление на ноль").
const char* FailureMessage(FailureKind kind);

/// The one exception type of every failure of the calculation: its kind, its cause where one is
/// known, the field to correct or the quantity being computed, that field's value where it has
/// one, and what() the Russian name of the kind. The engineer's message, with values and units,
/// is built from these and the design case outside the core.
class CalculationError : public std::exception {
  public:
    explicit CalculationError(FailureKind kind) : kind_(kind), message_(FailureMessage(kind)) {}
    CalculationError(FailureKind kind, FailureCause cause, std::string_view field,
                     std::optional<float> value = std::nullopt)
        : kind_(kind),
          cause_(cause),
          field_(field),
          value_(value),
          message_(FailureMessage(kind)) {}
    FailureKind kind() const noexcept { return kind_; }
    FailureCause cause() const noexcept { return cause_; }
    /// The design-case name of the input to correct or of the quantity being computed ("T2k",
    /// "RE1", "NSEC"); empty when nothing named it.
    std::string_view field() const noexcept { return field_; }
    std::optional<float> value() const noexcept { return value_; }
    const char* what() const noexcept override { return message_.c_str(); }

    /// Names the quantity whose computation failed, unless an inner step named it already.
    void nameQuantity(std::string_view quantity) noexcept {
        if (field_.empty()) {
            field_ = quantity;
        }
    }

  private:
    FailureKind kind_;
    FailureCause cause_ = FailureCause::None;
    std::string_view field_;  ///< always a literal
    std::optional<float> value_;
    std::string message_;
};

/// Runs one step that computes `quantity` and returns what the step returns; a failure inside it
/// that no inner step has named is named after `quantity`.
template <class Step>
auto computing(std::string_view quantity, Step&& step) -> decltype(step()) {
    try {
        return step();
    } catch (CalculationError& e) {
        e.nameQuantity(quantity);
        throw;
    }
}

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
