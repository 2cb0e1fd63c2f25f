#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace hx {

// The JSON text of a design case, read with the limits that keep a hostile file harmless: it is
// one small object of numbers, and anything far from that is refused before it is built.

/// The longest text a design case may have [bytes], counted as it is stored, a byte-order mark
/// at its start included: a case is under a kilobyte.
inline constexpr std::size_t kMaxCaseTextBytes = 1024 * 1024;
/// The deepest nesting of arrays and objects taken: a case is one object (with a list in it).
inline constexpr int kMaxCaseNesting = 8;
/// The most characters of a value or a key quoted in a message; a longer one is cut with "…".
inline constexpr std::size_t kMaxQuotedCharacters = 60;

/// Parses the text of one JSON value. A UTF-8 byte-order mark at its start is skipped, but
/// counts toward kMaxCaseTextBytes. Throws InputError (no field) with a Russian message that says
/// where (line and column, counted from 1, the column in characters, the lines from
/// `firstLine`: the line of the file the text begins on) for text that is longer than
/// kMaxCaseTextBytes, not
/// UTF-8, nested deeper than kMaxCaseNesting, holds a key twice in one object (naming the key
/// and both lines), is not JSON, or holds a number beyond the double range. Nothing but
/// InputError leaves it.
nlohmann::json parseJsonText(std::string_view text, std::size_t firstLine = 1);

/// A value as a message quotes it: its JSON text, cut after kMaxQuotedCharacters characters
/// with "…".
std::string quotedValue(const nlohmann::json& value);

/// A text as a message quotes it: cut after kMaxQuotedCharacters characters with "…".
std::string quotedText(std::string_view text);

}  // namespace hx
