#include "core/numeric.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace hx {

const char* FailureMessage(FailureKind kind) {
    switch (kind) {
        case FailureKind::InvalidInput:
            return "Противоречивые исходные данные";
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
        case FailureKind::OutOfRange:
            return "Величина вне диапазона таблицы свойств";
    }
    return "Ошибка расчета";
}

void fail(FailureKind kind) {
    throw CalculationError(kind);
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
