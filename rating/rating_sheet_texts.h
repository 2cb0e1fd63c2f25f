#pragma once

#include <string_view>

#include "report/report_texts.h"

// The texts of a rating's and a diagnosis's data sheet, beside those the design's shares.
// Units as the report writes them.
namespace hx::rating_sheet_text {

inline constexpr std::string_view kSectionCount = "Число секций N";
inline constexpr std::string_view kSectionLength = "Длина секции L, м";
inline constexpr std::string_view kTubeLength = "Длина труб N·L, м";
inline constexpr std::string_view kArea = "Поверхность F, м2";

inline constexpr std::string_view kRatingHeading = "РЕЗУЛЬТАТ ПОВЕРКИ";
inline constexpr std::string_view kDiagnosisHeading = "ФАКТИЧЕСКОЕ СОСТОЯНИЕ";
inline constexpr std::string_view kOutletMedium = "Конечная температура среды T1к, гр.Ц";
inline constexpr std::string_view kOutletWater = "Конечная температура воды T2к, гр.Ц";
inline constexpr std::string_view kEffectiveness = "Эффективность ε";
inline constexpr std::string_view kTransferUnits = "Число единиц переноса NTU";
inline constexpr std::string_view kRequiredOutlet = "Требуемая T1к, гр.Ц";
inline constexpr std::string_view kRequiredArea = "Поверхность для нее F_REQ, м2";
inline constexpr std::string_view kReserve = "Запас поверхности, %";
inline constexpr std::string_view kShortfall = "Недостаток поверхности, %";
inline constexpr std::string_view kFoulingAvailable =
    "Допустимое загрязнение сверх запасов, м2*К/Вт";

inline constexpr std::string_view kMeasuredOutletMedium = "Измеренная T1к, гр.Ц";
inline constexpr std::string_view kMeasuredOutletWater = "Измеренная T2к, гр.Ц";
inline constexpr std::string_view kBalanceOutletWater = "T2к по тепловому балансу, гр.Ц";
inline constexpr std::string_view kHeatLoadMedium = "Нагрузка по среде Q1, кВт";
inline constexpr std::string_view kHeatLoadWater = "Нагрузка по воде Q2, кВт";
inline constexpr std::string_view kOverallMeasured = "Фактическая KT, Вт/(м2*К)";
inline constexpr std::string_view kFoulingMeasured = "Фактическое загрязнение, м2*К/Вт";
inline constexpr std::string_view kFoulingNegative =
    "не определено: теплообменник работает лучше чистого по расчету";
inline constexpr std::string_view kFoulingDesign = "Заложенное RF1 + RF2·D1/d, м2*К/Вт";

inline constexpr std::string_view kMethodRule = "Метод";
/// "расчет проектирования этих труб при пробных T1к, пока L_REQ не равна N·L = 36 м".
inline constexpr std::string_view kRatingMethod =
    "расчет проектирования этих труб повторяется при пробных T1к (T2к по тепловому балансу), "
    "пока расчетная длина L_REQ не равна установленной N·L = ";
inline constexpr std::string_view kDiagnosisMethod =
    "расчет проектирования этих труб при измеренных температурах; фактическая KT = Q1/(F·DT_MEAN), "
    "загрязнение 1/KT − 1/KT_CLEAN на наружной поверхности внутренней трубы; N·L = ";
inline constexpr std::string_view kMetres = report_text::kMetre;
inline constexpr std::string_view kDropRule = "Потеря давления";
inline constexpr std::string_view kDropOverLength =
    "по установленной длине N·L, с местными сопротивлениями; ";
inline constexpr std::string_view kDropAgainstAllowed =
    "сравнивается с допустимой DELTAP (выше нее — предупреждение)";
inline constexpr std::string_view kDropNotChecked = "допустимая не задана, не проверяется";
inline constexpr std::string_view kTypedMedium =
    "свойства, заданные пользователем при T1н и T2н; между ними по кривой своего рода";

}  // namespace hx::rating_sheet_text
