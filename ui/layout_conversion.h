#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace hx {

/// Conversion modes of ConvertLayout: the wanted keyboard layout and letter case.
inline constexpr std::int16_t kToCyrillicCapitals = 0;
inline constexpr std::int16_t kToCyrillicSmall = 1;
inline constexpr std::int16_t kToLatinCapitals = 2;
inline constexpr std::int16_t kToLatinSmall = 3;

/// Repairs text typed with the wrong keyboard layout (UTF-8, worked on code points).
///
/// Removes the surrounding blanks (spaces), then replaces every Latin or Cyrillic letter, and
/// the punctuation sharing keys with them, by the character on the same key in the wanted
/// layout and case: with kToLatinCapitals "1ю5" becomes "1.5" and "1у3" becomes "1E3"; with
/// kToCyrillicCapitals "ghbdtn" becomes "ПРИВЕТ". Digits, blanks inside the text and all other
/// characters pass unchanged, as does every character already of the wanted layout and case.
/// A mode outside 0..3 only removes the surrounding blanks.
void ConvertLayout(std::string& text, const std::int16_t& mode);

/// The key that carries the letter `c` (Cyrillic in the Russian layout, Latin in the US one,
/// either case), named by the character it gives unshifted in the US layout: 'Ф' and 'ф' give
/// 'a', 'Х' gives '[', 'Б' gives ',', 'A' gives 'a'. Nullopt for a character that is no letter.
/// An access key pressed in either layout is found by this key.
std::optional<char> usKeyOfLetter(char32_t c);

}  // namespace hx
