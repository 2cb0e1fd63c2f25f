#pragma once

#include <string_view>

// Every text of the batch tool, in one place. The tool speaks Russian, like the desktop program.

namespace hx::batch_text {

// --- Input errors; «…» encloses the field's name ---
inline constexpr std::string_view kNotAnObject = "Ожидается объект JSON с исходными данными";
inline constexpr std::string_view kMalformedJson = "Неверный JSON: ошибка разбора в позиции ";
inline constexpr std::string_view kNumberBeyondDouble =
    "Неверный JSON: число по модулю больше 1.8E308, наибольшего представимого";
inline constexpr std::string_view kFieldOpen = "Поле «";
inline constexpr std::string_view kFieldClose = "»";
inline constexpr std::string_view kMissingField = "Нет поля «";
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

// --- Reporting ---
/// In front of a message about one line of a JSON Lines input: "строка 3: ...".
inline constexpr std::string_view kLinePrefix = "строка ";
inline constexpr std::string_view kLineSeparator = ": ";

// --- Command line ---
inline constexpr std::string_view kDescription =
    "Расчет двухтрубного водяного холодильника без окон: исходные данные в JSON (один объект "
    "или JSON Lines, по объекту в строке), результат - распечатка отчета или JSON.";
inline constexpr std::string_view kFileOption =
    "файл с исходными данными; без него или \"-\" - стандартный ввод";
inline constexpr std::string_view kJsonOption = "вывести результаты в JSON, по объекту на расчет";
inline constexpr std::string_view kHelpOption = "показать эту справку и выйти";
inline constexpr std::string_view kUsageError = "Ошибка в командной строке.";
inline constexpr std::string_view kUsage = "Использование: hxcooler-batch [--json] [ФАЙЛ]";
inline constexpr std::string_view kCannotOpen = "Не удалось прочитать файл «";

}  // namespace hx::batch_text
