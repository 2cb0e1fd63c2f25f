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

/// The fixed texts of one input row. For rows 6..12 `prompt` is only the head of the prompt:
/// the property temperature follows it (see input_rows.h).
struct RowTexts {
    std::string_view label;
    std::string_view prompt;
    std::string_view unit;
};

inline constexpr std::string_view kUnitFlow = " кг/с";
inline constexpr std::string_view kUnitTemperature = report_text::kUnitCelsiusFull;
inline constexpr std::string_view kUnitHeatCapacity = report_text::kUnitHeatCapacity;
inline constexpr std::string_view kUnitViscosity = " сП(мПа*с)";
inline constexpr std::string_view kUnitConductivity = report_text::kUnitConductivity;
inline constexpr std::string_view kUnitDensity = report_text::kUnitDensity;
inline constexpr std::string_view kUnitPressure = " ат";
inline constexpr std::string_view kUnitMillimetre = " мм";
inline constexpr std::string_view kUnitMetre = " м";

inline constexpr std::string_view kHeatCapacityAt =
    " Теплоемкость охлаждаемой среды ПРИ ТЕМПЕРАТУРЕ ";
inline constexpr std::string_view kViscosityAt = " Вязкость охлаждаемой среды ПРИ ТЕМПЕРАТУРЕ ";
inline constexpr std::string_view kConductivityAt =
    " Теплопроводность охлаждаемой среды ПРИ ТЕМПЕРАТУРЕ ";
inline constexpr std::string_view kDensityAt = " Плотность охлаждаемой среды ПРИ ТЕМПЕРАТУРЕ ";

/// Texts of rows 1..19; index 0 is unused.
inline constexpr std::array<RowTexts, 20> kRows{{
    {"", "", ""},
    {"G1", " Массовый расход охлаждаемой смеси", kUnitFlow},
    {"T1н", " НАЧАЛЬНУЮ температуру охлаждаемой среды", kUnitTemperature},
    {"T2н", " НАЧАЛЬНУЮ температуру ВОДЫ", kUnitTemperature},
    {"T1к", " КОНЕЧНУЮ температуру охлаждаемой среды", kUnitTemperature},
    {"T2к", " КОНЕЧНУЮ температуру ВОДЫ", kUnitTemperature},
    {"Cp1", kHeatCapacityAt, kUnitHeatCapacity},
    {"Cp2", kHeatCapacityAt, kUnitHeatCapacity},
    {"MU1", kViscosityAt, kUnitViscosity},
    {"MU2", kViscosityAt, kUnitViscosity},
    {"LAMBDA1", kConductivityAt, kUnitConductivity},
    {"LAMBDA2", kConductivityAt, kUnitConductivity},
    {"RO", kDensityAt, kUnitDensity},
    {"DELTAP1",
     " Максимально-возможное гидравлическое сопротивление теплообменника для охлаждаемой среды",
     kUnitPressure},
    {"DELTAP2", " Максимально-возможное гидравлическое сопротивление теплообменника для ВОДЫ",
     kUnitPressure},
    {"D1", " НАРУЖНЫЙ ДИАМЕТР ВНУТРЕННЕЙ ТРУБЫ", kUnitMillimetre},
    {"DELTA1", " ТОЛЩИНУ СТЕНКИ ВНУТРЕННЕЙ ТРУБЫ", kUnitMillimetre},
    {"D2", " НАРУЖНЫЙ ДИАМЕТР ВНЕШНЕЙ ТРУБЫ", kUnitMillimetre},
    {"DELTA2", " ТОЛЩИНУ СТЕНКИ ВНЕШНЕЙ ТРУБЫ", kUnitMillimetre},
    {"L", " ДЛИНУ СЕКЦИИ", kUnitMetre},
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
