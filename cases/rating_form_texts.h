#pragma once

#include <string_view>

// The texts of the rating's input form that the design's rows do not already have.

namespace hx::rating_form_text {

inline constexpr std::string_view kRequiredT1k =
    "ТРЕБУЕМАЯ конечная температура охлаждаемой среды (если задана: запас поверхности)";
inline constexpr std::string_view kMeasuredT1k =
    "ИЗМЕРЕННАЯ конечная температура охлаждаемой среды";
inline constexpr std::string_view kMeasuredT2k =
    "ИЗМЕРЕННАЯ конечная температура воды (можно не задавать, если задан расход воды)";
inline constexpr std::string_view kPairRange = "Допустимо: целое число от 1 до 17";
inline constexpr std::string_view kSectionsRange = "Допустимо: целое число от 1 до 1000";
inline constexpr std::string_view kWaterFlowRange = "Допустимо: больше 0 и не больше 100";
inline constexpr std::string_view kNotANumber = "Не число. ";
inline constexpr std::string_view kOptional = " (можно не задавать)";
inline constexpr std::string_view kNotGiven = "Не задано.";
/// A row's refusal: its key, then what is admissible: "G1: Допустимо: больше .01 и меньше 100".
inline constexpr std::string_view kRowRefusal = "{key} = {value}: {check}";
}  // namespace hx::rating_form_text
