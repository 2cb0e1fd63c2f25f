#include "cases/json_text.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <new>
#include <set>
#include <vector>

#include "cases/case_file.h"
#include "cases/reading_texts.h"
#include "core/fixed_text.h"
#include "core/plain_text.h"

namespace hx {
namespace {

using json = nlohmann::json;

/// "строка 3, столбец 12" of the byte at `offset`: lines and columns counted from 1, the column
/// in characters, the lines from `firstLine`, the line of the file the text begins on. Told once,
/// for the place where a reading stopped.
std::string placeOf(std::string_view text, std::size_t offset, std::size_t firstLine) {
    offset = std::min(offset, text.size());
    const std::string_view before = text.substr(0, offset);
    const std::size_t lineStart =
        before.rfind('\n') == std::string_view::npos ? 0 : before.rfind('\n') + 1;
    const std::size_t line =
        firstLine + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
    const std::size_t column = characterCount(before.substr(lineStart)) + 1;
    return std::string(reading_text::kLine) + std::to_string(line) +
           std::string(reading_text::kColumn) + std::to_string(column);
}

/// `text` without its first `n` characters.
std::string_view withoutCharacters(std::string_view text, std::size_t n) {
    std::size_t at = 0;
    for (std::size_t seen = 0; at < text.size(); ++at) {
        if ((static_cast<unsigned char>(text[at]) & 0xC0U) != 0x80U && seen++ == n) {
            break;
        }
    }
    return text.substr(at);
}

/// The line around the byte at `offset`, as a message quotes it: from a few dozen characters
/// before that place on, so that the place stays in sight.
std::string excerptAt(std::string_view text, std::size_t offset) {
    constexpr std::size_t kBefore = kMaxQuotedCharacters - 10;
    offset = std::min(offset, text.size());
    const std::size_t newLine = offset == 0 ? std::string_view::npos : text.rfind('\n', offset - 1);
    const std::size_t lineStart = newLine == std::string_view::npos ? 0 : newLine + 1;
    const std::size_t lineEnd = std::min(text.find('\n', offset), text.size());
    const std::string_view line = text.substr(lineStart, lineEnd - lineStart);
    const std::size_t before = characterCount(line.substr(0, offset - lineStart));
    if (before <= kBefore) {
        return quotedText(line);
    }
    return "…" + quotedText(withoutCharacters(line, before - kBefore));
}

[[noreturn]] void refuse(const std::string& message) {
    throw InputError("", message);
}

/// How far the parser has read, and the line of the file it has reached: kept as it reads, so
/// that telling the line of each key costs nothing however long the text.
struct ReadSoFar {
    const char* upTo;
    std::size_t line;
};

/// A pointer into the text that reports, through a place the parser does not see, how far the
/// parser has read: the SAX events carry no position of their own.
class TrackedPointer {
  public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    TrackedPointer(const char* p, ReadSoFar* read) : p_(p), read_(read) {}
    reference operator*() const { return *p_; }
    TrackedPointer& operator++() {
        read_->line += *p_ == '\n' ? 1 : 0;
        ++p_;
        read_->upTo = p_;
        return *this;
    }
    TrackedPointer operator++(int) {
        TrackedPointer before = *this;
        ++*this;
        return before;
    }
    bool operator==(const TrackedPointer& other) const { return p_ == other.p_; }
    bool operator!=(const TrackedPointer& other) const { return p_ != other.p_; }

  private:
    const char* p_;
    ReadSoFar* read_;
};

/// Builds the value as nlohmann's own builder does, and refuses, before it builds anything
/// deeper, a nesting beyond kMaxCaseNesting, and a key given twice in one object.
class LimitedBuilder {
  public:
    LimitedBuilder(json& result, std::string_view text, std::size_t firstLine)
        : builder_(result, true),
          text_(text),
          firstLine_(firstLine),
          read_{text.data(), firstLine} {}

    ReadSoFar* read() { return &read_; }

    bool null() { return builder_.null(); }
    bool boolean(bool value) { return builder_.boolean(value); }
    bool number_integer(json::number_integer_t value) { return builder_.number_integer(value); }
    bool number_unsigned(json::number_unsigned_t value) { return builder_.number_unsigned(value); }
    bool number_float(json::number_float_t value, const json::string_t& text) {
        return builder_.number_float(value, text);
    }
    bool string(json::string_t& value) { return builder_.string(value); }
    bool binary(json::binary_t& value) { return builder_.binary(value); }

