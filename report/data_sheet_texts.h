#pragma once

#include <string_view>

#include "report/report_texts.h"

// The texts of the data sheet that follows the report on paper. Units are written as the report
// writes them ("м2", "Вт/(м2*К)", "гр.Ц").
namespace hx::sheet_text {

inline constexpr std::string_view kTitle = "ЛИСТ ДАННЫХ";
/// Stands for a value that was not given.
inline constexpr std::string_view kNone = "—";

// --- The case ---
inline constexpr std::string_view kCaseHeading = "РАСЧЕТ";
inline constexpr std::string_view kUserColumn = "Исполнитель";
inline constexpr std::string_view kDateColumn = "Дата";
inline constexpr std::string_view kFileColumn = "Файл расчета";
inline constexpr std::string_view kItemColumn = "Позиция";
inline constexpr std::string_view kNotSaved = "не сохранен";

// --- The exchanger ---
inline constexpr std::string_view kExchangerHeading = "ТЕПЛООБМЕННИК";
inline constexpr std::string_view kPair = "Пара труб";
/// Followed by the pair's number: "№ 17 по каталогу".
inline constexpr std::string_view kCataloguePairLead = "№ ";
inline constexpr std::string_view kCataloguePairEnd = " по каталогу";
inline constexpr std::string_view kUserPair = "заданная пользователем";
inline constexpr std::string_view kNoStandardPair = "не подобрана: ни одна пара не подходит";
inline constexpr std::string_view kUserPairUnsuitable = "не подходит";
inline constexpr std::string_view kInnerTube = "Внутренняя труба, мм";
inline constexpr std::string_view kOuterTube = "Наружная труба, мм";
inline constexpr std::string_view kHeatLoad = "Тепловая нагрузка Q, кВт";
inline constexpr std::string_view kWaterFlow = "Расход воды G2, кг/с";
inline constexpr std::string_view kMeanDifference = "Средний напор DT_MEAN, гр.Ц";
inline constexpr std::string_view kOverall = "Теплопередача KT, Вт/(м2*К)";
inline constexpr std::string_view kOverallClean = "Без загрязнений KT_CLEAN, Вт/(м2*К)";
inline constexpr std::string_view kRequiredArea = "Расчетная поверхность F_REQ, м2";
inline constexpr std::string_view kRequiredLength = "Расчетная длина L_REQ, м";

// --- The sections ---
inline constexpr std::string_view kSectionsHeading = "СЕКЦИИ";
inline constexpr std::string_view kSectionLengthColumn = "Секция, м";
inline constexpr std::string_view kSectionCountColumn = "Число";
inline constexpr std::string_view kTubeLengthColumn = "Длина, м";
inline constexpr std::string_view kInstalledAreaColumn = "F, м2";
inline constexpr std::string_view kReserveColumn = "Запас, %";

// --- The streams ---
inline constexpr std::string_view kStreamsHeading = "ПОТОКИ";
inline constexpr std::string_view kMediumColumn = "Среда";
inline constexpr std::string_view kWaterColumn = "Вода";
inline constexpr std::string_view kVelocity = "Скорость W, м/с";
inline constexpr std::string_view kReynolds = "Число Рейнольдса RE";
inline constexpr std::string_view kFilm = "Теплоотдача ALFA, Вт/(м2*К)";
inline constexpr std::string_view kWall = "Температура стенки, гр.Ц";
inline constexpr std::string_view kDrop = "Потеря давления DP, ат";
inline constexpr std::string_view kDropAllowed = "Допустимая потеря, ат";
/// Between the drop the screening allows and the drop given: "0.5 из 1".
inline constexpr std::string_view kOutOf = " из ";

// --- The basis ---
inline constexpr std::string_view kBasisHeading = "ОСНОВАНИЯ РАСЧЕТА";
inline constexpr std::string_view kRuleColumn = "Правило";
inline constexpr std::string_view kAppliedColumn = "Принято в расчете";

inline constexpr std::string_view kDropRule = "Отбор по потере давления";
/// "DP ≤ 0.5 · DELTAP: среда 0.5 ат, вода 0.5 ат".
inline constexpr std::string_view kDropRuleLead = "DP ≤ ";
inline constexpr std::string_view kDropRuleMiddle = " · DELTAP: среда ";
inline constexpr std::string_view kDropRuleWater = " ат, вода ";
inline constexpr std::string_view kAt = report_text::kUnitAt;

inline constexpr std::string_view kSectionRule = "Число секций";
/// "длина секций не менее 1.2 · L_REQ (запас 20 %)".
inline constexpr std::string_view kSectionRuleLead = "длина секций не менее ";
inline constexpr std::string_view kSectionRuleMiddle = " · L_REQ (запас ";
inline constexpr std::string_view kPercentClose = " %)";

inline constexpr std::string_view kLossRule = "Местные сопротивления";
/// "1.2 · λ·(L/d)·ρw²/2: трение прямых труб с надбавкой на повороты, входы и выходы".
inline constexpr std::string_view kLossRuleEnd =
    " · λ·(L/d)·ρw²/2: трение прямых труб с надбавкой на повороты, входы и выходы";

inline constexpr std::string_view kVelocityRule = "Предел скорости";
/// "жидкость ≤ 5 м/с, вода ≤ 5 м/с".
inline constexpr std::string_view kLiquid = "жидкость ≤ ";
inline constexpr std::string_view kGas = "газ ≤ ";
inline constexpr std::string_view kWaterAtMost = " м/с, вода ≤ ";
inline constexpr std::string_view kMetresPerSecond = " м/с";

inline constexpr std::string_view kRegimeRule = "Режимы течения";
/// "ламинарное RE ≤ 2300; трение переходное до 4000; развитое турбулентное RE > 10000".
inline constexpr std::string_view kRegimeLaminar = "ламинарное RE ≤ ";
inline constexpr std::string_view kRegimeTransition = "; трение переходное до ";
inline constexpr std::string_view kRegimeFullyTurbulent = "; развитое турбулентное RE > ";

/// "Теплоотдача среды, RE1 = 14100"; without a result, the rule for every regime.
inline constexpr std::string_view kMediumFilmRule = "Теплоотдача среды";
inline constexpr std::string_view kWaterFilmRule = "Теплоотдача воды";
inline constexpr std::string_view kRE1Lead = ", RE1 = ";
inline constexpr std::string_view kRE2Lead = ", RE2 = ";
/// Before each regime's correlation where the rule is given for all of them.
inline constexpr std::string_view kForLaminar = "ламинарное: ";
inline constexpr std::string_view kForTurbulent = "; иначе ";
inline constexpr std::string_view kRuleSeparator = "; ";

// The correlations, each with its source. The wall correction follows each main one.
inline constexpr std::string_view kAnnulusLaminar =
    "Гнилинский, кольцевой канал, ламинарный участок: Nu = 3.66 + 1.2·(D/d)^0.8 + "
    "0.19·(1 + 0.14·(d/D)^0.5)·X^0.8 / (1 + 0.117·X^0.467)";
inline constexpr std::string_view kAnnulusTurbulent =
    "Гнилинский (1976) с множителем кольцевого канала 0.86·κ^−0.16 и членом длины "
    "(1 + (de/L)^(2/3))";
inline constexpr std::string_view kAnnulusPowerLaw =
    "меньшее из него и Nu = 0.017·Re^0.8·Pr^0.4·(D/d)^0.18·(Pr/Prст)^0.25";
inline constexpr std::string_view kTubeLaminar =
    "Хаузен, начальный участок: Nu = 3.66 + 0.19·Gz^0.8 / (1 + 0.117·Gz^0.467)";
inline constexpr std::string_view kTubeTurbulent =
    "Гнилинский (1976) с членом длины (1 + (d/L)^(2/3))";
inline constexpr std::string_view kTubePowerLaw =
    "меньшее из него и Михеева Nu = 0.021·Re^0.8·Pr^0.43·(Pr/Prст)^0.25";
inline constexpr std::string_view kWallCorrection = "; поправка Зидера — Тейта (μ/μст)^0.14";

inline constexpr std::string_view kFrictionRule = "Коэффициент трения";
inline constexpr std::string_view kFrictionMedium = "среда: ";
inline constexpr std::string_view kFrictionWater = "; вода: ";
inline constexpr std::string_view kAnnulusLaminarFriction = "Φ(κ)/Re, кольцевой канал";
inline constexpr std::string_view kTubeLaminarFriction = "64/Re (Пуазейль)";
inline constexpr std::string_view kTransitionFriction = "переходная область, по lg Re";
inline constexpr std::string_view kTurbulentFriction = "Филоненко 1/(1.82·lg Re − 1.64)²";
/// Without a result: "по режиму каждой пары: ламинарное — ..., иначе ...".
inline constexpr std::string_view kFrictionByRegime =
    "по режиму каждой пары: 64/Re (в кольцевом канале Φ(κ)/Re), переходная область, "
    "Филоненко 1/(1.82·lg Re − 1.64)²";

inline constexpr std::string_view kWaterRule = "Свойства воды";
/// "таблица 0…80 гр.Ц, линейная интерполяция; при TM2 = 27.5 гр.Ц".
inline constexpr std::string_view kWaterTable = "таблица ";
inline constexpr std::string_view kRangeDots = "…";
inline constexpr std::string_view kWaterTableEnd = " гр.Ц, линейная интерполяция; при TM2 = ";
inline constexpr std::string_view kCelsius = report_text::kUnitCelsius;

inline constexpr std::string_view kMediumRule = "Свойства среды";
/// The databank fluid the properties came from, with its parameters and its source.
inline constexpr std::string_view kFluidRule = "Среда";
/// "жидкость, заданы при TM1 = 65 и TM2 = 27.5 гр.Ц, между ними линейно".
inline constexpr std::string_view kLiquidMedium = "жидкость";
inline constexpr std::string_view kGasMedium = "газ";
inline constexpr std::string_view kGivenAt = ", заданы при TM1 = ";
inline constexpr std::string_view kAndAt = " и TM2 = ";
inline constexpr std::string_view kLinearBetween = " гр.Ц, между ними линейно";

inline constexpr std::string_view kMarginsRule = "Запасы";
/// "RF1 = 0 м2*К/Вт, RF2 = 0 м2*К/Вт, стенка 20 Вт/(м*К)".
inline constexpr std::string_view kRF1 = "RF1 = ";
inline constexpr std::string_view kRF2 = ", RF2 = ";
inline constexpr std::string_view kFouling = report_text::kUnitFoulingResistance;
inline constexpr std::string_view kWallConductivity = ", стенка ";
inline constexpr std::string_view kConductivity = report_text::kUnitConductivity;

// --- The screening ---
inline constexpr std::string_view kScreeningHeading = "ОТБОР ВАРИАНТОВ";
inline constexpr std::string_view kCheckHeading = "ПРОВЕРКА ТЕПЛООБМЕННИКА";

// --- The warnings ---
inline constexpr std::string_view kWarningsHeading = "ПРЕДУПРЕЖДЕНИЯ";
inline constexpr std::string_view kNoWarnings = "нет";

}  // namespace hx::sheet_text
