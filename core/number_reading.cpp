#include "core/number_reading.h"

#include <charconv>
#include <limits>
#include <string>

namespace hx {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

/// The characters of text with every blank left out.
std::string withoutBlanks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (!isBlank(c)) {
            out.push_back(c);
        }
    }
    return out;
}

}  // namespace

double readNumber(std::string_view text) {
    const std::string s = withoutBlanks(text);
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }

    // Mantissa: digits with at most one decimal point.
    std::string number;
    bool point = false;
    bool anyDigit = false;
    for (; i < s.size(); ++i) {
        if (isDigit(s[i])) {
            number.push_back(s[i]);
            anyDigit = true;
        } else if (s[i] == '.' && !point) {
            number.push_back('.');
            point = true;
        } else {
            break;
        }
    }
    if (!anyDigit) {
        return 0.0;
    }

    // Exponent: taken only when at least one digit follows the letter and its sign.
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        std::size_t j = i + 1;
        std::string exponent = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) {
            exponent.push_back(s[j]);
            ++j;
        }
        const std::size_t digitsStart = j;
        while (j < s.size() && isDigit(s[j])) {
            exponent.push_back(s[j]);
            ++j;
        }
        if (j > digitsStart) {
            number += exponent;
        }
    }

    double value = 0.0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // Too large for a double gives infinity; too small, zero. from_chars leaves value
        // untouched then, so tell the two apart by the exponent's sign.
        const bool tiny = number.find("e-") != std::string::npos;
        value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    }
    (void)end;
    return negative ? -value : value;
}

}  // namespace hx
