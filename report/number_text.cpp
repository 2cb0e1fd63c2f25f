#include "report/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace hx {
namespace {

/// Significant digits kept by the standard text of a real value.
constexpr int kSignificantDigits = 7;
/// Fixed notation is used for decimal exponents in this range, exponent form outside it.
constexpr int kFixedLowestExponent = -4;
constexpr int kFixedHighestExponent = 6;

/// A finite non-zero magnitude rounded to 7 significant digits: digits × 10^(exponent − n + 1)
/// with the first digit non-zero and trailing zeros dropped (at least one digit is kept).
struct Decimal {
    std::string digits;
    int exponent = 0;  ///< X in m × 10^X, 1 <= m < 10
};

/// Correctly rounded decimal conversion of the exact float value (std::to_chars never consults
/// the locale).
Decimal roundedDecimal(float magnitude) {
    char buffer[32];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(magnitude),
                      std::chars_format::scientific, kSignificantDigits - 1);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    // text is "d.dddddde±XX"
    const std::size_t e = text.find('e');
    Decimal d;
    for (char c : text.substr(0, e)) {
        if (c != '.') {
            d.digits.push_back(c);
        }
    }
    while (d.digits.size() > 1 && d.digits.back() == '0') {
        d.digits.pop_back();
    }
    std::string_view exponent = text.substr(e + 1);
    if (!exponent.empty() && exponent.front() == '+') {
        exponent.remove_prefix(1);
    }
    std::from_chars(exponent.data(), exponent.data() + exponent.size(), d.exponent);
    return d;
}

std::string fixedNotation(const Decimal& d) {
    const int x = d.exponent;
    const int n = static_cast<int>(d.digits.size());
    if (x < 0) {
        return "." + std::string(static_cast<std::size_t>(-x - 1), '0') + d.digits;
    }
    if (n <= x + 1) {
        return d.digits + std::string(static_cast<std::size_t>(x + 1 - n), '0');
    }
    const auto whole = static_cast<std::size_t>(x + 1);
    return d.digits.substr(0, whole) + "." + d.digits.substr(whole);
}

std::string exponentForm(const Decimal& d) {
    std::string out(1, d.digits.front());
    if (d.digits.size() > 1) {
        out += "." + d.digits.substr(1);
    }
    out += d.exponent < 0 ? "E-" : "E+";
    const int magnitude = std::abs(d.exponent);
    if (magnitude < 10) {
        out += '0';
    }
    out += std::to_string(magnitude);
    return out;
}

/// The first `count` significant digits, padded with zeros when the value has fewer.
std::string leadingDigits(const Decimal& d, std::size_t count) {
    std::string out = d.digits.substr(0, count);
    out.append(count - out.size(), '0');
    return out;
}

/// At most n characters of t from position p on, positions counted from 1.
std::string mid(const std::string& t, std::size_t p, std::size_t n) {
    return p - 1 < t.size() ? t.substr(p - 1, n) : std::string();
}

}  // namespace

std::string NumberText(std::int16_t n) {
    return (n < 0 ? "" : " ") + std::to_string(n);
}

std::string NumberText(float x) {
    if (std::isnan(x)) {
        return " NaN";
    }
    const std::string sign = std::signbit(x) && x != 0 ? "-" : " ";
    if (x == 0) {
        return " 0";
    }
    if (std::isinf(x)) {
        return sign + "Inf";
    }
    const Decimal d = roundedDecimal(std::fabs(x));
    if (d.exponent >= kFixedLowestExponent && d.exponent <= kFixedHighestExponent) {
        return sign + fixedNotation(d);
    }
    return sign + exponentForm(d);
}

std::string FormatValue(const float& x) {
    const std::string t = NumberText(x);
    if (!(x > 0) || std::isinf(x)) {
        return t.substr(t.front() == ' ' ? 1 : 0);
    }
    // The display exponent is the decimal exponent X of x as NumberText rounds it, so that the
    // digits taken below are the ones T shows.
    const Decimal d = roundedDecimal(x);
    const int e = d.exponent;
    if (e >= 3) {
        return leadingDigits(d, 3) + std::string(static_cast<std::size_t>(e - 2), '0');
    }
    if (e == 2) {
        return mid(t, 2, 3);
    }
    if (e >= 0) {
        return mid(t, 2, 4);
    }
    if (e == -1) {
        return "0." + mid(t, 3, 3);
    }
    return "0." + std::string(static_cast<std::size_t>(-e - 1), '0') + d.digits.substr(0, 3);
}

std::string ShortestFixedText(float x) {
    char buffer[64];  // the longest, the largest single, has 39 digits and a sign
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed);
    return std::string(buffer, result.ptr);
}

std::string ShortestText(float x) {
    char buffer[32];  // the longest, "-1.17549435e-38", has 15 characters
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, x);
    return std::string(buffer, result.ptr);
}

}  // namespace hx
