#include "batch/json_writer.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>

#include "batch/float_text.h"

namespace hx::batch {
namespace {

/// What a byte of a text needs.
enum class ByteClass : unsigned char {
    Plain,    ///< printable ASCII: copied
    Escaped,  ///< quote, backslash, control character
    Lead,     ///< 0x80 and up: part of a UTF-8 sequence, checked
};

constexpr std::array<ByteClass, 256> kByteClasses = [] {
    std::array<ByteClass, 256> classes{};
    for (std::size_t c = 0; c < classes.size(); ++c) {
        if (c < 0x20 || c == '"' || c == '\\') {
            classes[c] = ByteClass::Escaped;
        } else if (c >= 0x80) {
            classes[c] = ByteClass::Lead;
        } else {
            classes[c] = ByteClass::Plain;
        }
    }
    return classes;
}();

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

void JsonWriter::key(std::string_view name) {
    separate();
    quoted(name);
    out_ += ':';
    afterValue_ = false;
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
        out_.append(text, nineDigitText(text, x));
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
        switch (kByteClasses[*p]) {
            case ByteClass::Plain:
                ++p;
                continue;
            case ByteClass::Lead: {
                const std::size_t length = sequenceLength(p, end);
                if (length != 0) {
                    p += length;
                    continue;
                }
                flush();
                out_ += kReplacementCharacter;
                break;
            }
            case ByteClass::Escaped:
                flush();
                appendEscaped(out_, *p);
                break;
        }
        ++p;
        run = p;
    }
    flush();
    out_ += '"';
}

}  // namespace hx::batch
