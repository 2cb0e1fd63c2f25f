#pragma once

// The captions and messages of the study window, exactly as the user reads them (UTF-8). "&"
// marks the access key of the letter after it.

#include "ui/windows/window_texts.h"

namespace hx::study_window_text {

/// The button of the results window that opens the study window.
inline constexpr char kStudyButton[] = "&ИССЛЕДОВАНИЕ";
inline constexpr char kCaption[] = "ИССЛЕДОВАНИЕ";
/// The study of a rating.
inline constexpr char kRatingCaption[] = "ИССЛЕДОВАНИЕ ПОВЕРОЧНОГО РАСЧЕТА";

// --- What to study ---
inline constexpr char kParameter[] = "Параметр:";
/// An entry of the parameter list: %1 its label, %2 what it is, %3 its unit.
inline constexpr char kParameterEntry[] = "%1 — %2,%3";
/// The same for a count, which has no unit.
inline constexpr char kCountEntry[] = "%1 — %2";
inline constexpr char kFrom[] = "&от";
/// No access key: the field follows "от" by Tab, and Alt+Д opens the databank of fluids.
inline constexpr char kTo[] = "до";
inline constexpr char kPoints[] = "точек";
inline constexpr char kWholeRange[] = "В&ЕСЬ ДИАПАЗОН";
inline constexpr char kSectionLength[] = "сек&ции по";
inline constexpr char kMetres[] = "м";
inline constexpr char kShow[] = "На графике:";

// --- The chart ---
/// %1 the parameter's label.
inline constexpr char kChartTitle[] = "Результаты расчета в зависимости от %1";
/// The axis of the parameter: %1 its label, %2 what it is, %3 its unit.
inline constexpr char kParameterAxis[] = "%1 — %2,%3";
/// A result's curve: %1 its name, %2 what it is, %3 its unit.
inline constexpr char kSeries[] = "%1 — %2, %3";
/// The line at the value of the calculation: %1 the label, %2 the value, %3 the unit.
inline constexpr char kCalculated[] = "Расчет: %1 = %2%3";
/// Where no point of the study has a value of the chosen results.
inline constexpr char kNothingToDraw[] =
    "Ни в одной точке нет выбранных результатов: см. полосы и таблицу.";

/// A range asked for beyond what the parameter admits: %1 its label, %2 and %3 the range asked
/// for, %4 and %5 the bounds, %6 the unit.
inline constexpr char kRangeRefused[] =
    "Диапазон %1 от %2 до %3%6 не исследуется: %1 допускается от %4 до %5%6.";

// --- The table and what leaves the window ---
inline constexpr char kSavePng[] = "ГРАФИК В P&NG";
inline constexpr char kSaveCsvCaption[] = "Сохранить таблицу исследования";
inline constexpr char kSaveXlsxCaption[] = "Сохранить таблицу исследования в книгу Excel";
inline constexpr char kSavePngCaption[] = "Сохранить график исследования";
/// The name of a table's or chart's file, %1 the parameter's key; + .csv, .xlsx, .png.
inline constexpr char kFileName[] = "Исследование %1";
inline constexpr char kPngFilter[] = "Рисунок PNG (*.png)";

// --- A large study ---
inline constexpr char kCancel[] = "ОТ&МЕНА";
/// The progress bar's text: %v points done, %m in all.
inline constexpr char kProgress[] = "Расчет точек: %v из %m";
/// A study stopped by the user: %1 points done, %2 in all.
inline constexpr char kStopped[] = "Исследование остановлено: рассчитано %1 точек из %2.";

}  // namespace hx::study_window_text
