#pragma once

#include <array>
#include <string_view>

#include "report/report_texts.h"
#include "rules/input_quantities.h"
#include "rules/margin_texts.h"

namespace hx::quantity_text {

// The texts of every input quantity, exactly as the user reads them (UTF-8, blanks included),
// in the order of Quantity.

inline constexpr std::string_view kUnitFlow = report_text::kUnitKgPerS;
inline constexpr std::string_view kUnitTemperature = report_text::kUnitCelsiusFull;
inline constexpr std::string_view kUnitHeatCapacity = report_text::kUnitHeatCapacity;
inline constexpr std::string_view kUnitViscosity = " сП(мПа*с)";
inline constexpr std::string_view kUnitConductivity = report_text::kUnitConductivity;
inline constexpr std::string_view kUnitDensity = report_text::kUnitDensity;
inline constexpr std::string_view kUnitPressure = report_text::kUnitAt;
inline constexpr std::string_view kUnitMillimetre = report_text::kUnitMillimetre;
inline constexpr std::string_view kUnitMetre = report_text::kMetre;
inline constexpr std::string_view kUnitPieces = " шт";

inline constexpr std::string_view kHeatCapacityAt =
    " Теплоемкость охлаждаемой среды ПРИ ТЕМПЕРАТУРЕ ";
inline constexpr std::string_view kViscosityAt = " Вязкость охлаждаемой среды ПРИ ТЕМПЕРАТУРЕ ";
inline constexpr std::string_view kConductivityAt =
    " Теплопроводность охлаждаемой среды ПРИ ТЕМПЕРАТУРЕ ";
inline constexpr std::string_view kDensityAt = " Плотность охлаждаемой среды ПРИ ТЕМПЕРАТУРЕ ";

inline constexpr std::array<QuantityText, kQuantityCount> kQuantities{{
    {"G1", "G1", " Массовый расход охлаждаемой смеси", kUnitFlow, "расход охлаждаемой среды"},
    {"T1n", "T1н", " НАЧАЛЬНУЮ температуру охлаждаемой среды", kUnitTemperature,
     "начальная температура среды"},
    {"T2n", "T2н", " НАЧАЛЬНУЮ температуру ВОДЫ", kUnitTemperature, "начальная температура воды"},
    {"T1k", "T1к", " КОНЕЧНУЮ температуру охлаждаемой среды", kUnitTemperature,
     "конечная температура среды"},
    {"T2k", "T2к", " КОНЕЧНУЮ температуру ВОДЫ", kUnitTemperature, "конечная температура воды"},
    {"Cp1", "Cp1", kHeatCapacityAt, kUnitHeatCapacity, ""},
    {"Cp2", "Cp2", kHeatCapacityAt, kUnitHeatCapacity, ""},
    {"MU1", "MU1", kViscosityAt, kUnitViscosity, ""},
    {"MU2", "MU2", kViscosityAt, kUnitViscosity, ""},
    {"LAMBDA1", "LAMBDA1", kConductivityAt, kUnitConductivity, ""},
    {"LAMBDA2", "LAMBDA2", kConductivityAt, kUnitConductivity, ""},
    {"RO", "RO", kDensityAt, kUnitDensity, ""},
    {"DELTAP1", "DELTAP1",
     " Максимально-возможное гидравлическое сопротивление теплообменника для охлаждаемой среды",
     kUnitPressure, "допустимое сопротивление для среды"},
    {"DELTAP2", "DELTAP2",
     " Максимально-возможное гидравлическое сопротивление теплообменника для ВОДЫ", kUnitPressure,
     "допустимое сопротивление для воды"},
    {"D1", "D1", " НАРУЖНЫЙ ДИАМЕТР ВНУТРЕННЕЙ ТРУБЫ", kUnitMillimetre, ""},
    {"DELTA1", "DELTA1", " ТОЛЩИНУ СТЕНКИ ВНУТРЕННЕЙ ТРУБЫ", kUnitMillimetre, ""},
    {"D2", "D2", " НАРУЖНЫЙ ДИАМЕТР ВНЕШНЕЙ ТРУБЫ", kUnitMillimetre, ""},
    {"DELTA2", "DELTA2", " ТОЛЩИНУ СТЕНКИ ВНЕШНЕЙ ТРУБЫ", kUnitMillimetre, ""},
    {"L", "L", " ДЛИНУ СЕКЦИИ", kUnitMetre, "длина секции"},
    {"RF1", "RF1", margin_text::kFoulingMediumName, margin_text::kUnitFouling,
     "загрязнение со стороны среды"},
    {"RF2", "RF2", margin_text::kFoulingWaterName, margin_text::kUnitFouling,
     "загрязнение со стороны воды"},
    {"LAMBDA_WALL", "LAMBDA_WALL", margin_text::kWallConductivityName,
     margin_text::kUnitConductivity, "теплопроводность стенки трубы"},
    {"PAIR", "PAIR", "НОМЕР ПАРЫ ТРУБ ПО КАТАЛОГУ", "", ""},
    {"N", "N", "ЧИСЛО СЕКЦИЙ, соединенных последовательно", kUnitPieces, "число секций"},
    {"G2", "G2", "Массовый расход ВОДЫ", kUnitFlow, "расход воды"},
}};

}  // namespace hx::quantity_text
