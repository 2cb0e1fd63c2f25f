#pragma once

#include <string_view>

#include "report/report_texts.h"

// The texts of trade-off studies, exactly as the user reads them (UTF-8), in one place: the
// names of the results, the labels of the bands along the parameter and the verdicts of the
// table.

namespace hx::study_text {

// --- The results: a short name, what it is, and its unit ---
/// A unit of the report without its leading blank: "кг/с".
constexpr std::string_view bareUnit(std::string_view unit) {
    return unit.substr(1);
}
struct QuantityText {
    std::string_view name;  ///< as in the report and the batch tool's fields
    std::string_view what;
    std::string_view unit;  ///< without a leading blank
};
/// In the order of StudyQuantity.
inline constexpr QuantityText kQuantities[] = {
    {"L_REQ", "требуемая длина труб", bareUnit(report_text::kMetre)},
    {"F_REQ", "требуемая поверхность", bareUnit(report_text::kUnitSquareMetre)},
    {"G2", "расход воды", bareUnit(report_text::kUnitKgPerS)},
    {"KT", "коэффициент теплопередачи", bareUnit(report_text::kUnitFilmCoefficient)},
    {"DP1", "сопротивление для среды", bareUnit(report_text::kUnitAt)},
    {"DP2", "сопротивление для воды", bareUnit(report_text::kUnitAt)},
    {"DT_MEAN", "средняя движущая сила", "К"},
    {"NSEC", "число секций", "шт."},
};
/// After the name of the section count: " по 6 м".
inline constexpr std::string_view kSectionsOf = " по ";
inline constexpr std::string_view kMetres = report_text::kMetre;

/// The sheet of a workbook that holds the table.
inline constexpr std::string_view kSheetName = "Исследование";

// --- The table's columns besides the parameter and the results ---
inline constexpr std::string_view kColumnPair = "№";
inline constexpr std::string_view kColumnInnerTube = report_text::kColumnInnerTube;
inline constexpr std::string_view kColumnOuterTube = report_text::kColumnOuterTube;
inline constexpr std::string_view kColumnVerdict = "Вывод";
// --- The medium of a study of a temperature, after the verdict ---
/// The mean temperature the properties are taken at.
inline constexpr std::string_view kTM1 = "TM1";
inline constexpr std::string_view kTM2 = "TM2";
/// The column that marks an own medium extrapolated more than 10 K beyond its two temperatures.
inline constexpr std::string_view kColumnMedium = "Свойства среды";
inline constexpr std::string_view kExtrapolated = "экстраполированы";
/// The window's note beside a study with such points: {TM1} and {TM2} the temperatures the
/// properties were given at [°C].
inline constexpr std::string_view kExtrapolatedNote =
    "«экстраполированы»: свойства среды продолжены более чем на 10 К за температуры, при "
    "которых они заданы (TM1 = {TM1}, TM2 = {TM2} гр.Цельс.).";
/// What stopped a point where the fluid refused its temperatures, in a few words.
inline constexpr std::string_view kFluidRefused = "среда вне области данных";
/// Between a name and its unit in a heading: "L_REQ, м".
inline constexpr std::string_view kHeadingUnit = ", ";

// --- Bands and verdicts ---
/// The recommended standard pair: "№ 8: 57×4 / 89×5".
inline constexpr std::string_view kPairNumber = "№ ";
inline constexpr std::string_view kPairNumberEnd = ": ";
inline constexpr std::string_view kTubesBetween = " / ";
/// Followed by why every standard pair was rejected: "нет пары: скорость, сопротивление".
inline constexpr std::string_view kNoPair = "нет пары: ";
/// Followed by why the user's exchanger was rejected.
inline constexpr std::string_view kNotSuitable = "не подходит: ";
inline constexpr std::string_view kTooFast = "скорость";
inline constexpr std::string_view kTooMuchDrop = "сопротивление";
/// Pairs that could not be computed (a wall beyond the water table, ...).
inline constexpr std::string_view kNotComputed = "не рассчитываются";
inline constexpr std::string_view kReasonSeparator = ", ";
/// After a reason in a verdict, how many pairs it rejected: "скорость (9)".
inline constexpr std::string_view kCountOpen = " (";
inline constexpr std::string_view kCountClose = ")";

// --- Why a run stopped, in a few words ---
/// After the row's label: "T1к вне диапазона".
inline constexpr std::string_view kOutOfRange = " вне диапазона";
inline constexpr std::string_view kMediumNotCooled = "среда не охлаждается";
inline constexpr std::string_view kWaterNotHeated = "вода не нагревается";
inline constexpr std::string_view kWaterLeavesTooHot = "T2к не ниже T1н";
inline constexpr std::string_view kMediumLeavesTooCold = "T1к не выше T2н";
inline constexpr std::string_view kEqualMeanTemperatures = "TM1 = TM2";
inline constexpr std::string_view kNoBore = "нет сечения внутренней трубы";
inline constexpr std::string_view kClosedAnnulus = "нет кольцевого зазора";
inline constexpr std::string_view kWallBeyondWaterTable = "стенка за таблицей воды";
inline constexpr std::string_view kTooManySections = "больше 32767 секций";
inline constexpr std::string_view kNoConvergence = report_text::kVerdictNoConvergence;
/// A failure without a cause: its kind, then the quantity: "Деление на ноль (LAMBDA_TR)".
inline constexpr std::string_view kFieldOpen = " (";
inline constexpr std::string_view kFieldClose = ")";

}  // namespace hx::study_text
