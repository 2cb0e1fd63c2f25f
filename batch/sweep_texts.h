#pragma once

#include <string_view>

// The texts of the batch tool's sweeps (--sweep PARAM=FROM:TO:N), in one place.

namespace hx::sweep_text {

// --- Command line ---
/// The sweep's line of the help: every parameter's key (sweepParameterKeyList) stands in the
/// brackets, alone (the completion of the shell reads them there), those of a rating case
/// (ratingParameterKeyList) after kSweepOptionRating.
inline constexpr std::string_view kSweepOption =
    "исследовать случай из ФАЙЛА при N значениях одного параметра от ОТ до ДО включительно (";
inline constexpr std::string_view kSweepOptionRating = "); в поверочном расчете - ";
inline constexpr std::string_view kSweepOptionEnd = "; по результату JSON на точку";
inline constexpr std::string_view kSweepTypeName = "ПАРАМЕТР=ОТ:ДО:N";
inline constexpr std::string_view kCsvOption = "с --sweep: вывести таблицу точек в CSV вместо JSON";
inline constexpr std::string_view kCsvWithoutSweep =
    "Параметр --csv задается только вместе с --sweep.";
inline constexpr std::string_view kCsvAndJson = "Задайте либо --csv, либо --json, но не оба.";

// --- A request that cannot be run: each names what is wrong ---
/// "Задание --sweep «T2k=25:45» неверно: ..."
inline constexpr std::string_view kRequestOpen = "Задание --sweep «";
inline constexpr std::string_view kRequestClose = "» неверно: ";
inline constexpr std::string_view kExpectedForm =
    "ожидается ПАРАМЕТР=ОТ:ДО:N, например T2k=25:45:21.";
inline constexpr std::string_view kUnknownParameter = "параметр «";
/// The parameters' keys (studyParameterKeyList) and a full stop follow.
inline constexpr std::string_view kNotAParameter = "» не исследуется; допустимы ";
/// A parameter of the other task; the keys this task's study varies and a full stop follow.
inline constexpr std::string_view kOnlyRating =
    "» исследуется только в поверочном расчете (TASK \"rating\"), не в проектном; допустимы ";
inline constexpr std::string_view kOnlyDesign =
    "» исследуется только в проектном расчете, не в поверочном (TASK \"rating\"); допустимы ";
/// "N" precedes it.
inline constexpr std::string_view kWholeEnds =
    " - целое число секций: начало и конец диапазона должны быть целыми.";
inline constexpr std::string_view kDiagnosis =
    "Диагностика загрязнения (TASK \"diagnosis\") не исследуется по параметру: она оценивает "
    "одно измеренное состояние теплообменника. Задайте поверочный расчет (TASK \"rating\").";
inline constexpr std::string_view kOnlyNonStandard =
    "» задается только для нестандартного теплообменника (STANDARD = 0).";
inline constexpr std::string_view kFrom = "начало диапазона ";
inline constexpr std::string_view kTo = "конец диапазона ";
inline constexpr std::string_view kNotANumber = " - не число.";
/// "начало диапазона T2k = 10 вне диапазона строки: от 20 до 100 гр.Цельс. (границы
/// включительно)."
inline constexpr std::string_view kOutsideRow = " вне диапазона строки: от ";
inline constexpr std::string_view kRowTo = " до ";
inline constexpr std::string_view kBoundsIncluded =
    " (границы включительно: значение на границе берется ближайшим допустимым внутри).";
inline constexpr std::string_view kCount = "число точек «";
inline constexpr std::string_view kCountRange = "» должно быть целым от 2 до 10001.";
inline constexpr std::string_view kOnePoint =
    "одна точка (N = 1) - только при совпадающих начале и конце диапазона.";

// --- Results ---
/// In front of the message of a point that failed: "точка 12, T2k = 95: ...".
inline constexpr std::string_view kPointPrefix = "точка ";
inline constexpr std::string_view kPointSeparator = ": ";

}  // namespace hx::sweep_text
