#pragma once

#include <optional>
#include <string_view>

namespace hx {

/// Reads a number from text the way every typed or catalogue number is read.
///
/// Blanks (space, tab, line feed, carriage return) are skipped wherever they occur; then an
/// optional sign, decimal digits with at most one "." as the decimal point, and an optional
/// exponent ("E" or "D", either case, an optional sign and digits). Reading stops at the first
/// character that does not fit; a text without a number gives 0. The locale never matters.
/// The value is read in double precision; a magnitude beyond the double range gives an
/// infinity, which every caller's range or single-precision store refuses.
double readNumber(std::string_view text);

/// Reads a number a user typed: the rules of readNumber, except that "," serves as the decimal
/// point as well as "." (one separator at most), and the whole text, blanks aside, must be that
/// one number. Gives nothing for a text with no number or with characters left over after it.
std::optional<double> readTypedNumber(std::string_view text);

}  // namespace hx
