#pragma once

#include <optional>
#include <string>
#include <vector>

namespace hx {

// A table as it leaves the program: for a spreadsheet (a workbook), for a script (CSV) or for
// the clipboard (tab-separated text). Every table of the program that can be saved goes through
// this one form, so that each gets the same three exports.

/// One cell: its text as the window shows it, and, for a quantity or a count, its value as a
/// number for a spreadsheet to calculate with. An empty cell has neither.
struct ExportCell {
    std::string text;
    std::optional<double> number;
};

/// A single-precision quantity as a spreadsheet's number: the double of the single's shortest
/// decimal, so that 0.7208087f arrives as 0.7208087 and 20.0f as 20, not as 0.72080868482589722
/// and 20.000001907 (the single's own binary value written out to a double's digits).
double spreadsheetNumber(float x);

/// A cell of a quantity: `text` as the window shows it and the quantity as spreadsheetNumber.
ExportCell quantityCell(std::string text, float x);

/// A table with a heading row. Each heading names its column with the unit ("W1, м/с").
struct ExportTable {
    std::string name;  ///< the sheet's name in a workbook (at most 31 characters)
    std::vector<std::string> headings;
    std::vector<std::vector<ExportCell>> rows;  ///< each as many cells as headings
};

/// The table as CSV (RFC 4180) for scripts and for any spreadsheet that imports it: a UTF-8
/// byte-order mark (which makes spreadsheets read the text as UTF-8), the heading row, then one
/// line per row; fields separated by "," and quoted where they hold a comma, a quote or a line
/// end; CRLF line ends; the cells' texts, with "." as the decimal point whatever the locale.
std::string tableCsv(const ExportTable& table);

/// The table as tab-separated text, the form spreadsheets paste: the heading row, then one line
/// per row, LF line ends, no byte-order mark. A tab or line end inside a text becomes a blank.
std::string tableTsv(const ExportTable& table);

}  // namespace hx
