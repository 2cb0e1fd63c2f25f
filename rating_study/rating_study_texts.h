#pragma once

#include <string_view>

// The texts of a study of a rating, in one place: why a study is refused, and the columns of its
// table. The parameters' own texts are those of the input quantities they are.

namespace hx::rating_study_text {

/// A study of an inlet temperature of a medium given by its values at the two inlets. {label}
/// is the parameter's label ("T1н").
inline constexpr std::string_view kOwnMediumInlet =
    "Исследование по {label} невозможно для собственной среды: ее свойства заданы при начальных "
    "температурах среды и воды, и при другой начальной температуре их пришлось бы "
    "экстраполировать. Выберите среду из справочника или исследуйте другой параметр.";

// --- The table ---
/// The sheet of a workbook that holds the table.
inline constexpr std::string_view kSheetName = "Поверочный расчет";
/// The surface to spare for the required outlet (negative: lacking).
inline constexpr std::string_view kColumnReserve = "RESERVE";
/// The verdict of a point rated without a warning; with warnings, their messages.
inline constexpr std::string_view kVerdictRated = "рассчитан";

}  // namespace hx::rating_study_text
