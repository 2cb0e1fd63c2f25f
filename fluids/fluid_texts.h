#pragma once

#include <string_view>

// The texts of the fluid module, in one place: the names of the properties, the warnings and
// refusals of a temperature check, the kinds and parameters of the databank. A name in braces
// is replaced by a value ({t} -> "155").

namespace hx::fluids::text {

// --- The properties, as a warning names them ---
inline constexpr std::string_view kCp = "Теплоемкость";
inline constexpr std::string_view kMu = "Вязкость";
inline constexpr std::string_view kLambda = "Теплопроводность";
inline constexpr std::string_view kRho = "Плотность";

// --- A temperature check ---
inline constexpr std::string_view kSlightlyOutside =
    "{property} среды при {t} гр.Цельс. найдена за пределами диапазона ее корреляции ({low} - "
    "{high} гр.Цельс.): значение продолжено и менее точно.";
inline constexpr std::string_view kFarOutside =
    "Температура среды {t} гр.Цельс. дальше чем на 10 K за пределами диапазона, в котором "
    "известны ее свойства ({property}: {low} - {high} гр.Цельс.): свойства нельзя рассчитать. "
    "Измените температуры среды (T1н, T1к) или выберите другую среду.";
inline constexpr std::string_view kOwnMediumFarOutside =
    "{property} среды при {t} гр.Цельс. продолжена дальше чем на 10 K за пределы двух "
    "температур, при которых свойства заданы ({low} - {high} гр.Цельс.): значение ненадежно. "
    "Задайте свойства при температурах, близких к этой.";
inline constexpr std::string_view kFrozen =
    "При {t} гр.Цельс. среда замерзает (температура замерзания {limit} гр.Цельс.): свойства "
    "жидкости не определены. Увеличьте температуры среды (T1к) или выберите среду с более низкой "
    "температурой замерзания.";
inline constexpr std::string_view kBoiling =
    "При {t} гр.Цельс. среда кипит (температура кипения {limit} гр.Цельс.): свойства жидкости не "
    "определены. Уменьшите температуры среды (T1н) или выберите среду с более высокой "
    "температурой кипения (для воды - большее давление P).";
inline constexpr std::string_view kGasAbove1MPa =
    "Давление газа P = {p} МПа больше 1 МПа: плотность идеального газа и вязкость и "
    "теплопроводность при низком давлении здесь менее точны.";

// --- The databank's parameters ---
inline constexpr std::string_view kNu40 = "Кинематическая вязкость при 40 гр.Цельс.";
inline constexpr std::string_view kNu100 = "Кинематическая вязкость при 100 гр.Цельс.";
inline constexpr std::string_view kRo15 = "Плотность при 15 гр.Цельс.";
inline constexpr std::string_view kMassFraction = "Массовая доля гликоля";
inline constexpr std::string_view kPressure = "Абсолютное давление";
inline constexpr std::string_view kUnitKinematic = "мм2/с";
inline constexpr std::string_view kUnitDensity = "кг/м3";
inline constexpr std::string_view kUnitFraction = "";
inline constexpr std::string_view kUnitPressure = "МПа";

// --- The databank's kinds ---
inline constexpr std::string_view kKindOils = "масла и топлива";
inline constexpr std::string_view kKindGlycols = "водные растворы гликолей";
inline constexpr std::string_view kKindWater = "вода";
inline constexpr std::string_view kKindOrganic = "органические жидкости";
inline constexpr std::string_view kKindGases = "газы";

// --- Refusals of the parameters ---
inline constexpr std::string_view kUnknownFluid =
    "Среды \"{id}\" нет в справочнике. Список сред: hxcooler-batch --fluids.";
inline constexpr std::string_view kUnknownParameter =
    "У среды \"{id}\" нет параметра {key}; ее параметры: {keys}.";
inline constexpr std::string_view kParameterOutOfRange =
    "Параметр {key} среды \"{id}\" ({value}) вне допустимого диапазона {low} - {high} {unit}.";
inline constexpr std::string_view kNu100NotBelowNu40 =
    "Вязкость при 100 гр.Цельс. (NU100 = {nu100} мм2/с) не меньше вязкости при 40 гр.Цельс. "
    "(NU40 = {nu40} мм2/с): масло так себя не ведет. Проверьте данные паспорта масла.";

// --- The own medium ---
inline constexpr std::string_view kOwnMediumName = "Свойства, заданные пользователем";
inline constexpr std::string_view kOwnMediumSource =
    "Значения при TM1 и TM2, заданные пользователем; между ними Cp и теплопроводность по "
    "прямой, вязкость жидкости по Андраде (ln вязкости линейно по 1/T), газа - степенью "
    "абсолютной температуры, плотность жидкости постоянна, газа - обратно пропорциональна T.";

// --- A case's medium from the databank ---
/// The report's lines under the input data: the fluid, its parameters and its source, broken
/// into lines of the report's width, the further ones indented as a warning's are.
inline constexpr std::string_view kReportLead = "   ";
inline constexpr std::string_view kReportIndent = "     ";
inline constexpr std::string_view kReportLine = "СРЕДА ИЗ СПРАВОЧНИКА: ";
inline constexpr std::string_view kReportSource = "; источник: ";
/// After a fluid's range of temperatures: where it freezes and boils.
inline constexpr std::string_view kFreezesBelow = "; замерзает ниже ";
inline constexpr std::string_view kBoilsAbove = "; кипит выше ";
/// The id of a warning of the temperature check among a run's warnings.
inline constexpr std::string_view kExtrapolatedWarningId = "fluid_extrapolated";

}  // namespace hx::fluids::text
