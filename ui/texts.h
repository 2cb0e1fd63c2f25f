#pragma once

#include <array>
#include <string_view>

namespace hx::texts {

// Every text of the user-interaction rules, in one place, exactly as the user reads it (UTF-8,
// blanks included). The windows keep their own captions.

/// The line end of every prompt: carriage return and line feed.
inline constexpr std::string_view kCrLf = "\r\n";

// --- Value prompt ---

/// First line of the value prompt and of the name prompt: two blanks, then the request.
inline constexpr std::string_view kPleaseEnter = "  ВВЕДИТЕ, ПОЖАЛУЙСТА";
/// Around the row's label on the second line.
inline constexpr std::string_view kLabelOpen = " (";
inline constexpr std::string_view kLabelClose = ")";
/// In front of the unit on the third line: three blanks, "в", one blank.
inline constexpr std::string_view kUnitLead = "   в ";
/// The last line: how to leave the program from a prompt.
inline constexpr std::string_view kQuitAdvice =
    " (для прекращения ввода данных и выхода из программы кликните любой буквенный символ)";

/// The line before the advice: the open range of the value, each bound as NumberText writes
/// it (with its own leading blank), "Допустимо: больше 20 и меньше 120".
inline constexpr std::string_view kRangeLead = "Допустимо: больше";
inline constexpr std::string_view kRangeAnd = " и меньше";

// --- Name prompt of the start window ---

/// The message of the name prompt: two lines.
inline constexpr std::string_view kNamePromptMessage =
    "  ВВЕДИТЕ, ПОЖАЛУЙСТА\r\n СВОЮ ФАМИЛИЮ И ИНИЦИАЛЫ";

// --- Input rows ---

/// The fixed texts of one input row. For rows 6..12 `prompt` is only the head of the prompt:
/// the property temperature follows it (see input_rows.h).
struct RowTexts {
    std::string_view label;
    std::string_view prompt;
    std::string_view unit;
};

inline constexpr std::string_view kUnitFlow = " кг/с";
inline constexpr std::string_view kUnitTemperature = " гр.Цельс.";
inline constexpr std::string_view kUnitHeatCapacity = " кДж/(кг*К)";
inline constexpr std::string_view kUnitViscosity = " сП(мПа*с)";
inline constexpr std::string_view kUnitConductivity = " Вт/(м*К)";
inline constexpr std::string_view kUnitDensity = " кг/м3";
inline constexpr std::string_view kUnitPressure = " ат";
inline constexpr std::string_view kUnitMillimetre = " мм";
inline constexpr std::string_view kUnitMetre = " м";

inline constexpr std::string_view kHeatCapacityAt =
    " Теплоемкость охлаждаемой среды ПРИ ТЕМПЕРАТУРЕ ";
inline constexpr std::string_view kViscosityAt = " Вязкость охлаждаемой среды ПРИ ТЕМПЕРАТУРЕ ";
inline constexpr std::string_view kConductivityAt =
    " Теплопроводность охлаждаемой среды ПРИ ТЕМПЕРАТУРЕ ";
inline constexpr std::string_view kDensityAt = " Плотность охлаждаемой среды ПРИ ТЕМПЕРАТУРЕ ";

/// Texts of rows 1..19; index 0 is unused.
inline constexpr std::array<RowTexts, 20> kRows{{
    {"", "", ""},
    {"G1", " Массовый расход охлаждаемой смеси", kUnitFlow},
    {"T1н", " НАЧАЛЬНУЮ температуру охлаждаемой среды", kUnitTemperature},
    {"T2н", " НАЧАЛЬНУЮ температуру ВОДЫ", kUnitTemperature},
    {"T1к", " КОНЕЧНУЮ температуру охлаждаемой среды", kUnitTemperature},
    {"T2к", " КОНЕЧНУЮ температуру ВОДЫ", kUnitTemperature},
    {"Cp1", kHeatCapacityAt, kUnitHeatCapacity},
    {"Cp2", kHeatCapacityAt, kUnitHeatCapacity},
    {"MU1", kViscosityAt, kUnitViscosity},
    {"MU2", kViscosityAt, kUnitViscosity},
    {"LAMBDA1", kConductivityAt, kUnitConductivity},
    {"LAMBDA2", kConductivityAt, kUnitConductivity},
    {"RO", kDensityAt, kUnitDensity},
    {"DELTAP1",
     " Максимально-возможное гидравлическое сопротивление теплообменника для охлаждаемой среды",
     kUnitPressure},
    {"DELTAP2", " Максимально-возможное гидравлическое сопротивление теплообменника для ВОДЫ",
     kUnitPressure},
    {"D1", " НАРУЖНЫЙ ДИАМЕТР ВНУТРЕННЕЙ ТРУБЫ", kUnitMillimetre},
    {"DELTA1", " ТОЛЩИНУ СТЕНКИ ВНУТРЕННЕЙ ТРУБЫ", kUnitMillimetre},
    {"D2", " НАРУЖНЫЙ ДИАМЕТР ВНЕШНЕЙ ТРУБЫ", kUnitMillimetre},
    {"DELTA2", " ТОЛЩИНУ СТЕНКИ ВНЕШНЕЙ ТРУБЫ", kUnitMillimetre},
    {"L", " ДЛИНУ СЕКЦИИ", kUnitMetre},
}};

// --- List entries ---

/// Pieces of a list entry: " " number ". " label " = " value "  " unit, and for the two
/// pressure-drop rows "  (" head " м)".
inline constexpr std::string_view kEntryLead = " ";
inline constexpr std::string_view kEntryNumberEnd = ". ";
inline constexpr std::string_view kEntryEquals = " = ";
inline constexpr std::string_view kEntryBeforeUnit = "  ";
inline constexpr std::string_view kHeadOpen = "  (";
inline constexpr std::string_view kHeadClose = " м)";

// --- Design case files; «…» encloses a field's or a file's name ---

inline constexpr std::string_view kNotAnObject = "Ожидается объект JSON с исходными данными";
inline constexpr std::string_view kMalformedJson = "Неверный JSON: ошибка разбора в позиции ";
inline constexpr std::string_view kNumberBeyondDouble =
    "Неверный JSON: число по модулю больше 1.8E308, наибольшего представимого";
inline constexpr std::string_view kFieldOpen = "Поле «";
inline constexpr std::string_view kFieldClose = "»";
inline constexpr std::string_view kMissingField = "Нет поля «";
/// After the missing field's name when a later field is present: "Нет поля «RO», хотя
/// задано следующее по порядку ввода поле «DELTAP1»".
inline constexpr std::string_view kMissingBeforeLater =
    "», хотя задано следующее по порядку ввода поле «";
inline constexpr std::string_view kUnknownField = "Неизвестное поле «";
inline constexpr std::string_view kOnlyNonStandard =
    " задается только для нестандартного теплообменника (STANDARD = 0)";
inline constexpr std::string_view kMustBeNumber = " должно быть числом, получено: ";
inline constexpr std::string_view kMustBeText = " должно быть строкой, получено: ";
inline constexpr std::string_view kStandardValues =
    ": допустимы значения 1 (стандартный теплообменник) и 0 (нестандартный)";
inline constexpr std::string_view kMediumValues = ": допустимы значения 1 (жидкость) и 2 (газ)";
inline constexpr std::string_view kOutOfRange =
    " вне допустимого диапазона: значение должно быть больше ";
inline constexpr std::string_view kAndBelow = " и меньше ";
inline constexpr std::string_view kAndNotZero = " и не равно 0";
inline constexpr std::string_view kEmptyRange =
    " (диапазон пуст: нижняя граница не меньше верхней)";
/// In front of what is wrong with a file: "Файл «/home/…/case.json»: Поле «T1k» = …".
inline constexpr std::string_view kFileOpen = "Файл «";
inline constexpr std::string_view kFileClose = "»: ";
inline constexpr std::string_view kCannotRead = "файл не найден или не читается";

}  // namespace hx::texts
