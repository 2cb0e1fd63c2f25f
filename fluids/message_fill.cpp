/*
 * Formats numbers and fills named placeholders for message texts. numberForMessage turns a value
 * into a short, locale-free string. fillText scans its pattern once, left to right, and copies the
 * text while swapping each {name} for its value.
 */
#include "fluids/message_fill.h"

#include <array>
#include <charconv>

namespace hx::fluids {

std::string numberForMessage(double value) {
    std::array<char, 32> buffer;
    // Four significant figures in the general format, without the exponent for the magnitudes
    // a temperature, a pressure or a viscosity has.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::general, 4);
    // to_chars writes no terminator, so result.ptr marks the end of the text.
    std::string text(buffer.data(), result.ptr);
    // Negative zero prints as "-0"; it is shown as "0".
    return text == "-0" ? "0" : text;
}

std::string fillText(std::string_view pattern,
                     std::initializer_list<std::pair<std::string_view, std::string>> values) {
    std::string text;
    text.reserve(pattern.size() + 32);
    std::size_t pos = 0;
    while (pos < pattern.size()) {
        const std::size_t open = pattern.find('{', pos);
        const std::size_t close =
            open == std::string_view::npos ? open : pattern.find('}', open + 1);
        // A pattern with no further '{', or with a '{' that is never closed, ends the scan and the
        // rest is copied unchanged.
        if (close == std::string_view::npos) {
            text.append(pattern.substr(pos));
            break;
        }
        text.append(pattern.substr(pos, open - pos));
        const std::string_view name = pattern.substr(open + 1, close - open - 1);
        bool replaced = false;
        // If a name appears twice among the values, the first match wins.
        for (const auto& [key, value] : values) {
            if (key == name) {
                text.append(value);
                replaced = true;
                break;
            }
        }
        if (!replaced) {
            // A name with no value is copied back with its braces.
            text.append(pattern.substr(open, close - open + 1));
        }
        pos = close + 1;
    }
    return text;
}

}  // namespace hx::fluids
