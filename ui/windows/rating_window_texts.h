#pragma once

// The texts of the rating's windows and of the task choice in the start window (UTF-8).

namespace hx::rating_window_text {

// --- The start window: the task ---
inline constexpr char kTaskHeading[] = "ЗАДАЧА";
/// No letter of either caption is free of the other windows' access keys: the choices are
/// numbered, after the input window's stage buttons 1 and 2.
inline constexpr char kDesignTaskOption[] = "ПРОЕКТНЫЙ РАСЧЕТ (&3)";
inline constexpr char kRatingTaskOption[] = "ПОВЕРОЧНЫЙ РАСЧЕТ (&4)";

// --- The rating's input window ---
inline constexpr char kCaption[] = "ПОВЕРОЧНЫЙ РАСЧЕТ: ИСХОДНЫЕ ДАННЫЕ";
inline constexpr char kCataloguePair[] =
    "Теплообменник: пара труб из каталога (ТЕПЛООБМЕННИК СТАНДАРТНЫЙ в начальном окне)";
inline constexpr char kOwnTubes[] =
    "Теплообменник: свои трубы (ТЕПЛООБМЕННИК НЕСТАНДАРТНЫЙ в начальном окне)";
inline constexpr char kFluidChosen[] = "Охлаждаемая среда из справочника: %1";
inline constexpr char kOwnMedium[] =
    "Охлаждаемая среда: свойства заданы при начальных температурах среды T1н и воды T2н";
inline constexpr char kRatingTask[] = "ПОВЕРОЧНЫЙ РАСЧЕТ: конечные температуры";
inline constexpr char kDiagnosisTask[] =
    "ФАКТИЧЕСКОЕ ЗАГРЯЗНЕНИЕ: по измеренным конечным температурам";
inline constexpr char kLiquid[] = "жидкость";
inline constexpr char kGas[] = "газ";
inline constexpr char kOwnMediumButton[] = "СВОЯ СРЕДА";
inline constexpr char kCalculateButton[] = "&РАСЧЕТ";
/// The key of the design's input window's ВЫХОД: each leaves its task's input window.
inline constexpr char kExitButton[] = "&ВЫХОД";
inline constexpr char kColumnKey[] = "Обозначение";
inline constexpr char kColumnLabel[] = "Величина";
inline constexpr char kColumnValue[] = "Значение";
inline constexpr char kColumnUnit[] = "Единица";
inline constexpr char kColumnCheck[] = "Проверка";
inline constexpr char kFluidForRating[] =
    "ОК выберет среду для поверочного расчета: ее свойства берутся при температурах каждой "
    "пробы, между начальными температурами воды и среды.";
inline constexpr char kRefused[] = "Расчет невозможен: ";
inline constexpr char kOpenCaption[] = "Открыть файл поверочного расчета";
inline constexpr char kRestoreRatingQuestion[] =
    "Продолжить поверочный расчет с данными, введенными в прошлый раз?";
inline constexpr char kSaveCaption[] = "Сохранить поверочный расчет в файл";

// --- The rating's results window ---
inline constexpr char kResultsCaption[] = "ПОВЕРОЧНЫЙ РАСЧЕТ: РЕЗУЛЬТАТЫ";
inline constexpr char kDiagnosisCaption[] = "ФАКТИЧЕСКОЕ ЗАГРЯЗНЕНИЕ: РЕЗУЛЬТАТЫ";
inline constexpr char kCloseButton[] = "ЗАКРЫТЬ";
inline constexpr char kPrintButton[] = "ПЕЧАТЬ";
inline constexpr char kProfileButton[] = "ПРОФИЛЬ ТЕМПЕРАТУР";
inline constexpr char kProfileCaption[] = "ПРОФИЛЬ ТЕМПЕРАТУР ПО ДЛИНЕ СЕКЦИЙ";

}  // namespace hx::rating_window_text
