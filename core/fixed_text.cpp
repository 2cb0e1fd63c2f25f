#include "core/fixed_text.h"

namespace hx {
namespace {

/// True for a byte that starts a UTF-8 character (not a continuation byte 10xxxxxx).
bool startsCharacter(char c) {
    return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U;
}

}  // namespace

std::size_t characterCount(std::string_view utf8) {
    std::size_t n = 0;
    for (char c : utf8) {
        n += startsCharacter(c) ? 1 : 0;
    }
    return n;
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
