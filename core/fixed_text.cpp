#include "core/fixed_text.h"

namespace hx {
namespace {

/// True for a byte that starts a UTF-8 character (not a continuation byte 10xxxxxx).
bool startsCharacter(char c) {
    return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U;
}

/// The code point of the well-formed UTF-8 character at the start of `utf8` and its length in
/// bytes; length 0 for a byte that does not start one.
struct Decoded {
    char32_t codePoint = 0;
    std::size_t length = 0;
};

Decoded decodeFirst(std::string_view utf8) {
    const auto byte = [&utf8](std::size_t i) { return static_cast<unsigned char>(utf8[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    char32_t cp = 0;
    if (lead < 0x80U) {
        return {lead, 1};
    } else if ((lead & 0xE0U) == 0xC0U) {
        length = 2;
        cp = lead & 0x1FU;
    } else if ((lead & 0xF0U) == 0xE0U) {
        length = 3;
        cp = lead & 0x0FU;
    } else if ((lead & 0xF8U) == 0xF0U) {
        length = 4;
        cp = lead & 0x07U;
    } else {
        return {};
    }
    if (utf8.size() < length) {
        return {};
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0U) != 0x80U) {
            return {};
        }
        cp = (cp << 6) | (byte(i) & 0x3FU);
    }
    return {cp, length};
}

/// Unicode's control characters (general category Cc), the line and paragraph separators,
/// and the bidirectional formatting characters (Unicode Standard Annex #9: ALM, LRM, RLM,
/// LRE, RLE, PDF, LRO, RLO, LRI, RLI, FSI, PDI).
bool isControl(char32_t cp) {
    return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || cp == 0x061C || cp == 0x200E ||
           cp == 0x200F || cp == 0x2028 || cp == 0x2029 || (cp >= 0x202A && cp <= 0x202E) ||
           (cp >= 0x2066 && cp <= 0x2069);
}

}  // namespace

std::size_t validUtf8Length(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size()) {
        const Decoded d = decodeFirst(text.substr(at));
        // The shortest form only (U+0080 needs two bytes, U+0800 three, U+10000 four), and no
        // UTF-16 surrogate.
        const bool wellFormed =
            d.length == 1 || (d.length == 2 && d.codePoint >= 0x80) ||
            (d.length == 3 && d.codePoint >= 0x800 &&
             (d.codePoint < 0xD800 || d.codePoint > 0xDFFF)) ||
            (d.length == 4 && d.codePoint >= 0x10000 && d.codePoint <= 0x10FFFF);
        if (d.length == 0 || !wellFormed) {
            return at;
        }
        at += d.length;
    }
    return at;
}

std::string cutText(std::string_view utf8, std::size_t length) {
    std::size_t count = 0;
    for (std::size_t end = 0; end < utf8.size(); ++end) {
        if (startsCharacter(utf8[end])) {
            if (count == length) {
                return std::string(utf8.substr(0, end)) + "…";
            }
            ++count;
        }
    }
    return std::string(utf8);
}

std::string blankControls(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    while (!utf8.empty()) {
        const Decoded d = decodeFirst(utf8);
        const std::size_t length = d.length == 0 ? 1 : d.length;
        if (d.length > 0 && isControl(d.codePoint)) {
            out += ' ';
        } else {
            out.append(utf8.substr(0, length));
        }
        utf8.remove_prefix(length);
    }
    return out;
}

std::size_t characterCount(std::string_view utf8) {
    std::size_t n = 0;
    for (char c : utf8) {
        n += startsCharacter(c) ? 1 : 0;
    }
    return n;
}

std::string wrappedLines(std::string_view text, std::string_view lead, std::string_view indent,
                         std::size_t width) {
    std::string out(lead);
    std::size_t used = characterCount(lead);
    bool lineStarted = false;
    while (!text.empty()) {
        const auto blank = text.find(' ');
        const std::string_view word = text.substr(0, blank);
        text = blank == std::string_view::npos ? std::string_view() : text.substr(blank + 1);
        if (word.empty()) {
            continue;
        }
        const std::size_t wordWidth = characterCount(word);
        if (lineStarted && used + 1 + wordWidth > width) {
            out += "\r\n";
            out += indent;
            used = characterCount(indent);
            lineStarted = false;
        }
        if (lineStarted) {
            out += ' ';
            ++used;
        }
        out += word;
        used += wordWidth;
        lineStarted = true;
    }
    out += "\r\n";
    return out;
}

std::string fitText(std::string_view utf8, std::size_t length) {
    std::size_t count = 0;
    std::size_t end = 0;
    for (; end < utf8.size(); ++end) {
        if (startsCharacter(utf8[end])) {
            if (count == length) {
                break;
            }
            ++count;
        }
    }
    std::string out(utf8.substr(0, end));
    out.append(length - count, ' ');
    return out;
}

}  // namespace hx
