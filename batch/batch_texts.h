#pragma once

#include <string_view>

// Every text of the batch tool, in one place. The tool speaks Russian, like the desktop program.

namespace hx::batch_text {

// --- Reporting ---
/// In front of a message about one line of a JSON Lines input: "строка 3: ...".
inline constexpr std::string_view kLinePrefix = "строка ";
inline constexpr std::string_view kLineSeparator = ": ";

// --- Command line ---
/// The help, written out whole: the generated one would name the file argument in Latin and
/// align its Cyrillic by bytes.
inline constexpr std::string_view kHelp =
    "Расчет двухтрубного водяного холодильника без окон: исходные данные в JSON\n"
    "(один объект или JSON Lines, по объекту в строке), результат — распечатка отчета или "
    "JSON.\n"
    "\n"
    "Использование: hxcooler-batch [--json] [ФАЙЛ]\n"
    "\n"
    "Аргументы:\n"
    "  ФАЙЛ          файл с исходными данными; без него или \"-\" — стандартный ввод\n"
    "\n"
    "Параметры:\n"
    "  -h, --help    показать эту справку и выйти\n"
    "  --json        вывести результаты в JSON, по объекту на расчет\n";
inline constexpr std::string_view kUsageError = "Ошибка в командной строке.";
inline constexpr std::string_view kUsage = "Использование: hxcooler-batch [--json] [ФАЙЛ]";
inline constexpr std::string_view kCannotOpen = "Не удалось прочитать файл «";

}  // namespace hx::batch_text
