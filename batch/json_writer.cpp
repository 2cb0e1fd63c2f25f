#include "batch/json_writer.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "batch/float_text.h"

namespace hx::batch {
namespace {

/// Bytes below 0x80 that JSON text must escape: quote, backslash, U+0000..U+001F.
constexpr std::array<bool, 128> kNeedsEscape = [] {
    std::array<bool, 128> escape{};
    for (std::size_t c = 0; c < escape.size(); ++c) {
        escape[c] = c < 0x20 || c == '"' || c == '\\';
    }
    return escape;
}();

constexpr std::uint64_t kEachByte = 0x0101010101010101;  // 1 in each of 8 bytes
constexpr std::uint64_t kTopBits = 0x8080808080808080;   // the top bit of each byte

/// Whether some byte of the word is below n (n <= 0x80), for words without top bits.
constexpr bool hasByteBelow(std::uint64_t word, std::uint64_t n) {
    return ((word - n * kEachByte) & ~word & kTopBits) != 0;
}

constexpr bool hasByte(std::uint64_t word, std::uint64_t byte) {
    return hasByteBelow(word ^ (byte * kEachByte), 1);
}

/// Whether 8 bytes are all printable ASCII other than quote and backslash: copied as they are.
bool isPlainWord(const unsigned char* p) {
    std::uint64_t word = 0;
    std::memcpy(&word, p, sizeof word);
    return (word & kTopBits) == 0 && !hasByteBelow(word, 0x20) && !hasByte(word, '"') &&
           !hasByte(word, '\\');
}

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";  // U+FFFD in UTF-8

bool isContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

/// Length of the well-formed UTF-8 sequence at p (Unicode, table 3-7: no overlong forms, no
/// surrogates, nothing beyond U+10FFFF), or 0 if there is none.
std::size_t sequenceLength(const unsigned char* p, const unsigned char* end) {
    const unsigned char lead = p[0];
    const auto left = static_cast<std::size_t>(end - p);
    if (lead >= 0xC2 && lead <= 0xDF) {
        return left >= 2 && isContinuation(p[1]) ? 2 : 0;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        if (left < 3 || !isContinuation(p[1]) || !isContinuation(p[2])) {
            return 0;
        }
        if ((lead == 0xE0 && p[1] < 0xA0) || (lead == 0xED && p[1] > 0x9F)) {
            return 0;  // overlong, or a surrogate
        }
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        if (left < 4 || !isContinuation(p[1]) || !isContinuation(p[2]) || !isContinuation(p[3])) {
            return 0;
        }
        if ((lead == 0xF0 && p[1] < 0x90) || (lead == 0xF4 && p[1] > 0x8F)) {
            return 0;  // overlong, or beyond U+10FFFF
        }
        return 4;
    }
    return 0;
}

void appendEscaped(std::string& out, unsigned char c) {
    switch (c) {
        case '"':
            out += "\\\"";
            return;
        case '\\':
            out += "\\\\";
            return;
        case '\b':
            out += "\\b";
            return;
        case '\f':
            out += "\\f";
            return;
        case '\n':
            out += "\\n";
            return;
        case '\r':
            out += "\\r";
            return;
        case '\t':
            out += "\\t";
            return;
        default:
            break;
    }
    constexpr std::string_view kHex = "0123456789abcdef";
    const char code[] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0xF]};
    out.append(code, sizeof code);
}

}  // namespace

void JsonWriter::separate() {
    if (afterValue_) {
        out_ += ',';
    }
}

void JsonWriter::beginObject() {
    separate();
    out_ += '{';
    afterValue_ = false;
}

void JsonWriter::endObject() {
    out_ += '}';
    afterValue_ = true;
}

void JsonWriter::beginArray() {
    separate();
    out_ += '[';
    afterValue_ = false;
}

void JsonWriter::endArray() {
    out_ += ']';
    afterValue_ = true;
}

char* JsonWriter::shortKey(char* text, std::string_view name) const {
    if (name.size() > kShortKey) {
        return nullptr;
    }
    char* p = text;
    if (afterValue_) {
        *p++ = ',';
    }
    *p++ = '"';
    bool plain = true;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        plain = plain && byte < 0x80 && !kNeedsEscape[byte];
        *p++ = c;
    }
    *p++ = '"';
    *p++ = ':';
    return plain ? p : nullptr;
}

void JsonWriter::key(std::string_view name) {
    char text[kShortKey + 4];
    if (char* const end = shortKey(text, name)) {
        out_.append(text, static_cast<std::size_t>(end - text));
    } else {
        separate();
        quoted(name);
        out_ += ':';
    }
    afterValue_ = false;
}

void JsonWriter::field(std::string_view name, float x) {
    // The usual member, a short key and a finite value, goes out in one piece.
    char text[kShortKey + 4 + kFloatTextCapacity];
    char* const end = std::isfinite(x) ? shortKey(text, name) : nullptr;
    if (end == nullptr) {
        key(name);
        number(x);
        return;
    }
    out_.append(text, static_cast<std::size_t>(nineDigitText(end, x) - text));
    afterValue_ = true;
}

void JsonWriter::string(std::string_view utf8) {
    separate();
    quoted(utf8);
    afterValue_ = true;
}

void JsonWriter::number(float x) {
    separate();
    if (std::isfinite(x)) {
        char text[kFloatTextCapacity];
        out_.append(text, static_cast<std::size_t>(nineDigitText(text, x) - text));
    } else {
        out_ += "null";  // JSON has no infinity and no NaN
    }
    afterValue_ = true;
}

void JsonWriter::number(int n) {
    separate();
    char text[12];  // "-2147483648"
    out_.append(text, std::to_chars(text, text + sizeof text, n).ptr);
    afterValue_ = true;
}

void JsonWriter::boolean(bool b) {
    separate();
    out_ += b ? "true" : "false";
    afterValue_ = true;
}

void JsonWriter::null() {
    separate();
    out_ += "null";
    afterValue_ = true;
}

void JsonWriter::quoted(std::string_view utf8) {
    out_ += '"';
    const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
    const auto* const end = p + utf8.size();
    // Runs of bytes that need nothing are copied whole.
    const unsigned char* run = p;
    auto flush = [&] {
        out_.append(reinterpret_cast<const char*>(run), static_cast<std::size_t>(p - run));
    };
    while (p != end) {
        const unsigned char c = *p;
        if (c < 0x80) {
            if (kNeedsEscape[c]) {
                flush();
                appendEscaped(out_, c);
                run = ++p;
                continue;
            }
            ++p;
            // Blanks and digits come in runs: past them a word at a time.
            while (end - p >= 8 && isPlainWord(p)) {
                p += 8;
            }
            continue;
        }
        // Two-byte sequences first: the report's Cyrillic letters.
        if (c >= 0xC2 && c <= 0xDF && end - p >= 2 && isContinuation(p[1])) {
            p += 2;
            continue;
        }
        const std::size_t length = sequenceLength(p, end);
        if (length != 0) {
            p += length;
            continue;
        }
        flush();
        out_ += kReplacementCharacter;
        run = ++p;
    }
    flush();
    out_ += '"';
}

}  // namespace hx::batch
