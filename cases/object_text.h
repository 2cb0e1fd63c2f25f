#pragma once

#include <string>
#include <string_view>

namespace hx {

/// The text of a case file's object, built member by member in the order they are given: two
/// blanks before each key, one member to a line, a final line end.
class ObjectText {
  public:
    /// Adds `"key": value`, the value already JSON text.
    void member(std::string_view key, std::string_view value) {
        text_ += text_.empty() ? "{\n  \"" : ",\n  \"";
        text_ += key;
        text_ += "\": ";
        text_ += value;
    }

    /// The object, closed.
    std::string text() const { return (text_.empty() ? std::string("{") : text_) + "\n}\n"; }

  private:
    std::string text_;
};

/// A text as a case file writes it (the user's name, an item's tag): a JSON string without the
/// trailing blanks (or the zero characters of a case never started) that pad the user's name to
/// its 30 characters; bytes that are not UTF-8 become U+FFFD.
std::string jsonStringText(const std::string& text);

}  // namespace hx
