#include "core/number_reading.h"

#include <charconv>
#include <limits>
#include <optional>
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

/// A number read from the start of a text with its blanks left out.
struct Scan {
    double value = 0.0;
    bool found = false;   ///< at least one mantissa digit
    std::size_t end = 0;  ///< first character after the number
};

/// Reads the longest number at the start of s (no blanks in it): an optional sign, digits with
/// at most one decimal separator out of `separators`, an optional exponent.
Scan scanNumber(const std::string& s, std::string_view separators) {
    Scan scan;
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }

    // Mantissa: digits with at most one decimal separator.
    std::string number;
    bool point = false;
    for (; i < s.size(); ++i) {
        if (isDigit(s[i])) {
            number.push_back(s[i]);
            scan.found = true;
        } else if (separators.find(s[i]) != std::string_view::npos && !point) {
            number.push_back('.');
            point = true;
        } else {
            break;
        }
    }
    if (!scan.found) {
        return scan;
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
            i = j;
        }
    }
    scan.end = i;

    double value = 0.0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // Too large for a double gives infinity; too small, zero. from_chars leaves value
        // untouched then, so tell the two apart by the exponent's sign.
        const bool tiny = number.find("e-") != std::string::npos;
        value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    }
    (void)end;
    scan.value = negative ? -value : value;
    return scan;
}

}  // namespace

double readNumber(std::string_view text) {
    const Scan scan = scanNumber(withoutBlanks(text), ".");
    return scan.found ? scan.value : 0.0;
}

std::optional<double> readTypedNumber(std::string_view text) {
    const std::string s = withoutBlanks(text);
    const Scan scan = scanNumber(s, ".,");
    if (!scan.found || scan.end != s.size()) {
        return std::nullopt;
    }
    return scan.value;
}

}  // namespace hx
