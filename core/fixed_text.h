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

/// The text with every control character replaced by one blank: the C0 and C1 controls (NUL,
/// TAB, the line ends, ESC, DEL ...), the line and paragraph separators and the marks,
/// embeddings, overrides and isolates of bidirectional text (a right-to-left override turns
/// the rest of a line around). A name that reaches a printout's header keeps its one line and
/// its direction. Everything else, malformed UTF-8 included, passes unchanged.
std::string blankControls(std::string_view utf8);

}  // namespace hx
