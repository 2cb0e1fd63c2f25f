#include "tables/export_table.h"

#include <charconv>
#include <string_view>
#include <utility>

#include "core/plain_text.h"

namespace hx {
namespace {

/// The heading row and the rows, each text passed through `field`.
template <typename Field>
std::string joined(const ExportTable& table, char separator, std::string_view lineEnd,
                   Field field) {
    std::string text;
    const auto line = [&](const auto& cells, auto textOf) {
        bool first = true;
        for (const auto& cell : cells) {
            if (!first) {
                text += separator;
            }
            first = false;
            text += field(textOf(cell));
        }
        text += lineEnd;
    };
    line(table.headings, [](const std::string& heading) -> std::string_view { return heading; });
    for (const std::vector<ExportCell>& row : table.rows) {
        line(row, [](const ExportCell& cell) -> std::string_view { return cell.text; });
    }
    return text;
}

std::string csvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        return std::string(text);
    }
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') {
            quoted += '"';
        }
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

std::string tsvField(std::string_view text) {
    std::string field(text);
    for (char& c : field) {
        if (c == '\t' || c == '\r' || c == '\n') {
            c = ' ';
        }
    }
    return field;
}

}  // namespace

double spreadsheetNumber(float x) {
    char buffer[32];  // the longest, "-1.17549435e-38", has 15 characters
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, x);
    double value = 0;
    std::from_chars(buffer, written.ptr, value);
    return value;
}

ExportCell quantityCell(std::string text, float x) {
    return {std::move(text), spreadsheetNumber(x)};
}

std::string tableCsv(const ExportTable& table) {
    return std::string(kUtf8ByteOrderMark) + joined(table, ',', "\r\n", csvField);
}

std::string tableTsv(const ExportTable& table) {
    return joined(table, '\t', "\n", tsvField);
}

}  // namespace hx
