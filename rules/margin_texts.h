#pragma once

#include <string_view>

#include "report/report_texts.h"

namespace hx::margin_text {

// The texts of the design margins, exactly as the user reads them (UTF-8, blanks included).

inline constexpr std::string_view kFoulingMediumName = "Загрязнение со стороны охлаждаемой среды";
inline constexpr std::string_view kFoulingWaterName = "Загрязнение со стороны воды";
inline constexpr std::string_view kWallConductivityName =
    "Теплопроводность стенки внутренней трубы";
inline constexpr std::string_view kUnitFouling = report_text::kUnitFoulingResistance;
inline constexpr std::string_view kUnitConductivity = report_text::kUnitConductivity;
/// The range in words: "не меньше 0 и меньше 0.01", "больше 5 и меньше 450".
inline constexpr std::string_view kNotBelow = "не меньше ";
inline constexpr std::string_view kAbove = "больше ";
inline constexpr std::string_view kAndBelow = " и меньше ";
/// Between a margin's key and its range when a typed value is refused.
inline constexpr std::string_view kMustBe = ": значение должно быть ";
/// Between a margin's key and its value in the summary: "RF1 = 0.000176 м2*К/Вт".
inline constexpr std::string_view kEquals = " = ";
inline constexpr std::string_view kLineEnd = "\r\n";
/// Around a typical value after its name: "Медь (385)".
inline constexpr std::string_view kValueOpen = " (";
inline constexpr std::string_view kValueClose = ")";

}  // namespace hx::margin_text
