#include "ui/layout_conversion.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

namespace hx {
namespace {

// The four key tables, aligned key by key: position p of every table holds the characters of
// one key of the Russian (ЙЦУКЕН) and the US (QWERTY) keyboard. The last four keys of the
// Latin capitals table hold the unshifted symbols and those of the Latin small table the
// shifted ones, so that б ю ё become , . ` when typed text is turned into Latin capitals.
constexpr std::size_t kKeys = 34;
constexpr std::array<std::u32string_view, 4> kKeyTables{
    U"ЙЦУКЕНГШЩЗХЪФЫВАПРОЛДЖЭЯЧСМИТЬБЮЁ.",   // 0: Cyrillic capitals
    U"йцукенгшщзхъфывапролджэячсмитьбюё,",   // 1: Cyrillic small
    U"QWERTYUIOP{}ASDFGHJKL:\"ZXCVBNM,.`/",  // 2: Latin capitals
    U"qwertyuiop[]asdfghjkl;'zxcvbnm<>~?",   // 3: Latin small
};
static_assert(kKeyTables[0].size() == kKeys && kKeyTables[1].size() == kKeys &&
              kKeyTables[2].size() == kKeys && kKeyTables[3].size() == kKeys);

/// The layout class of a character: the table (0..3) whose layout and case it belongs to.
std::optional<std::int16_t> layoutClass(char32_t c) {
    if ((c >= U'А' && c <= U'Я') || c == U'Ё') {
        return kToCyrillicCapitals;
    }
    if ((c >= U'а' && c <= U'я') || c == U'ё') {
        return kToCyrillicSmall;
    }
    if ((c >= U'A' && c <= U'Z') ||
        std::u32string_view(U"\":<>?{}~«»").find(c) != std::u32string_view::npos) {
        return kToLatinCapitals;
    }
    if ((c >= U'a' && c <= U'z') ||
        std::u32string_view(U"'`,./;[]‘’").find(c) != std::u32string_view::npos) {
        return kToLatinSmall;
    }
    return std::nullopt;
}

/// The character on the same key in the table of `mode`, or c itself.
char32_t convertCharacter(char32_t c, std::int16_t mode) {
    const std::optional<std::int16_t> cls = layoutClass(c);
    if (!cls || *cls == mode || mode < 0 || mode > 3) {
        return c;
    }
    const std::size_t p = kKeyTables[static_cast<std::size_t>(*cls)].find(c);
    if (p == std::u32string_view::npos) {
        return c;
    }
    return kKeyTables[static_cast<std::size_t>(mode)][p];
}

/// Length of the UTF-8 sequence a lead byte starts, 0 for a byte that cannot start one.
std::size_t sequenceLength(unsigned char lead) {
    if (lead < 0x80U) {
        return 1;
    }
    if ((lead & 0xE0U) == 0xC0U) {
        return 2;
    }
    if ((lead & 0xF0U) == 0xE0U) {
        return 3;
    }
    if ((lead & 0xF8U) == 0xF0U) {
        return 4;
    }
    return 0;
}

/// Decodes the character at text[i], setting its length in bytes. A malformed sequence gives
/// nullopt with length 1: that byte passes through unchanged.
std::optional<char32_t> decodeAt(std::string_view text, std::size_t i, std::size_t& length) {
    const auto lead = static_cast<unsigned char>(text[i]);
    length = sequenceLength(lead);
    if (length == 0 || i + length > text.size()) {
        length = 1;
        return std::nullopt;
    }
    if (length == 1) {
        return lead;
    }
    char32_t c = lead & (0x7FU >> length);
    for (std::size_t k = 1; k < length; ++k) {
        const auto b = static_cast<unsigned char>(text[i + k]);
        if ((b & 0xC0U) != 0x80U) {
            length = 1;
            return std::nullopt;
        }
        c = (c << 6) | (b & 0x3FU);
    }
    return c;
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

/// The text without its leading and trailing spaces.
std::string_view trimSpaces(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    const std::size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

}  // namespace

std::optional<char> usKeyOfLetter(char32_t c) {
    const bool cyrillic = (c >= U'А' && c <= U'я') || c == U'Ё' || c == U'ё';
    const bool latin = (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
    if (!cyrillic && !latin) {
        return std::nullopt;
    }
    const char32_t capital =
        cyrillic ? convertCharacter(c, kToCyrillicCapitals) : convertCharacter(c, kToLatinCapitals);
    const std::size_t p =
        kKeyTables[static_cast<std::size_t>(cyrillic ? kToCyrillicCapitals : kToLatinCapitals)]
            .find(capital);
    // Unshifted: the Latin small table up to the letters' last key, the Latin capitals table
    // (which holds the unshifted symbols) for the three keys after it.
    constexpr std::size_t kFirstSymbolKey = 30;
    const std::u32string_view unshifted = kKeyTables[static_cast<std::size_t>(
        p < kFirstSymbolKey ? kToLatinSmall : kToLatinCapitals)];
    return static_cast<char>(unshifted[p]);
}

void ConvertLayout(std::string& text, const std::int16_t& mode) {
    const std::string_view trimmed = trimSpaces(text);
    std::string result;
    result.reserve(trimmed.size());
    for (std::size_t i = 0; i < trimmed.size();) {
        std::size_t length = 1;
        const std::optional<char32_t> c = decodeAt(trimmed, i, length);
        if (c) {
            appendUtf8(result, convertCharacter(*c, mode));
        } else {
            result.push_back(trimmed[i]);
        }
        i += length;
    }
    text = std::move(result);
}

}  // namespace hx
