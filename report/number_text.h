#pragma once

#include <cstdint>
#include <string>

namespace hx {

/// The standard text of a count: one blank then the digits, or "-" then the digits
/// (3 -> " 3", -12 -> "-12").
std::string NumberText(std::int16_t n);

/// The standard text of a single-precision value, rounded to 7 significant digits.
///
/// A value that is not negative begins with one blank, a negative one with "-". Values from
/// 0.0001 up to below 10,000,000 (after rounding) are written in fixed notation without
/// trailing fractional zeros and without a zero before the point (" 12.3", " .0123"); the
/// others in exponent form with at least two exponent digits (" 1.23E-05", " 1.234568E+07").
/// The decimal point is always ".", whatever the process locale.
std::string NumberText(float x);

/// The short display text of a positive quantity, about three significant characters
/// (4187 -> "4180", 5.678 -> "5.67", 0.0123 -> "0.0123"). Digits are cut, never rounded,
/// beyond the 7-digit rounding of NumberText. No leading blank.
///
/// For x <= 0, which no caller passes, the result is NumberText(x) without its leading blank.
std::string FormatValue(const float& x);

/// The shortest decimal text that reads back to the same single ("95", "0.6", "1e-05"), as
/// messages and design case files write values. No leading blank.
std::string ShortestText(float x);

/// The shortest text in fixed notation (no exponent) that reads back to the same single
/// ("0.000088", "450", "0.01"), for ranges and values a person reads. No leading blank.
std::string ShortestFixedText(float x);

}  // namespace hx
