#pragma once

#include <string>
#include <string_view>

namespace hx::batch {

/// Writes compact JSON text (RFC 8259) by appending to a string: objects, arrays, keys and
/// values in the order they are called. The writer places the commas and colons; the caller
/// keeps the nesting right (every begin has its end, a key before each value in an object).
///
/// Texts are escaped by nlohmann/json; a byte that is not well-formed UTF-8 becomes U+FFFD, so
/// the output is always valid JSON. Singles are written as the shortest text that reads back to
/// the same single (std::to_chars), an infinity or NaN as null.
class JsonWriter {
  public:
    explicit JsonWriter(std::string& out) : out_(out) {}

    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    /// The key of the next member of an object.
    void key(std::string_view name);

    void string(std::string_view utf8);
    void number(float x);
    void number(int n);
    void boolean(bool b);
    void null();

    /// A whole member: key and value.
    void field(std::string_view name, std::string_view utf8) {
        key(name);
        string(utf8);
    }
    void field(std::string_view name, const char* utf8) { field(name, std::string_view(utf8)); }
    void field(std::string_view name, float x) {
        key(name);
        number(x);
    }
    void field(std::string_view name, int n) {
        key(name);
        number(n);
    }
    void field(std::string_view name, bool b) {
        key(name);
        boolean(b);
    }

  private:
    /// A comma if a value or a whole member came before at this level.
    void separate();

    std::string& out_;
    bool afterValue_ = false;
};

}  // namespace hx::batch
