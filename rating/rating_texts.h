#pragma once

#include <string_view>

// The texts of the rating and of the diagnosis of an existing exchanger: their refusals,
// failures and warnings. A name in braces is replaced by a value ({t} -> "35.2").

namespace hx::rating_text {

// --- Inputs the rating refuses ---
inline constexpr std::string_view kNoFluid =
    "Не заданы свойства охлаждаемой среды: выберите среду из справочника или задайте ее свойства "
    "при начальных температурах среды и воды.";
inline constexpr std::string_view kPairOutOfCatalogue =
    "Номер пары труб PAIR = {value} вне каталога: допустимы номера от 1 до 17.";
inline constexpr std::string_view kSectionsNotPositive =
    "Число секций N = {value}: должно быть целым числом от 1 до 1000.";
inline constexpr std::string_view kWaterFlowNotPositive =
    "Расход воды G2 = {value} кг/с: должен быть больше 0 и не больше 100 кг/с.";
inline constexpr std::string_view kInletsCross =
    "Начальная температура среды T1н = {T1n} гр.Цельс. должна быть выше начальной температуры "
    "воды T2н = {T2n} гр.Цельс.: иначе вода не охлаждает среду.";
inline constexpr std::string_view kSectionLengthNotPositive =
    "Длина секции L = {value} м: должна быть больше 0.";
inline constexpr std::string_view kAllowedDropNotPositive =
    "Допустимое гидравлическое сопротивление {value} ат: должно быть больше 0.";
inline constexpr std::string_view kRequiredOutsideInlets =
    "Требуемая конечная температура среды T1к = {value} гр.Цельс. должна лежать между "
    "начальными температурами воды ({T2n}) и среды ({T1n} гр.Цельс.).";

// --- Why no outlet temperature fits the installed length ---
inline constexpr std::string_view kTooFast =
    "Скорость {stream} {w} м/с выше предела {limit} м/с: при такой скорости корреляции "
    "теплообмена не проверены. Уменьшите расход или возьмите трубы большего сечения.";
inline constexpr std::string_view kStreamMedium = "охлаждаемой среды";
inline constexpr std::string_view kStreamWater = "воды";
inline constexpr std::string_view kNoOutlet =
    "Нет конечной температуры среды, при которой требуемая длина теплообменника равна "
    "установленной ({length} м): при T1к = {t} гр.Цельс. (T2к = {t2} гр.Цельс.) расчет "
    "невозможен. {cause}";

// --- Warnings of a rating ---
inline constexpr std::string_view kDropBeyondAllowedId = "pressure_drop_beyond_allowed";
inline constexpr std::string_view kDropBeyondAllowed =
    "Гидравлическое сопротивление {stream} {dp} ат на установленной длине больше допустимого "
    "{allowed} ат.";
inline constexpr std::string_view kRequiredUnreachableId = "required_outlet_unreachable";
inline constexpr std::string_view kRequiredUnreachable =
    "Требуемая конечная температура среды {t} гр.Цельс. недостижима при заданном расходе воды: "
    "{cause}";
inline constexpr std::string_view kShortfallId = "surface_shortfall";
inline constexpr std::string_view kShortfall =
    "Теплообменник не обеспечивает требуемую конечную температуру среды {t} гр.Цельс.: "
    "поверхности не хватает {percent} %, среда выходит при {rated} гр.Цельс.";

// --- The diagnosis ---
inline constexpr std::string_view kNoWaterSide =
    "Для оценки загрязнения нужна измеренная конечная температура воды T2к или расход воды G2.";
inline constexpr std::string_view kDutyMismatchId = "duty_mismatch";
inline constexpr std::string_view kDutyMismatch =
    "Тепловые нагрузки потоков расходятся на {percent} %: охлаждаемая среда отдает {q1} кВт, "
    "вода принимает {q2} кВт. Проверьте измерения температур и расходов.";
inline constexpr std::string_view kNegativeFoulingId = "negative_fouling";
inline constexpr std::string_view kNegativeFouling =
    "Теплообменник передает больше тепла, чем предсказывают корреляции для чистой поверхности "
    "(измеренный коэффициент теплопередачи {kt} больше расчетного {kt_clean} Вт/(м2·К)): "
    "загрязнение по этим данным не определить. Проверьте измерения или свойства среды.";

}  // namespace hx::rating_text