    bool start_object(std::size_t size) {
        enter();
        keys_.emplace_back();
        return builder_.start_object(size);
    }
    bool key(json::string_t& key) {
        // Just read: the key's closing quote.
        const std::size_t line = read_.line;
        auto& seen = keys_.back();
        if (const auto earlier = seen.find(Key{key, 0}); earlier != seen.end()) {
            std::string message = std::string(reading_text::kFieldOpen) + quotedText(key) +
                                  std::string(reading_text::kGivenTwice);
            message += earlier->line == line
                           ? std::string(reading_text::kTwiceInLine) + std::to_string(line)
                           : std::string(reading_text::kInLine) + std::to_string(earlier->line) +
                                 std::string(reading_text::kAndInLine) + std::to_string(line);
            throw InputError(key, message);
        }
        seen.insert(Key{key, line});
        return builder_.key(key);
    }
    bool end_object() {
        keys_.pop_back();
        --depth_;
        return builder_.end_object();
    }
    bool start_array(std::size_t size) {
        enter();
        return builder_.start_array(size);
    }
    bool end_array() {
        --depth_;
        return builder_.end_array();
    }

    bool parse_error(std::size_t position, const std::string& /*lastToken*/,
                     const nlohmann::detail::exception& error) {
        // `position` counts the bytes read, the one that did not fit last.
        const std::size_t at = position == 0 ? 0 : position - 1;
        if (error.id == 406) {  // a number beyond the double range ("1e999")
            refuse(std::string(reading_text::kNumberBeyondDouble) + " (" +
                   placeOf(text_, at, firstLine_) + ")");
        }
        refuse(std::string(reading_text::kMalformedJson) + placeOf(text_, at, firstLine_) +
               std::string(reading_text::kNear) + excerptAt(text_, at) +
               std::string(reading_text::kQuoteClose));
    }

  private:
    struct Key {
        std::string name;
        std::size_t line;
        bool operator<(const Key& other) const { return name < other.name; }
    };

    std::size_t offset() const { return static_cast<std::size_t>(read_.upTo - text_.data()); }

    void enter() {
        if (++depth_ > kMaxCaseNesting) {
            // Just read: the bracket that goes one level too deep.
            refuse(std::string(reading_text::kTooDeep) + placeOf(text_, offset() - 1, firstLine_) +
                   std::string(reading_text::kTooDeepEnd));
        }
    }

    nlohmann::detail::json_sax_dom_parser<json> builder_;
    std::string_view text_;
    std::size_t firstLine_;
    ReadSoFar read_;
    int depth_ = 0;
    std::vector<std::set<Key>> keys_;  ///< of each object open, the keys so far
};

}  // namespace

nlohmann::json parseJsonText(std::string_view text, std::size_t firstLine) {
    // The limit is on the text as it is stored, its byte-order mark included: the size of the
    // file that holds it.
    if (text.size() > kMaxCaseTextBytes) {
        refuse(std::string(reading_text::kTextTooLong) + std::to_string(text.size()) +
               std::string(reading_text::kTextTooLongEnd));
    }
    text = withoutByteOrderMark(text);
    if (const std::size_t valid = validUtf8Length(text); valid < text.size()) {
        static constexpr char kHex[] = "0123456789ABCDEF";
        const auto byte = static_cast<unsigned char>(text[valid]);
        refuse(std::string(reading_text::kNotUtf8) + placeOf(text, valid, firstLine) +
               std::string(reading_text::kByte) + kHex[byte >> 4U] + kHex[byte & 0xFU] +
               std::string(reading_text::kNotUtf8End));
    }
    try {
        json result;
        LimitedBuilder builder(result, text, firstLine);
        const TrackedPointer begin(text.data(), builder.read());
        const TrackedPointer end(text.data() + text.size(), builder.read());
        json::sax_parse(begin, end, &builder);
        return result;
    } catch (const InputError&) {
        throw;
    } catch (const std::bad_alloc&) {
        refuse(std::string(reading_text::kOutOfMemory));
    } catch (const std::exception&) {
        // Whatever else the library may throw is a text it could not read.
        refuse(std::string(reading_text::kMalformedJson) + placeOf(text, text.size(), firstLine));
    }
}

std::string quotedValue(const nlohmann::json& value) {
    return quotedText(value.dump(-1, ' ', false, json::error_handler_t::replace));
}

std::string quotedText(std::string_view text) {
    return cutText(blankControls(text), kMaxQuotedCharacters);
}

}  // namespace hx
