#pragma once

#include <string>

#include "tables/export_table.h"

namespace hx {

/// The table as an Excel workbook (.xlsx, Office Open XML), the form for people: one sheet
/// named after the table; the heading row in bold, frozen above the rows and with a filter;
/// every number a number cell (so that a spreadsheet in any language calculates and sorts with
/// it), every other cell a text; each column wide enough for its longest text. Returns the
/// file's bytes. Throws std::runtime_error, with a Russian message, when the workbook cannot be
/// made.
std::string tableXlsx(const ExportTable& table);

}  // namespace hx
