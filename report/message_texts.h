/*
 * Holds the Russian texts of failure messages, warnings and the reasons a run has no result. Their
 * {FIELD} placeholders are replaced by message_phrase::filled from the design case, from an
 * examined pair's outcome or from a screening limit. FailureText picks the cause texts by failure
 * cause. arithmeticText joins the arithmetic pieces in this order: kArithmeticOpen, a kind phrase,
 * kWhileComputing, a kQuantities entry, an optional kForPair, then the advice. A placeholder name
 * that placeholderValue does not list is written as 0.
 */
#pragma once

#include <string_view>

// The texts of the calculation's failure messages and of the warnings beside a result, in one
// place. A name in braces is replaced by the value of that design-case field ({T2k} -> "95");
// the labels are those of the input rows (T2к is the field T2k).

namespace hx::message_text {

// --- Contradicting data: what is wrong, the values, what to change ---
inline constexpr std::string_view kMediumNotCooled =
    "Среда на выходе (T1к = {T1k} гр.Цельс.) не холоднее, чем на входе (T1н = {T1n} гр.Цельс.): "
    "среда не охлаждается. Уменьшите T1к или увеличьте T1н.";
// For cause WaterNotHeated; reads T2k and T2n from the design case.
inline constexpr std::string_view kWaterNotHeated =
    "Вода на выходе (T2к = {T2k} гр.Цельс.) не теплее, чем на входе (T2н = {T2n} гр.Цельс.): "
    "вода не нагревается. Увеличьте T2к или уменьшите T2н.";
// Chosen for a temperature cross whose field is "T2k": the water's outlet reaches the medium's
// inlet temperature.
inline constexpr std::string_view kWaterLeavesTooHot =
    "Вода на выходе (T2к = {T2k} гр.Цельс.) не холоднее среды на входе (T1н = {T1n} "
    "гр.Цельс.): теплообмен невозможен. Уменьшите T2к или увеличьте T1н.";
// Chosen for a temperature cross on any other field: the medium's outlet is no warmer than the
// water's inlet.
inline constexpr std::string_view kMediumLeavesTooCold =
    "Среда на выходе (T1к = {T1k} гр.Цельс.) не теплее воды на входе (T2н = {T2n} гр.Цельс.): "
    "теплообмен невозможен. Увеличьте T1к или уменьшите T2н.";
// For EqualMeanTemperatures. The medium's wall properties lie on a line through its values at TM1
// and TM2, which needs the two temperatures to differ.
inline constexpr std::string_view kEqualMeanTemperatures =
    "Средняя температура среды (TM1 = {TM1} гр.Цельс.) равна средней температуре воды (TM2 = "
    "{TM2} гр.Цельс.): свойства среды у стенки нельзя найти по прямой через две точки при одной "
    "температуре. Измените температуры теплоносителей так, чтобы средние температуры "
    "различались.";
// For NoBore: a wall at least half the outer diameter, as with D1 = 25 mm and DELTA1 = 12.5 mm,
// leaves no bore.
inline constexpr std::string_view kNoBore =
    "Стенка внутренней трубы (DELTA1 = {DELTA1} мм) не тоньше половины ее наружного диаметра "
    "(D1 = {D1} мм): у трубы нет проходного сечения для воды. Уменьшите DELTA1 или увеличьте D1.";
// For ClosedAnnulus: the outer tube's inner width, D2 less two walls, is not above D1. For
// example, D2 = 38, DELTA2 = 6.5 and D1 = 25 give 25 against 25.
inline constexpr std::string_view kClosedAnnulus =
    "Внешняя труба (D2 = {D2} мм, стенка DELTA2 = {DELTA2} мм) внутри не шире внутренней трубы "
    "(D1 = {D1} мм): между трубами нет проходного сечения для среды. Уменьшите DELTA2 или "
    "увеличьте D2.";

// --- Quantities beyond what the calculation can give ---
inline constexpr std::string_view kWallBeyondWaterTable =
    "Температура стенки со стороны воды (Tст2 = {T_ST2} гр.Цельс.) далеко за пределами таблицы "
    "свойств воды (0 - 80 гр.Цельс.): вязкость воды у стенки, продолженная по таблице, не "
    "положительна ({MU_W_ST} сП), и теплоотдачу к воде рассчитать нельзя; при атмосферном "
    "давлении вода у такой стенки кипит. Уменьшите T2к (больший расход воды охлаждает стенку) "
    "или T1н.";
// For TooManySections. 32767 is the top of the integer range that kInt16Overflow names, and
// {L_REQ} is the design case's required length.
inline constexpr std::string_view kTooManySections =
    "Требуемая длина труб ({L_REQ} м) не набирается из 32767 секций: такой теплообменник из "
    "секций не составить. Уменьшите расход среды G1 или разделите нагрузку между несколькими "
    "теплообменниками.";
// The advice sentence alone, worded as the end of kNoConvergence.
inline constexpr std::string_view kNoConvergenceAdvice =
    "Проверьте свойства среды при двух температурах (MU1, MU2, LAMBDA1, LAMBDA2).";
// For cause NoConvergence; the pair is named by the design case's D1, DELTA1, D2 and DELTA2.
inline constexpr std::string_view kNoConvergence =
    "Расчет коэффициента теплопередачи для труб {D1}x{DELTA1} / {D2}x{DELTA2} мм не сходится: "
    "коэффициенты теплоотдачи не устанавливаются от приближения к приближению. Проверьте "
    "свойства среды при двух температурах (MU1, MU2, LAMBDA1, LAMBDA2).";

// --- Arithmetic failures: "Расчет невозможен: " kind " при вычислении " quantity " (" field ")"
//     [" для труб " pair] ". " advice ---
inline constexpr std::string_view kArithmeticOpen = "Расчет невозможен: ";
// Joins a kind phrase to a quantity's genitive name: "деление на ноль" + this + "расхода воды".
inline constexpr std::string_view kWhileComputing = " при вычислении ";
// Appended only for a quantity with perPair set; filled from the design case's tube sizes.
inline constexpr std::string_view kForPair = " для труб {D1}x{DELTA1} / {D2}x{DELTA2} мм";

// Each kind phrase follows kArithmeticOpen and comes before kWhileComputing.
inline constexpr std::string_view kDivisionByZero = "деление на ноль";
// Also used for every kind that kindPhrase has no phrase for, such as InvalidInput, NoConvergence
// and OutOfRange.
inline constexpr std::string_view kOverflow = "переполнение (число вне допустимого диапазона)";
inline constexpr std::string_view kInvalidLog = "логарифм неположительного числа";
inline constexpr std::string_view kNegativePower = "дробная степень отрицательного числа";
// For Int16Overflow: the range of a signed 16-bit integer.
inline constexpr std::string_view kInt16Overflow = "целое число вне диапазона от -32768 до 32767";

/// What a quantity is, in the genitive after "при вычислении", and what to check.
struct QuantityText {
    // Matched against the failing field by quantityText and printed in parentheses. It is empty
    // only in kUnnamedQuantity, which drops the parentheses.
    std::string_view field;
    // In the genitive, since it follows kWhileComputing.
    std::string_view what;
    // Ends the message, after ". ".
    std::string_view advice;
    bool perPair;  ///< computed for a tube pair: the message names the pair
};

// Shared by S1, S2, W1, KAPPA and DP1.
inline constexpr std::string_view kCheckFlowAndSizes =
    "Проверьте расход G1, плотность RO и размеры труб.";
// Shared by RE1 and LAMBDA_TR.
inline constexpr std::string_view kCheckMediumFlow =
    "Проверьте расход G1, вязкость MU1 и размеры труб.";
// Shared by the water-side quantities W2, RE2, ALFA2 and DP2.
inline constexpr std::string_view kCheckWater =
    "Проверьте температуры воды T2н, T2к и размеры внутренней трубы.";
// Shared by the quantities that use the medium's wall properties, which come from the line through
// the two given points.
inline constexpr std::string_view kCheckMediumProperties =
    "Проверьте свойства среды при двух температурах (Cp1, Cp2, MU1, MU2, LAMBDA1, LAMBDA2): у "
    "стенки они находятся по прямой через эти две точки.";

// Searched in order by quantityText. Each field must equal the reported name byte for byte,
// including the Cyrillic "ст" in Cp1ст and LAMBDA1ст. Only Q, G2 and DT_MEAN have perPair false;
// every other entry makes the message name the pair.
inline constexpr QuantityText kQuantities[] = {
    {"Q", "тепловой нагрузки", "Проверьте расход G1, теплоемкость Cp1 и температуры среды.", false},
    {"G2", "расхода воды", "Проверьте температуры воды T2н и T2к.", false},
    {"DT_MEAN", "средней движущей силы теплопередачи", "Проверьте температуры теплоносителей.",
     false},
    {"S1", "проходного сечения межтрубного пространства", kCheckFlowAndSizes, true},
    {"S2", "проходного сечения внутренней трубы", kCheckFlowAndSizes, true},
    {"W1", "скорости охлаждаемой среды", kCheckFlowAndSizes, true},
    {"W2", "скорости воды", kCheckWater, true},
    {"RE1", "числа Рейнольдса для охлаждаемой среды", kCheckMediumFlow, true},
    {"RE2", "числа Рейнольдса для воды", kCheckWater, true},
    {"PR", "числа Прандтля", kCheckMediumProperties, true},
    {"KAPPA", "отношения диаметров кольцевого канала", kCheckFlowAndSizes, true},
    {"LAMBDA_TR", "коэффициента трения", kCheckMediumFlow, true},
    {"ALFA1", "коэффициента теплоотдачи от охлаждаемой среды", kCheckMediumProperties, true},
    {"ALFA2", "коэффициента теплоотдачи к воде", kCheckWater, true},
    {"KT", "коэффициента теплопередачи", kCheckMediumProperties, true},
    {"T_ST2", "температуры стенки со стороны воды", kCheckMediumProperties, true},
    {"T_ST1", "температуры стенки со стороны среды", kCheckMediumProperties, true},
    {"MU_W_ST", "вязкости воды у стенки", "Уменьшите T2к или T1н.", true},
    {"CP_W_ST", "теплоемкости воды у стенки", "Уменьшите T2к или T1н.", true},
    {"LAMBDA_W_ST", "теплопроводности воды у стенки", "Уменьшите T2к или T1н.", true},
    {"PR2_ST", "числа Прандтля воды у стенки", "Уменьшите T2к или T1н.", true},
    {"MU1_ST", "вязкости среды у стенки", kCheckMediumProperties, true},
    {"Cp1ст", "теплоемкости среды у стенки", kCheckMediumProperties, true},
    {"LAMBDA1ст", "теплопроводности среды у стенки", kCheckMediumProperties, true},
    {"PR1_ST", "числа Прандтля среды у стенки", kCheckMediumProperties, true},
    {"F_REQ", "требуемой поверхности теплопередачи", kCheckMediumProperties, true},
    {"L_REQ", "требуемой длины труб", kCheckMediumProperties, true},
    {"DP1", "гидравлического сопротивления для среды", kCheckFlowAndSizes, true},
    {"DP2", "гидравлического сопротивления для воды", kCheckWater, true},
};
// The entry for any field the table lacks: the message blames the results, names no field or pair
// and advises checking the input.
inline constexpr QuantityText kUnnamedQuantity = {"", "результатов", "Проверьте исходные данные.",
                                                  false};

// --- Warnings beside a result ---
inline constexpr std::string_view kWaterTableExtrapolated =
    "Таблица свойств воды доходит до 80 гр.Цельс., а средняя температура воды TM2 = {TM2} "
    "гр.Цельс. и температура стенки со стороны воды Tст2 = {T_ST2} гр.Цельс.: свойства воды "
    "выше 80 гр.Цельс. продолжены по прямой и менее точны.";
// {T_ST2} reads the pair's value when filled with a pair, else the design case's. The 100 is
// literal text, not a placeholder.
inline constexpr std::string_view kWallBoilingRisk =
    "Температура стенки со стороны воды Tст2 = {T_ST2} гр.Цельс. не ниже 100 гр.Цельс.: при "
    "атмосферном давлении вода у стенки может закипеть. Уменьшите T2к (больший расход воды "
    "охлаждает стенку) или держите воду под давлением.";

// Reads RE1 from the design case. The bound 2300 is literal text, not filled from a field.
inline constexpr std::string_view kLaminarMedium =
    "Течение охлаждаемой среды ламинарное (RE1 = {RE1}, не больше 2300): коэффициент "
    "теплоотдачи от среды найден по формуле для ламинарного течения, которая не учитывает "
    "естественную конвекцию, и его погрешность больше, чем при турбулентном течении.";
// As kLaminarMedium, for the water with RE2.
inline constexpr std::string_view kLaminarWater =
    "Течение воды ламинарное (RE2 = {RE2}, не больше 2300): коэффициент теплоотдачи к воде "
    "найден по формуле для ламинарного течения, которая не учитывает естественную конвекцию, и "
    "его погрешность больше, чем при турбулентном течении.";

// --- Why a run has no result: what rejected each pair, then what to change ---
inline constexpr std::string_view kNoStandardPairFits =
    "Ни одна из 17 стандартных пар труб не подходит для заданных условий.";
// For a user-given exchanger, in place of the sentence about the standard pairs.
inline constexpr std::string_view kOwnExchangerDoesNotFit =
    "Заданный теплообменник не подходит для заданных условий.";
/// Each followed by the numbers of the pairs: "Скорость воды больше 5 м/с: № 1, 2, 3."
inline constexpr std::string_view kPairsWaterTooFast = "Скорость воды больше {W2_MAX} м/с: ";
// {W1_MAX} reads W1_MAX(dc.MEDIUM), so the limit shown depends on the case's medium.
inline constexpr std::string_view kPairsMediumTooFast = "Скорость среды больше {W1_MAX} м/с: ";
// {DP1_MAX} is halfAllowedDrop(DELTAP1), the drop the screening allows, not DELTAP1 itself.
inline constexpr std::string_view kPairsMediumDrop =
    "Сопротивление для среды больше половины допустимого ({DP1_MAX} ат): ";
// As above, with halfAllowedDrop(DELTAP2).
inline constexpr std::string_view kPairsWaterDrop =
    "Сопротивление для воды больше половины допустимого ({DP2_MAX} ат): ";
// Leads the list of pairs whose calculation failed; such a pair can carry its reason in
// parentheses after its number.
inline constexpr std::string_view kPairsFailed = "Не рассчитываются: ";
/// With a no-break space: the number stays beside the sign when the text is broken into lines.
inline constexpr std::string_view kPairNumber = "№\u00A0";
// Separates single numbers and ranges in a pair list.
inline constexpr std::string_view kListSeparator = ", ";
/// Between the first and the last of three or more consecutive numbers: "№ 1–14".
inline constexpr std::string_view kRangeDash = "–";
/// Why one pair could not be computed, after its number in parentheses.
inline constexpr std::string_view kPairWallBeyondTable =
    "температура стенки со стороны воды Tст2 = {T_ST2} гр.Цельс. далеко за пределами таблицы "
    "свойств воды";
// A pair's reason when its heat-transfer iteration did not settle; it has no placeholders.
inline constexpr std::string_view kPairNoConvergence =
    "расчет коэффициента теплопередачи не сходится";
/// The user's exchanger: each limit it exceeds with its value.
inline constexpr std::string_view kOwnWaterTooFast =
    "Скорость воды W2 = {W2} м/с больше {W2_MAX} м/с.";
// {W1} exists only in the pair's list, so these own-exchanger texts need a Source naming the pair;
// with the design case alone, {W1} reads 0.
inline constexpr std::string_view kOwnMediumTooFast =
    "Скорость среды W1 = {W1} м/с больше {W1_MAX} м/с.";
// {DP1} is likewise a pair-only value, set against halfAllowedDrop(DELTAP1).
inline constexpr std::string_view kOwnMediumDrop =
    "Сопротивление для среды DP1 = {DP1} ат больше половины допустимого ({DP1_MAX} ат).";
// {DP2} is likewise pair-only, set against halfAllowedDrop(DELTAP2).
inline constexpr std::string_view kOwnWaterDrop =
    "Сопротивление для воды DP2 = {DP2} ат больше половины допустимого ({DP2_MAX} ат).";
// What to change, one sentence for each reason found.
inline constexpr std::string_view kAdviceWaterTooFast =
    "Увеличьте T2к: меньший расход воды течет медленнее.";
// For standard pairs rejected on medium velocity: the pairs are fixed, so only the flow can
// change.
inline constexpr std::string_view kAdviceMediumTooFast =
    "Уменьшите расход среды G1, разделив поток между несколькими теплообменниками.";
// For standard pairs rejected on the medium's pressure drop.
inline constexpr std::string_view kAdviceMediumDrop =
    "Увеличьте допустимое сопротивление для среды DELTAP1.";
// A higher T2k means less water, which also lowers the water's drop.
inline constexpr std::string_view kAdviceWaterDrop =
    "Увеличьте допустимое сопротивление для воды DELTAP2 или T2к.";
// For the user's own exchanger the tube sizes can change, so its advice names them.
inline constexpr std::string_view kAdviceOwnWaterTooFast =
    "Увеличьте проходное сечение внутренней трубы (D1, DELTA1) или T2к.";
// For the user's exchanger rejected on medium velocity: a wider annulus slows the medium.
inline constexpr std::string_view kAdviceOwnMediumTooFast =
    "Увеличьте кольцевой зазор между трубами (D2, DELTA2) или уменьшите расход среды G1.";
// For the user's exchanger rejected on the medium's drop.
inline constexpr std::string_view kAdviceOwnMediumDrop =
    "Увеличьте DELTAP1 или кольцевой зазор между трубами (D2, DELTA2).";
// For the user's exchanger rejected on the water's drop.
inline constexpr std::string_view kAdviceOwnWaterDrop =
    "Увеличьте DELTAP2, проходное сечение внутренней трубы (D1, DELTA1) или T2к.";
// Worded as the advice that ends kWallBeyondWaterTable.
inline constexpr std::string_view kAdviceWallBeyondTable =
    "Уменьшите T2к (больший расход воды охлаждает стенку) или T1н.";

}  // namespace hx::message_text
