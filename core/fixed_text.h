#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace hx {

/// Number of characters (Unicode code points) in a UTF-8 text.
std::size_t characterCount(std::string_view utf8);

/// Writes a text into a fixed-length field of `length` characters: left-aligned, filled with
/// blanks on the right, anything beyond `length` characters cut. Counts code points, not bytes.
std::string fitText(std::string_view utf8, std::size_t length);

}  // namespace hx
