#include "batch/json_writer.h"

#include <charconv>
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

namespace hx::batch {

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
    out_ += nlohmann::json(utf8).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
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
