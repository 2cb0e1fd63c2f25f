#include "batch/json_writer.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <string>

namespace hx::batch {
namespace {

/// The bytes that go into a JSON string as they are: printable ASCII but quote and backslash.
constexpr std::array<bool, 256> kPlainByte = [] {
    std::array<bool, 256> plain{};
    for (std::size_t c = 0x20; c < 0x80; ++c) {
        plain[c] = c != '"' && c != '\\';
    }
    return plain;
}();

bool isContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

/// Length of the well-formed UTF-8 sequence that starts text[i] with a byte of 0x80 or more
/// (Unicode, table 3-7: no overlong forms, no surrogates, nothing beyond U+10FFFF), or 0 if
/// there is none.
std::size_t sequenceLength(std::string_view text, std::size_t i) {
    const auto at = [&text](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = at(i);
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    if (lead < 0xC2 || lead > 0xF4 || text.size() - i < length) {
        return 0;
    }
    for (std::size_t k = 1; k < length; ++k) {
        if (!isContinuation(at(i + k))) {
            return 0;
        }
    }
    const unsigned char second = at(i + 1);
    if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) ||
        (lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second > 0x8F)) {
        return 0;  // overlong, a surrogate, or beyond U+10FFFF
    }
    return length;
}

/// The escape of an ASCII byte that JSON text cannot hold as it is: a control character,
/// quote or backslash.
const char* escapeOf(unsigned char c) {
    static constexpr const char* kControls[0x20] = {
        "\\u0000", "\\u0001", "\\u0002", "\\u0003", "\\u0004", "\\u0005", "\\u0006", "\\u0007",
        "\\b",     "\\t",     "\\n",     "\\u000b", "\\f",     "\\r",     "\\u000e", "\\u000f",
        "\\u0010", "\\u0011", "\\u0012", "\\u0013", "\\u0014", "\\u0015", "\\u0016", "\\u0017",
        "\\u0018", "\\u0019", "\\u001a", "\\u001b", "\\u001c", "\\u001d", "\\u001e", "\\u001f"};
    if (c < 0x20) {
        return kControls[c];
    }
    if (c == '"') {
        return "\\\"";
    }
    return "\\\\";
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
    string(name);
    out_ += ':';
    afterValue_ = false;
}

void JsonWriter::string(std::string_view utf8) {
    separate();
    out_ += '"';
    std::size_t plain = 0;  // start of the bytes not yet written, which need no escape
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (kPlainByte[c]) {
            ++i;
            continue;
        }
        // The report's Cyrillic letters are two-byte sequences: those first.
        if (c >= 0xC2 && c <= 0xDF && i + 1 < utf8.size() &&
            isContinuation(static_cast<unsigned char>(utf8[i + 1]))) {
            i += 2;
            continue;
        }
        if (c >= 0x80) {
            const std::size_t length = sequenceLength(utf8, i);
            if (length != 0) {
                i += length;
                continue;
            }
        }
        out_.append(utf8, plain, i - plain);
        out_ += c < 0x80 ? escapeOf(c) : "\xEF\xBF\xBD";  // U+FFFD for an ill-formed byte
        plain = ++i;
    }
    out_.append(utf8, plain);
    out_ += '"';
    afterValue_ = true;
}

void JsonWriter::number(float x) {
    separate();
    if (std::isfinite(x)) {
        char text[32];  // the longest, "-1.17549435e-38", has 15 characters
        out_.append(text, std::to_chars(text, text + sizeof text, x).ptr);
    } else {
        out_ += "null";  // JSON has no infinity and no NaN
    }
    afterValue_ = true;
}

void JsonWriter::number(int n) {
    separate();
    out_ += std::to_string(n);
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

}  // namespace hx::batch
