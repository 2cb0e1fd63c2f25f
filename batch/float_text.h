#pragma once

#include <cstddef>

namespace hx::batch {

/// Room for what nineDigitText writes: the longest text, "-1.17549435e-38", has 15 characters,
/// and the digits are copied in fixed-length blocks that may write past the text's end.
inline constexpr std::size_t kFloatTextCapacity = 24;

/// Writes a single value rounded to 9 significant digits (to nearest, ties to even, on the
/// exact binary value), without trailing zeros: the text std::to_chars gives for
/// `double(x)` with `std::chars_format::general` and precision 9 ("%.9g"), for example
/// 0.135000005 for 0.135f, 400 for 400, 1.40129846e-45 for the smallest denormal. Nine digits
/// always read back to the same single value.
///
/// Writes the text from `first`, no terminating zero, and returns its end; the characters up to
/// kFloatTextCapacity past `first` may be overwritten. An infinity or NaN is written as
/// std::to_chars writes it ("inf",
/// "-nan"), which is not a JSON number: the JSON writer writes those as null.
char* nineDigitText(char* first, float x);

}  // namespace hx::batch
