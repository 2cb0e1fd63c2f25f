#pragma once

#include <string_view>

namespace hx::session_text {

// What the input window says about rows to enter again, exactly as the user reads it (UTF-8,
// blanks included).

/// Properties given at earlier mean temperatures: "Средние температуры изменились: TM1 = 65,
/// TM2 = 27.5 гр.Цельс. Свойства охлаждаемой среды введены при прежних температурах: Cp1, MU1
/// — щелкните их строки и введите заново."
inline constexpr std::string_view kNewMeanTemperatures = "Средние температуры изменились: TM1 = ";
inline constexpr std::string_view kNewMeanWaterTemperature = ", TM2 = ";
inline constexpr std::string_view kPropertiesAtOldTemperatures =
    " гр.Цельс. Свойства охлаждаемой среды введены при прежних температурах: ";
/// Values outside the ranges their rows have now: "Вне нынешних допустимых диапазонов: MU1 =
/// 1.1 (Допустимо: больше 0 и меньше .2) — щелкните их строки и введите заново."
inline constexpr std::string_view kOutOfRange = "Вне нынешних допустимых диапазонов: ";
inline constexpr std::string_view kValueEquals = " =";
inline constexpr std::string_view kRangeOpen = " (";
inline constexpr std::string_view kRangeClose = ")";
/// Rows a design case file lists to enter again, for no reason the program can tell now.
inline constexpr std::string_view kListedInFile = "Отмечены в файле для повторного ввода: ";
inline constexpr std::string_view kBetweenRows = ", ";
inline constexpr std::string_view kBetweenValues = "; ";
inline constexpr std::string_view kEnterThemAgain = " — щелкните их строки и введите заново.";
/// РАСЧЕТ while rows are marked: "Расчет невозможен, пока не введены заново: MU1, MU2." and
/// the notice below it.
inline constexpr std::string_view kCalculationRefused =
    "Расчет невозможен, пока не введены заново: ";
inline constexpr std::string_view kRefusalEnd = ".";
inline constexpr std::string_view kLineEnd = "\n";

}  // namespace hx::session_text
