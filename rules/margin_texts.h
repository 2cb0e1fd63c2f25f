#pragma once

#include <string_view>

namespace hx::margin_text {

// The texts of the design margins, exactly as the user reads them (UTF-8, blanks included).

inline constexpr std::string_view kFoulingMediumName = "Загрязнение со стороны охлаждаемой среды";
inline constexpr std::string_view kFoulingWaterName = "Загрязнение со стороны воды";
inline constexpr std::string_view kWallConductivityName =
    "Теплопроводность стенки внутренней трубы";
inline constexpr std::string_view kUnitFouling = " м2*К/Вт";
inline constexpr std::string_view kUnitConductivity = " Вт/(м*К)";
/// The range in words: "не меньше 0 и меньше 0.01", "больше 5 и меньше 450".
inline constexpr std::string_view kNotBelow = "не меньше ";
inline constexpr std::string_view kAbove = "больше ";
inline constexpr std::string_view kAndBelow = " и меньше ";

}  // namespace hx::margin_text
