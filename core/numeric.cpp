#include "core/numeric.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace hx {

const char* FailureMessage(FailureKind kind) {
    switch (kind) {
        case FailureKind::DivisionByZero:
            return "Деление на ноль";
        case FailureKind::Overflow:
            return "Переполнение: число вне допустимого диапазона";
        case FailureKind::InvalidLog:
            return "Логарифм неположительного числа";
        case FailureKind::NegativePower:
            return "Дробная степень отрицательного числа";
        case FailureKind::Int16Overflow:
            return "Целое число вне диапазона от -32768 до 32767";
        case FailureKind::NoConvergence:
            return "Итерационный расчет не сходится";
    }
    return "Ошибка расчета";
}

float single(double x) {
    const auto f = static_cast<float>(x);
    if (!std::isfinite(f)) {
        throw CalculationError(FailureKind::Overflow);
    }
    return f;
}

double divide(double a, double b) {
    if (b == 0.0) {
        throw CalculationError(FailureKind::DivisionByZero);
    }
    return a / b;
}

double ln(double x) {
    if (!(x > 0.0)) {
        throw CalculationError(FailureKind::InvalidLog);
    }
    return std::log(x);
}

double power(double base, double exponent) {
    if (base < 0.0 && std::trunc(exponent) != exponent) {
        throw CalculationError(FailureKind::NegativePower);
    }
    if (base == 0.0 && exponent < 0.0) {
        throw CalculationError(FailureKind::DivisionByZero);
    }
    const double result = std::pow(base, exponent);
    if (!std::isfinite(result)) {
        throw CalculationError(FailureKind::Overflow);
    }
    return result;
}

std::int16_t roundToInt16(double x) {
    // nearbyint rounds half to even in the default rounding mode.
    const double r = std::nearbyint(x);
    if (!(r >= std::numeric_limits<std::int16_t>::min() &&
          r <= std::numeric_limits<std::int16_t>::max())) {
        throw CalculationError(FailureKind::Int16Overflow);
    }
    return static_cast<std::int16_t>(r);
}

std::int16_t toInt16(long long n) {
    if (n < std::numeric_limits<std::int16_t>::min() ||
        n > std::numeric_limits<std::int16_t>::max()) {
        throw CalculationError(FailureKind::Int16Overflow);
    }
    return static_cast<std::int16_t>(n);
}

}  // namespace hx
