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

/// The length in bytes of the longest beginning of `text` that is well-formed UTF-8 (no stray
/// continuation byte, no sequence cut short, no overlong form, no surrogate, nothing beyond
/// U+10FFFF): the whole text's length when all of it is.
std::size_t validUtf8Length(std::string_view text);

/// The width of a report's running text [characters], that of its title line: the warnings and
/// the line naming a databank fluid are broken to it, so that they stand within the page the
/// report's columns set.
inline constexpr std::size_t kReportTextWidth = 76;

/// A text broken at blanks into lines of at most `width` characters, the first led by `lead`,
/// the others by `indent`, each ending with CRLF; runs of blanks count as one, the words stay
/// whole and in order, a word longer than a line stands on a line of its own.
std::string wrappedLines(std::string_view text, std::string_view lead, std::string_view indent,
                         std::size_t width);

/// The first `length` characters of a UTF-8 text, with "…" after them when there were more.
std::string cutText(std::string_view utf8, std::size_t length);

/// The text with every control character replaced by one blank: the C0 and C1 controls (NUL,
/// TAB, the line ends, ESC, DEL ...), the line and paragraph separators and the marks,
/// embeddings, overrides and isolates of bidirectional text (a right-to-left override turns
/// the rest of a line around). A name that reaches a printout's header keeps its one line and
/// its direction. Everything else, malformed UTF-8 included, passes unchanged.
std::string blankControls(std::string_view utf8);

}  // namespace hx
