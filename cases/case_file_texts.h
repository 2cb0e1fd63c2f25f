#pragma once

#include <string_view>

#include "rules/margin_texts.h"

namespace hx::case_text {

// The messages about design case files, exactly as the user reads them (UTF-8); «…» encloses a
// field's or a file's name.

inline constexpr std::string_view kNotAnObject = "Ожидается объект JSON с исходными данными";
inline constexpr std::string_view kFieldOpen = "Поле «";
inline constexpr std::string_view kFieldClose = "»";
inline constexpr std::string_view kMissingField = "Нет поля «";
/// After the missing field's name when a later field is present: "Нет поля «RO», хотя
/// задано следующее по порядку ввода поле «DELTAP1»".
inline constexpr std::string_view kMissingBeforeLater =
    "», хотя задано следующее по порядку ввода поле «";
inline constexpr std::string_view kUnknownField = "Неизвестное поле «";
inline constexpr std::string_view kOnlyNonStandard =
    " задается только для нестандартного теплообменника (STANDARD = 0)";
/// OWN_EXCHANGER in a case of the user's own exchanger, whose sizes are rows of their own.
inline constexpr std::string_view kOnlyStandard =
    " задается только для стандартного теплообменника (STANDARD = 1), в котором хранит размеры "
    "своего; для нестандартного размеры — поля D1, DELTA1, D2, DELTA2, L";
inline constexpr std::string_view kMustBeSizes =
    " должно быть объектом с размерами своего теплообменника: D1, DELTA1, D2, DELTA2, L";
/// After an unknown key's name inside OWN_EXCHANGER: "Неизвестное поле «X» в «OWN_EXCHANGER»".
inline constexpr std::string_view kInField = "» в «";
inline constexpr std::string_view kMustBeNumber = " должно быть числом, получено: ";
inline constexpr std::string_view kMustBeText = " должно быть строкой, получено: ";
inline constexpr std::string_view kStandardValues =
    ": допустимы значения 1 (стандартный теплообменник) и 0 (нестандартный)";
inline constexpr std::string_view kMediumValues = ": допустимы значения 1 (жидкость) и 2 (газ)";
inline constexpr std::string_view kOutOfRange =
    " вне допустимого диапазона: значение должно быть больше ";
inline constexpr std::string_view kAndBelow = margin_text::kAndBelow;
/// Followed by a design margin's range and unit: "Поле «RF1» = 0.02 вне допустимого диапазона:
/// значение должно быть не меньше 0 и меньше 0.01 м2*К/Вт".
inline constexpr std::string_view kMarginOutOfRange =
    " вне допустимого диапазона: значение должно быть ";
inline constexpr std::string_view kAndNotZero = " и не равно 0";
inline constexpr std::string_view kEmptyRange =
    " (диапазон пуст: нижняя граница не меньше верхней)";
/// In front of what is wrong with a file: "Файл «/home/…/case.json»: Поле «T1k» = …".
inline constexpr std::string_view kFileOpen = "Файл «";
inline constexpr std::string_view kFileClose = "»: ";
/// REENTER that is not a list of the keys of rows: "Поле «REENTER» должно быть …".
inline constexpr std::string_view kMustBeKeyList =
    " должно быть списком названий полей исходных данных, например [\"MU1\", \"MU2\"]";
/// A key REENTER lists that names no row the file holds: "Поле «REENTER»: «G3» — …".
inline constexpr std::string_view kListedKeyOpen = ": «";
inline constexpr std::string_view kListedKeyNotHeld =
    "» — не поле исходных данных, заданное в этом файле";
/// A case to calculate whose REENTER lists rows: "Поле «REENTER»: значения MU1, MU2 …".
inline constexpr std::string_view kEnterAgainFirst = ": значения ";
inline constexpr std::string_view kEnterAgainWhy =
    " были приняты при других условиях (другой среде или других средних температурах) и "
    "должны быть введены заново. Проверьте их и уберите из списка REENTER";

// --- The key FLUID: the medium from the databank ---
inline constexpr std::string_view kFluidNotObject =
    "Поле «FLUID» должно быть объектом с названием среды \"id\" и ее параметрами, например "
    "{\"id\": \"iso_vg_46\"}; список сред: hxcooler-batch --fluids.";
inline constexpr std::string_view kFluidParameterNotNumber =
    "Параметр «{key}» среды FLUID должен быть числом.";
inline constexpr std::string_view kFluidAndProperty =
    "Заданы и среда из справочника (FLUID), и ее свойство {key}: свойства среды берутся из "
    "справочника. Уберите FLUID или свойства Cp1, Cp2, MU1, MU2, LAMBDA1, LAMBDA2, RO.";
inline constexpr std::string_view kFluidIsGas =
    "Среда FLUID - газ, а MEDIUM = 1 (жидкость). Задайте MEDIUM = 2.";
inline constexpr std::string_view kFluidIsLiquid =
    "Среда FLUID - жидкость, а MEDIUM = 2 (газ). Задайте MEDIUM = 1.";
/// A file that chooses a fluid but stops before the temperatures it is taken at.
inline constexpr std::string_view kFluidWithoutTemperatures =
    "Поле «FLUID» задано, а температуры T1n, T2n, T1k, T2k - нет: свойства среды берутся при "
    "средних температурах. Задайте температуры или уберите FLUID.";

// --- Rating and diagnosis cases (TASK) ---
inline constexpr std::string_view kTaskValues =
    "Поле «TASK»: допустимы значения \"rating\" (поверочный расчет существующего "
    "теплообменника) и \"diagnosis\" (его фактическое загрязнение); без поля - проектный расчет.";
inline constexpr std::string_view kTaskNotDesign =
    "Поле «TASK»: в файле поверочный расчет существующего теплообменника, а не проектный "
    "расчет. Откройте его в окне поверочного расчета.";
inline constexpr std::string_view kMustBeWhole =
    "Поле «{key}» должно быть целым числом, получено: {value}";
inline constexpr std::string_view kPairAndTubes =
    "Заданы и пара труб из каталога (PAIR), и размер труб {key}: оставьте одно из двух.";
inline constexpr std::string_view kPropertyNotPositive =
    "Свойство среды {key} = {value}: должно быть больше 0.";
inline constexpr std::string_view kRatingGivesT2k =
    "Поверочный расчет находит конечную температуру воды T2k сам: уберите это поле (T1k в нем - "
    "требуемая конечная температура среды).";

}  // namespace hx::case_text
