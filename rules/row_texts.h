#pragma once

#include <array>
#include <string_view>

#include "report/report_texts.h"

namespace hx::row_text {

// The texts of the 19 input rows and of their list entries, exactly as the user reads them
// (UTF-8, blanks included).

/// The open range of a row's value, each bound as NumberText writes it (with its own leading
/// blank), "больше 20 и меньше 120"; the prompt puts "Допустимо: " before it.
inline constexpr std::string_view kAdmissible = "Допустимо: ";
inline constexpr std::string_view kRangeLead = "больше";
inline constexpr std::string_view kRangeAnd = " и меньше";

/// The ranges that take a bound from other rows, as formulas of those rows, for as long as
/// they have no value: rows 4, 5, 17 and 18 (index 0 unused, "" for a range of fixed bounds).
inline constexpr std::array<std::string_view, 20> kRangeFormulas{{
    "",
    "",
    "",
    "",
    "больше T2н и меньше T1н",  // T1к
    "больше T2н и меньше 100",  // T2к
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "больше D1 + 6 и меньше 500",       // D2
    "больше 1 и меньше (D2 - D1) / 2",  // DELTA2
    "",
}};

// --- List entries ---

/// Pieces of a list entry: " " number ". " label " = " value "  " unit, and for the two
/// pressure-drop rows "  (" head " м)".
inline constexpr std::string_view kEntryLead = " ";
inline constexpr std::string_view kEntryNumberEnd = ". ";
inline constexpr std::string_view kEntryEquals = " = ";
inline constexpr std::string_view kEntryBeforeUnit = "  ";
inline constexpr std::string_view kHeadOpen = "  (";
inline constexpr std::string_view kHeadClose = " м)";

}  // namespace hx::row_text
