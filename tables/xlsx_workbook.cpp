#include "tables/xlsx_workbook.h"

#include <unistd.h>
#include <xlsxwriter.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string_view>

#include "core/fixed_text.h"

namespace hx {
namespace {

constexpr std::string_view kCannotMake = "не удалось составить книгу .xlsx: ";

/// Column widths are in Excel's unit, the width of a digit of the sheet's font. Cyrillic
/// letters and the bold headings run wider than digits: a text of n characters gets 1.2·n of
/// them, plus a margin of 2 on the two sides; no column wider than a screen's half.
constexpr double kWidthPerCharacter = 1.2;
constexpr double kWidthMargin = 2;
constexpr double kMaxWidth = 100;

/// The number as a spreadsheet shows it in its General format: the shortest text that reads
/// back to the same double.
std::size_t numberLength(double x) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, x);
    return static_cast<std::size_t>(result.ptr - buffer);
}

double columnWidth(const ExportTable& table, std::size_t column) {
    std::size_t longest = characterCount(table.headings[column]);
    for (const std::vector<ExportCell>& row : table.rows) {
        const ExportCell& cell = row.at(column);
        longest =
            std::max(longest, cell.number ? numberLength(*cell.number) : characterCount(cell.text));
    }
    return std::min(kMaxWidth,
                    std::ceil(kWidthPerCharacter * static_cast<double>(longest)) + kWidthMargin);
}

/// A new, empty file of this process's own in the temporary folder, removed when it goes.
class TemporaryFile {
  public:
    TemporaryFile() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "hxcooler-XXXXXX.xlsx").string();
        const int fd = ::mkstemps(pattern.data(), 5);
        if (fd < 0) {
            throw std::runtime_error(std::string(kCannotMake) + pattern);
        }
        ::close(fd);
        path_ = pattern;
    }
    ~TemporaryFile() {
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

void check(lxw_error error) {
    if (error != LXW_NO_ERROR) {
        throw std::runtime_error(std::string(kCannotMake) + lxw_strerror(error));
    }
}

/// Writes the sheet into `workbook`, which the caller closes.
void writeSheet(lxw_workbook* workbook, const ExportTable& table) {
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, table.name.c_str());
    if (sheet == nullptr) {
        throw std::runtime_error(std::string(kCannotMake) + table.name);
    }
    lxw_format* heading = workbook_add_format(workbook);
    format_set_bold(heading);
    const auto columns = static_cast<lxw_col_t>(table.headings.size());
    for (lxw_col_t c = 0; c < columns; ++c) {
        check(worksheet_write_string(sheet, 0, c, table.headings[c].c_str(), heading));
        check(worksheet_set_column(sheet, c, c, columnWidth(table, c), nullptr));
    }
    lxw_row_t r = 1;
    for (const std::vector<ExportCell>& row : table.rows) {
        for (lxw_col_t c = 0; c < columns; ++c) {
            const ExportCell& cell = row.at(c);
            if (cell.number) {
                check(worksheet_write_number(sheet, r, c, *cell.number, nullptr));
            } else if (!cell.text.empty()) {
                check(worksheet_write_string(sheet, r, c, cell.text.c_str(), nullptr));
            }
        }
        ++r;
    }
    worksheet_freeze_panes(sheet, 1, 0);
    if (columns > 0) {
        check(worksheet_autofilter(sheet, 0, 0, r - 1, columns - 1));
    }
}

}  // namespace

std::string tableXlsx(const ExportTable& table) {
    // The library writes a workbook to a named file only: it goes to a temporary one, and its
    // bytes come back, so that the caller saves them as it saves any file.
    const TemporaryFile file;
    lxw_workbook* workbook = workbook_new(file.path().c_str());
    if (workbook == nullptr) {
        throw std::runtime_error(std::string(kCannotMake) + file.path().string());
    }
    try {
        writeSheet(workbook, table);
    } catch (...) {
        workbook_close(workbook);
        throw;
    }
    check(workbook_close(workbook));
    std::ifstream in(file.path(), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad() || bytes.empty()) {
        throw std::runtime_error(std::string(kCannotMake) + file.path().string());
    }
    return bytes;
}

}  // namespace hx
