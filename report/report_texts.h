#pragma once

#include <cstddef>
#include <string_view>

#include "core/fixed_text.h"

// Every text of the results report, in one place. The blanks are part of the layout: the
// report is laid out in columns of blanks, and each text's character count (code points, not
// bytes) is checked below against the width its column needs.

namespace hx::report_text {

/// Number of Unicode code points of a UTF-8 text, usable at compile time.
constexpr std::size_t codePoints(std::string_view utf8) {
    std::size_t n = 0;
    for (char c : utf8) {
        n += (static_cast<unsigned char>(c) & 0xC0U) != 0x80U ? 1 : 0;
    }
    return n;
}

/// Line end of every report line: carriage return, line feed.
inline constexpr std::string_view kCrlf = "\r\n";

// --- Piece 1: name, title, flow and temperatures ---
/// Before the 30 characters of USER_NAME.
inline constexpr std::string_view kNameIndent = "   ";
static_assert(codePoints(kNameIndent) == 3);
/// Followed by kTitleTail.
inline constexpr std::string_view kTitle = "           РАСЧЕТ ДВУХТРУБНОГО ВОДЯНОГО ХОЛОДИЛЬНИКА";
static_assert(codePoints(kTitle) == 52);
inline constexpr std::string_view kTitleTail = "                        ";
static_assert(codePoints(kTitleTail) == 24);
inline constexpr std::string_view kInputHeading = "                                ИСХОДНЫЕ ДАННЫЕ";
static_assert(codePoints(kInputHeading) == 47);
inline constexpr std::string_view kFlowMedium =
    "   РАСХОД ОХЛАЖДАЕМОЙ СРЕДЫ                                                ";
static_assert(codePoints(kFlowMedium) == 75);
inline constexpr std::string_view kInletMedium =
    "   НАЧАЛЬНАЯ ТЕМПЕРАТУРА ОХЛАЖДАЕМОЙ СРЕДЫ                ";
static_assert(codePoints(kInletMedium) == 58);
inline constexpr std::string_view kOutletMedium =
    "   КОНЕЧНАЯ ТЕМПЕРАТУРА ОХЛАЖДАЕМОЙ СРЕДЫ                    ";
static_assert(codePoints(kOutletMedium) == 61);
inline constexpr std::string_view kInletWater =
    "   НАЧАЛЬНАЯ ТЕМПЕРАТУРА ВОДЫ                                                 ";
static_assert(codePoints(kInletWater) == 78);
inline constexpr std::string_view kOutletWater =
    "   КОНЕЧНАЯ ТЕМПЕРАТУРА ВОДЫ                                                    ";
static_assert(codePoints(kOutletWater) == 80);

// --- Piece 2: properties of the cooled medium, allowed pressure drops ---
inline constexpr std::string_view kPropertiesHeading = "   СВОЙСТВА ОХЛАЖДАЕМОЙ СРЕДЫ:";
static_assert(codePoints(kPropertiesHeading) == 30);
inline constexpr std::string_view kHeatCapacityAtTM1 = "   ТЕПЛОЕМКОСТЬ ПРИ ТЕМПЕРАТУРЕ ";
static_assert(codePoints(kHeatCapacityAtTM1) == 32);
inline constexpr std::string_view kHeatCapacityTM1Gap = " гр.Ц                                 ";
static_assert(codePoints(kHeatCapacityTM1Gap) == 38);
inline constexpr std::string_view kHeatCapacityAtTM2 =
    "                                  ПРИ ТЕМПЕРАТУРЕ ";
static_assert(codePoints(kHeatCapacityAtTM2) == 50);
inline constexpr std::string_view kHeatCapacityTM2Gap = " гр.Ц                               ";
static_assert(codePoints(kHeatCapacityTM2Gap) == 36);
inline constexpr std::string_view kViscosityAtTM1 = "   ВЯЗКОСТЬ ПРИ ТЕМПЕРАТУРЕ     ";
static_assert(codePoints(kViscosityAtTM1) == 32);
/// No blank before the unit.
inline constexpr std::string_view kViscosityTM1Gap = "гр.Ц                                       ";
static_assert(codePoints(kViscosityTM1Gap) == 43);
inline constexpr std::string_view kViscosityAtTM2 = "                       ПРИ ТЕМПЕРАТУРЕ     ";
static_assert(codePoints(kViscosityAtTM2) == 43);
inline constexpr std::string_view kViscosityTM2Gap = " гр.Ц                                      ";
static_assert(codePoints(kViscosityTM2Gap) == 43);
inline constexpr std::string_view kConductivityAtTM1 = "   ТЕПЛОПРОВОДНОСТЬ ПРИ ТЕМПЕРАТУРЕ ";
static_assert(codePoints(kConductivityAtTM1) == 36);
inline constexpr std::string_view kConductivityTM1Gap = " гр.Ц                       ";
static_assert(codePoints(kConductivityTM1Gap) == 28);
inline constexpr std::string_view kConductivityAtTM2 =
    "                                            ПРИ ТЕМПЕРАТУРЕ ";
static_assert(codePoints(kConductivityAtTM2) == 60);
inline constexpr std::string_view kConductivityTM2Gap = " гр.Ц                     ";
static_assert(codePoints(kConductivityTM2Gap) == 26);
inline constexpr std::string_view kDensityAtTM1 = "   ПЛОТНОСТЬ ПРИ ТЕМПЕРАТУРЕ    ";
static_assert(codePoints(kDensityAtTM1) == 32);
inline constexpr std::string_view kDensityTM1Gap = " гр.Ц                                     ";
static_assert(codePoints(kDensityTM1Gap) == 42);
inline constexpr std::string_view kAllowedDropHeading =
    "   МАКСИМАЛЬНО-ДОПУСТИМОЕ ГИДРАВЛИЧЕСКОЕ СОПРОТИВЛЕНИЕ:";
static_assert(codePoints(kAllowedDropHeading) == 55);
inline constexpr std::string_view kAllowedDropMedium =
    "                                ДЛЯ ОХЛАЖДАЕМОЙ СРЕДЫ                           ";
static_assert(codePoints(kAllowedDropMedium) == 80);
inline constexpr std::string_view kAllowedDropWater =
    "                                                              ДЛЯ ВОДЫ                        "
    "     ";
static_assert(codePoints(kAllowedDropWater) == 99);

// --- Piece 2, with design margins only: fouling resistances and the wall's conductivity ---
inline constexpr std::string_view kFoulingHeading = "   ТЕРМИЧЕСКОЕ СОПРОТИВЛЕНИЕ ЗАГРЯЗНЕНИЙ:";
static_assert(codePoints(kFoulingHeading) == 41);
/// The values in the column of the allowed pressure drops.
inline constexpr std::string_view kFoulingMedium =
    "                                СО СТОРОНЫ ОХЛАЖДАЕМОЙ СРЕДЫ          ";
static_assert(codePoints(kFoulingMedium) == 70);
inline constexpr std::string_view kFoulingWater =
    "                                СО СТОРОНЫ ВОДЫ                                          ";
static_assert(codePoints(kFoulingWater) == 89);
inline constexpr std::string_view kWallConductivity =
    "   ТЕПЛОПРОВОДНОСТЬ СТЕНКИ ВНУТРЕННЕЙ ТРУБЫ             ";
static_assert(codePoints(kWallConductivity) == 56);

// --- Piece 3: results heading and the exchanger ---
inline constexpr std::string_view kResultsHeading =
    "                                    РЕЗУЛЬТАТЫ РАСЧЕТА";
static_assert(codePoints(kResultsHeading) == 54);
inline constexpr std::string_view kInnerTube = "            ВНУТРЕННЯЯ ТРУБА     ";
static_assert(codePoints(kInnerTube) == 33);
inline constexpr std::string_view kOuterTube = "            ВНЕШНЯЯ ТРУБА          ";
static_assert(codePoints(kOuterTube) == 35);
/// Latin capital X between diameter and wall.
inline constexpr std::string_view kSizeSeparator = "X";
static_assert(codePoints(kSizeSeparator) == 1);
inline constexpr std::string_view kRecommended =
    "   РЕКОМЕНДУЕТСЯ ИСПОЛЬЗОВАТЬ ТЕПЛООБМЕННИК, ИЗГОТОВЛЕННЫЙ ИЗ ТРУБ:";
static_assert(codePoints(kRecommended) == 67);
inline constexpr std::string_view kNoStandardPair = " НЕТ ПОДХОДЯЩИХ СТАНДАРТНЫХ ТЕПЛООБМЕННИКОВ";
static_assert(codePoints(kNoStandardPair) == 43);
/// No line end follows.
inline constexpr std::string_view kForGivenConditions = " ДЛЯ ЗАДАННЫХ УСЛОВИЙ";
static_assert(codePoints(kForGivenConditions) == 21);
inline constexpr std::string_view kGivenExchanger = "  ТЕПЛООБМЕННИК, ИЗГОТОВЛЕННЫЙ ИЗ ТРУБ:";
static_assert(codePoints(kGivenExchanger) == 39);
inline constexpr std::string_view kSectionLength = "  ПРИ ДЛИНЕ СЕКЦИИ  ";
static_assert(codePoints(kSectionLength) == 20);
inline constexpr std::string_view kMustHaveAtLeast = " м  ДОЛЖЕН ИМЕТЬ НЕ МЕНЕЕ  ";
static_assert(codePoints(kMustHaveAtLeast) == 27);
inline constexpr std::string_view kSectionsArea = " СЕКЦИЙ ( F = ";
static_assert(codePoints(kSectionsArea) == 14);
inline constexpr std::string_view kSquareMetresClose = " м2)";
static_assert(codePoints(kSquareMetresClose) == 4);
/// No line end follows.
inline constexpr std::string_view kUnsuitable = "  НЕ ПРИГОДЕН ПРИ ЗАДАННЫХ ИСХОДНЫХ ДАННЫХ";
static_assert(codePoints(kUnsuitable) == 42);

// --- Piece 4: section counts of a standard pair ---
inline constexpr std::string_view kSectionCountLabel = "            ЧИСЛО СЕКЦИЙ:   ";
static_assert(codePoints(kSectionCountLabel) == 28);
/// Continuation lines when the pair has a first length.
inline constexpr std::string_view kAlternativeIndentFrom1 =
    "                                            ";
static_assert(codePoints(kAlternativeIndentFrom1) == 44);
/// Continuation lines when it has none.
inline constexpr std::string_view kAlternativeIndentFrom2 =
    "                                             ";
static_assert(codePoints(kAlternativeIndentFrom2) == 45);
inline constexpr std::string_view kOr = "   или   ";
static_assert(codePoints(kOr) == 9);
inline constexpr std::string_view kSectionLead = "  ";
static_assert(codePoints(kSectionLead) == 2);
inline constexpr std::string_view kAtSectionLength = "    ПРИ ДЛИНЕ СЕКЦИЙ ";
static_assert(codePoints(kAtSectionLength) == 21);
inline constexpr std::string_view kMetre = " м";
static_assert(codePoints(kMetre) == 2);
inline constexpr std::string_view kAreaOpen = "  ( F = ";
static_assert(codePoints(kAreaOpen) == 8);
inline constexpr std::string_view kSquareMetresSpacedClose = " м2 )";
static_assert(codePoints(kSquareMetresSpacedClose) == 5);

// --- Piece 5: heat balance, flow numbers, coefficients, area, pressure drops ---
inline constexpr std::string_view kHeatLoad =
    "   ТЕПЛОВАЯ НАГРУЗКА ТЕПЛООБМЕННИКА                                      ";
static_assert(codePoints(kHeatLoad) == 73);
inline constexpr std::string_view kMeanDifference =
    "   СРЕДНЯЯ ДВИЖУЩАЯ СИЛА ТЕПЛОПЕРЕДАЧИ                            ";
static_assert(codePoints(kMeanDifference) == 66);
inline constexpr std::string_view kWaterFlow =
    "   РАСХОД ВОДЫ                                                                                "
    "     ";
static_assert(codePoints(kWaterFlow) == 99);
inline constexpr std::string_view kReynoldsMedium =
    "   ЧИСЛО РЕЙНОЛЬДСА ДЛЯ ОХЛАЖДАЕМОЙ СРЕДЫ                     ";
static_assert(codePoints(kReynoldsMedium) == 62);
inline constexpr std::string_view kReynoldsWater =
    "   ЧИСЛО РЕЙНОЛЬДСА ДЛЯ ВОДЫ                                                     ";
static_assert(codePoints(kReynoldsWater) == 81);
inline constexpr std::string_view kFilmMedium =
    "   КОЭФФИЦИЕНТ ТЕПЛООТДАЧИ ОТ ОХЛАЖДАЕМОЙ СРЕДЫ       ";
static_assert(codePoints(kFilmMedium) == 54);
inline constexpr std::string_view kFilmWater =
    "   КОЭФФИЦИЕНТ ТЕПЛООТДАЧИ К ВОДЕ                                          ";
static_assert(codePoints(kFilmWater) == 75);
inline constexpr std::string_view kOverall =
    "   КОЭФФИЦИЕНТ ТЕПЛОПЕРЕДАЧИ                              НЕ БОЛЬШЕ  ";
static_assert(codePoints(kOverall) == 69);
/// With design margins only, after kOverall, the values in its column.
inline constexpr std::string_view kOverallClean =
    "   КОЭФФИЦИЕНТ ТЕПЛОПЕРЕДАЧИ БЕЗ ЗАГРЯЗНЕНИЙ                  ";
static_assert(codePoints(kOverallClean) == 62);
inline constexpr std::string_view kFoulingReserve =
    "   ЗАПАС ПОВЕРХНОСТИ НА ЗАГРЯЗНЕНИЯ                                        ";
static_assert(codePoints(kFoulingReserve) == 75);
inline constexpr std::string_view kRequiredArea =
    "   РАСЧЕТНАЯ ПОВЕРХНОСТЬ ТЕПЛОПЕРЕДАЧИ                                 ";
static_assert(codePoints(kRequiredArea) == 71);
inline constexpr std::string_view kPressureDropHeading = "   ГИДРАВЛИЧЕСКОЕ СОПРОТИВЛЕНИЕ:";
static_assert(codePoints(kPressureDropHeading) == 32);
inline constexpr std::string_view kPressureDropMedium =
    "                  ДЛЯ ОХЛАЖДАЕМОЙ СРЕДЫ                        НЕ МЕНЬШЕ  ";
static_assert(codePoints(kPressureDropMedium) == 74);
inline constexpr std::string_view kPressureDropWater =
    "                  ДЛЯ ВОДЫ                                                         НЕ МЕНЬШЕ "
    " ";
static_assert(codePoints(kPressureDropWater) == 94);
inline constexpr std::string_view kHeadOpen = "  (";
static_assert(codePoints(kHeadOpen) == 3);
inline constexpr std::string_view kHeadClose = " м)";
static_assert(codePoints(kHeadClose) == 3);

// --- Units, each with its leading blank ---
inline constexpr std::string_view kUnitKgPerS = " кг/с";
static_assert(codePoints(kUnitKgPerS) == 5);
inline constexpr std::string_view kUnitCelsius = " гр.Ц";
static_assert(codePoints(kUnitCelsius) == 5);
inline constexpr std::string_view kUnitHeatCapacity = " кДж/(кг*К)";
static_assert(codePoints(kUnitHeatCapacity) == 11);
inline constexpr std::string_view kUnitViscosity = " сП";
static_assert(codePoints(kUnitViscosity) == 3);
inline constexpr std::string_view kUnitConductivity = " Вт/(м*К)";
static_assert(codePoints(kUnitConductivity) == 9);
inline constexpr std::string_view kUnitDensity = " кг/м3";
static_assert(codePoints(kUnitDensity) == 6);
inline constexpr std::string_view kUnitAt = " ат";
static_assert(codePoints(kUnitAt) == 3);
inline constexpr std::string_view kUnitMillimetre = " мм";
static_assert(codePoints(kUnitMillimetre) == 3);
inline constexpr std::string_view kUnitKilowatt = " кВт";
static_assert(codePoints(kUnitKilowatt) == 4);
inline constexpr std::string_view kUnitFilmCoefficient = " Вт/(м2*К)";
static_assert(codePoints(kUnitFilmCoefficient) == 10);
inline constexpr std::string_view kUnitSquareMetre = " м2";
static_assert(codePoints(kUnitSquareMetre) == 3);
inline constexpr std::string_view kUnitFoulingResistance = " м2*К/Вт";
static_assert(codePoints(kUnitFoulingResistance) == 8);
inline constexpr std::string_view kUnitPercent = " %";
static_assert(codePoints(kUnitPercent) == 2);

// --- The warnings after the report, on paper and in the text output ---
inline constexpr std::string_view kWarningsHeading = "   ПРЕДУПРЕЖДЕНИЯ:";
static_assert(codePoints(kWarningsHeading) == 18);
/// In front of the first line of each warning, and of each further line of it.
inline constexpr std::string_view kWarningLead = "   ! ";
static_assert(codePoints(kWarningLead) == 5);
inline constexpr std::string_view kWarningIndent = "     ";
static_assert(codePoints(kWarningIndent) == 5);
/// The widest a warning's line may be, its lead included: the title line's width.
inline constexpr std::size_t kWarningWidth = codePoints(kTitle) + codePoints(kTitleTail);
static_assert(kWarningWidth == kReportTextWidth);

// --- The variants table: one row per examined tube pair ---
/// The name of its sheet in a workbook.
inline constexpr std::string_view kVariantsSheet = "Варианты";
// Column headings, with the report's units.
inline constexpr std::string_view kColumnNumber = "№";
inline constexpr std::string_view kColumnInnerTube = "Внутр. труба, мм";
inline constexpr std::string_view kColumnOuterTube = "Наружн. труба, мм";
inline constexpr std::string_view kColumnW1 = "W1, м/с";
inline constexpr std::string_view kColumnW2 = "W2, м/с";
inline constexpr std::string_view kColumnRE1 = "RE1";
inline constexpr std::string_view kColumnRE2 = "RE2";
inline constexpr std::string_view kColumnKT = "KT, Вт/(м2*К)";
inline constexpr std::string_view kColumnF = "F, м2";
inline constexpr std::string_view kColumnL = "L, м";
inline constexpr std::string_view kColumnDP1 = "DP1, ат";
inline constexpr std::string_view kColumnDP2 = "DP2, ат";
inline constexpr std::string_view kColumnVerdict = "Вывод";
/// Between the outer diameter and the wall of a tube: "57×3.5".
inline constexpr std::string_view kTimes = "×";
// Verdicts.
inline constexpr std::string_view kVerdictRecommended = "рекомендуется";
inline constexpr std::string_view kVerdictSuitable = "подходит";
/// Followed by each velocity over its limit: "W2 > 5 м/с".
inline constexpr std::string_view kTooFast = "скорость: ";
/// Followed by each pressure drop over half its allowed drop: "DP1 0.623 > 0.5 ат".
inline constexpr std::string_view kTooMuchDrop = "сопротивление: ";
/// A pair whose wall on the water side lies beyond the water table (80 °C):
/// "стенка: Tст2 158 > 80 гр.Цельс.".
inline constexpr std::string_view kWallBeyondTable = "стенка: Tст2 ";
inline constexpr std::string_view kWaterTableEnd = "80";
inline constexpr std::string_view kUnitCelsiusFull = " гр.Цельс.";
/// A pair whose overall coefficient did not settle.
inline constexpr std::string_view kVerdictNoConvergence = "расчет не сходится";
/// Followed by the failure's phrase and the quantity: "расчет невозможен: деление на ноль
/// (LAMBDA_TR)".
inline constexpr std::string_view kVerdictFailed = "расчет невозможен: ";
inline constexpr std::string_view kVerdictSeparator = ", ";
inline constexpr std::string_view kExceeds = " > ";
inline constexpr std::string_view kVelocityW1 = "W1";
inline constexpr std::string_view kVelocityW2 = "W2";
inline constexpr std::string_view kDropDP1 = "DP1 ";
inline constexpr std::string_view kDropDP2 = "DP2 ";
inline constexpr std::string_view kUnitMetrePerSecond = " м/с";

}  // namespace hx::report_text
