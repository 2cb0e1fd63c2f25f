#pragma once

#include <string_view>

// Every text of the rating and diagnosis reports, in one place. A line is its label, blanks up
// to the column of the values (kValueColumn), the value and its unit.

namespace hx::rating_report_text {

/// The code point at which every value begins, as the design report's values stand about there.
inline constexpr int kValueColumn = 56;

inline constexpr std::string_view kTitleRating =
    "           ПОВЕРОЧНЫЙ РАСЧЕТ ДВУХТРУБНОГО ВОДЯНОГО ХОЛОДИЛЬНИКА";
inline constexpr std::string_view kTitleDiagnosis =
    "      ФАКТИЧЕСКОЕ ЗАГРЯЗНЕНИЕ ДВУХТРУБНОГО ВОДЯНОГО ХОЛОДИЛЬНИКА";

// --- The exchanger ---
inline constexpr std::string_view kExchanger = "   ТЕПЛООБМЕННИК, ИЗГОТОВЛЕННЫЙ ИЗ ТРУБ:";
inline constexpr std::string_view kCataloguePair = " (ПАРА N";
inline constexpr std::string_view kSectionLength = "   ДЛИНА СЕКЦИИ";
inline constexpr std::string_view kSectionCount = "   ЧИСЛО СЕКЦИЙ, СОЕДИНЕННЫХ ПОСЛЕДОВАТЕЛЬНО";
inline constexpr std::string_view kArea = "   ПОВЕРХНОСТЬ ТЕПЛООБМЕНА";

// --- The duty given ---
inline constexpr std::string_view kFlowMedium = "   РАСХОД ОХЛАЖДАЕМОЙ СРЕДЫ";
inline constexpr std::string_view kInletMedium = "   НАЧАЛЬНАЯ ТЕМПЕРАТУРА ОХЛАЖДАЕМОЙ СРЕДЫ";
inline constexpr std::string_view kFlowWater = "   РАСХОД ВОДЫ";
inline constexpr std::string_view kInletWater = "   НАЧАЛЬНАЯ ТЕМПЕРАТУРА ВОДЫ";
inline constexpr std::string_view kRequiredOutlet =
    "   ТРЕБУЕМАЯ КОНЕЧНАЯ ТЕМПЕРАТУРА ОХЛАЖДАЕМОЙ СРЕДЫ";
inline constexpr std::string_view kMeasuredOutletMedium =
    "   ИЗМЕРЕННАЯ КОНЕЧНАЯ ТЕМПЕРАТУРА ОХЛАЖДАЕМОЙ СРЕДЫ";
inline constexpr std::string_view kMeasuredOutletWater = "   ИЗМЕРЕННАЯ КОНЕЧНАЯ ТЕМПЕРАТУРА ВОДЫ";
inline constexpr std::string_view kAllowedDropMedium =
    "   ДОПУСТИМОЕ СОПРОТИВЛЕНИЕ ДЛЯ ОХЛАЖДАЕМОЙ СРЕДЫ";
inline constexpr std::string_view kAllowedDropWater = "   ДОПУСТИМОЕ СОПРОТИВЛЕНИЕ ДЛЯ ВОДЫ";
inline constexpr std::string_view kFoulingMedium =
    "   ТЕРМ. СОПРОТИВЛЕНИЕ ЗАГРЯЗНЕНИЙ СО СТОРОНЫ СРЕДЫ";
inline constexpr std::string_view kFoulingWater =
    "   ТЕРМ. СОПРОТИВЛЕНИЕ ЗАГРЯЗНЕНИЙ СО СТОРОНЫ ВОДЫ";
inline constexpr std::string_view kWallConductivity = "   ТЕПЛОПРОВОДНОСТЬ СТЕНКИ ВНУТРЕННЕЙ ТРУБЫ";

// --- The medium's properties the run took ---
inline constexpr std::string_view kAtTemperature = " ПРИ ";
inline constexpr std::string_view kHeatCapacity = "   ТЕПЛОЕМКОСТЬ";
inline constexpr std::string_view kViscosity = "   ВЯЗКОСТЬ";
inline constexpr std::string_view kConductivity = "   ТЕПЛОПРОВОДНОСТЬ";
inline constexpr std::string_view kDensity = "   ПЛОТНОСТЬ";

// --- Results ---
inline constexpr std::string_view kOutletMedium = "   КОНЕЧНАЯ ТЕМПЕРАТУРА ОХЛАЖДАЕМОЙ СРЕДЫ";
inline constexpr std::string_view kOutletWater = "   КОНЕЧНАЯ ТЕМПЕРАТУРА ВОДЫ";
inline constexpr std::string_view kHeatLoad = "   ТЕПЛОВАЯ НАГРУЗКА";
inline constexpr std::string_view kHeatLoadMedium = "   ТЕПЛОВАЯ НАГРУЗКА ПО ОХЛАЖДАЕМОЙ СРЕДЕ";
inline constexpr std::string_view kHeatLoadWater = "   ТЕПЛОВАЯ НАГРУЗКА ПО ВОДЕ";
inline constexpr std::string_view kMeanDifference = "   СРЕДНИЙ ТЕМПЕРАТУРНЫЙ НАПОР";
inline constexpr std::string_view kEffectiveness = "   ЭФФЕКТИВНОСТЬ ТЕПЛООБМЕННИКА";
inline constexpr std::string_view kTransferUnits = "   ЧИСЛО ЕДИНИЦ ПЕРЕНОСА ТЕПЛА";
inline constexpr std::string_view kReynoldsMedium = "   ЧИСЛО РЕЙНОЛЬДСА ДЛЯ ОХЛАЖДАЕМОЙ СРЕДЫ";
inline constexpr std::string_view kReynoldsWater = "   ЧИСЛО РЕЙНОЛЬДСА ДЛЯ ВОДЫ";
inline constexpr std::string_view kVelocityMedium = "   СКОРОСТЬ ОХЛАЖДАЕМОЙ СРЕДЫ";
inline constexpr std::string_view kVelocityWater = "   СКОРОСТЬ ВОДЫ";
inline constexpr std::string_view kFilmMedium = "   КОЭФФ. ТЕПЛООТДАЧИ ОТ ОХЛАЖДАЕМОЙ СРЕДЫ";
inline constexpr std::string_view kFilmWater = "   КОЭФФ. ТЕПЛООТДАЧИ К ВОДЕ";
inline constexpr std::string_view kWallMedium = "   ТЕМПЕРАТУРА СТЕНКИ СО СТОРОНЫ СРЕДЫ";
inline constexpr std::string_view kWallWater = "   ТЕМПЕРАТУРА СТЕНКИ СО СТОРОНЫ ВОДЫ";
inline constexpr std::string_view kOverall = "   КОЭФФИЦИЕНТ ТЕПЛОПЕРЕДАЧИ";
inline constexpr std::string_view kOverallClean = "   КОЭФФИЦИЕНТ ТЕПЛОПЕРЕДАЧИ ЧИСТОЙ ПОВЕРХНОСТИ";
inline constexpr std::string_view kOverallMeasured = "   ФАКТИЧЕСКИЙ КОЭФФИЦИЕНТ ТЕПЛОПЕРЕДАЧИ";
inline constexpr std::string_view kDropMedium =
    "   ГИДРАВЛИЧЕСКОЕ СОПРОТИВЛЕНИЕ ДЛЯ ОХЛАЖДАЕМОЙ СРЕДЫ";
inline constexpr std::string_view kDropWater = "   ГИДРАВЛИЧЕСКОЕ СОПРОТИВЛЕНИЕ ДЛЯ ВОДЫ";
inline constexpr std::string_view kReserve = "   ЗАПАС ПОВЕРХНОСТИ ДЛЯ ТРЕБУЕМОЙ ТЕМПЕРАТУРЫ";
inline constexpr std::string_view kShortfall =
    "   НЕДОСТАТОК ПОВЕРХНОСТИ ДЛЯ ТРЕБУЕМОЙ ТЕМПЕРАТУРЫ";
inline constexpr std::string_view kFoulingAvailable = "   ДОПУСТИМОЕ ДОПОЛНИТЕЛЬНОЕ ЗАГРЯЗНЕНИЕ";
inline constexpr std::string_view kFoulingMeasured =
    "   ФАКТИЧЕСКОЕ ТЕРМ. СОПРОТИВЛЕНИЕ ЗАГРЯЗНЕНИЙ";
inline constexpr std::string_view kFoulingDesign = "   ЗАЛОЖЕННОЕ В РАСЧЕТ (RF1 + RF2·D1/d)";
inline constexpr std::string_view kFoulingNegative =
    "   ТЕПЛООБМЕННИК ПЕРЕДАЕТ БОЛЬШЕ, ЧЕМ ЧИСТЫЙ ПО КОРРЕЛЯЦИЯМ:";
inline constexpr std::string_view kFoulingNegativeAdvice =
    "   ЗАГРЯЗНЕНИЕ НЕ ОПРЕДЕЛЕНО - ПРОВЕРЬТЕ ИЗМЕРЕНИЯ ИЛИ СВОЙСТВА СРЕДЫ";

// The units are the design report's (report/report_texts.h).

}  // namespace hx::rating_report_text
