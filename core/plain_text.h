#pragma once

#include <string_view>

namespace hx {

// Two things every text that enters or leaves the program meets: the byte-order mark an editor
// may put before UTF-8, and the blanks around a line or a padded name.

/// The byte-order mark U+FEFF in UTF-8: a spreadsheet takes a CSV file that begins with it for
/// UTF-8; editors on Windows begin a text with it.
inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

/// `text` without a byte-order mark at its start.
constexpr std::string_view withoutByteOrderMark(std::string_view text) {
    return text.starts_with(kUtf8ByteOrderMark) ? text.substr(kUtf8ByteOrderMark.size()) : text;
}

/// `text` without the characters of `blanks` at its ends.
constexpr std::string_view trimmed(std::string_view text, std::string_view blanks) {
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

}  // namespace hx
