#pragma once

#include <string_view>

// Every text of the batch tool, in one place. The tool speaks Russian, like the desktop program.

namespace hx::batch_text {

// --- Reporting ---
/// In front of a message about one line of a JSON Lines input: "строка 3: ...".
inline constexpr std::string_view kLinePrefix = "строка ";
inline constexpr std::string_view kLineSeparator = ": ";
/// The line in front of each printout of a JSON Lines input, "=== строка 3 ===", after a form
/// feed from the second on.
inline constexpr std::string_view kCaseHeaderOpen = "=== строка ";
inline constexpr std::string_view kCaseHeaderClose = " ===";
// --- Command line ---
// The help is the tool's own (see main.cpp): the generated one would name the file argument in
// Latin and align Cyrillic by bytes.
inline constexpr std::string_view kDescription =
    "Расчет двухтрубного водяного холодильника без окон: исходные данные в JSON (один объект "
    "или JSON Lines, по объекту в строке), результат — распечатка отчета или JSON.";
/// Every form of the command line, one to a line, in the help and after a wrong one.
inline constexpr std::string_view kUsage =
    "Использование: hxcooler-batch [--json] [ФАЙЛ]\n"
    "               hxcooler-batch --sweep ПАРАМЕТР=ОТ:ДО:N [--json | --csv] [ФАЙЛ]\n"
    "               hxcooler-batch --fluids [--json]";
inline constexpr std::string_view kArgumentsHeading = "Аргументы:";
inline constexpr std::string_view kOptionsHeading = "Параметры:";
inline constexpr std::string_view kFileArgument = "ФАЙЛ";
inline constexpr std::string_view kFileOption =
    "файл с исходными данными; без него или \"-\" — стандартный ввод";
inline constexpr std::string_view kHelpFlag = "-h, --help";
inline constexpr std::string_view kHelpOption = "показать эту справку и выйти";
inline constexpr std::string_view kVersionFlag = "--version";
inline constexpr std::string_view kVersionOption = "показать версию программы и выйти";
/// --version prints the name and the version: "hxcooler-batch 1.0".
inline constexpr std::string_view kProgramName = "hxcooler-batch";
inline constexpr std::string_view kJsonFlag = "--json";
inline constexpr std::string_view kJsonOption = "вывести результаты в JSON, по объекту на расчет";
inline constexpr std::string_view kSweepFlag = "--sweep ";
inline constexpr std::string_view kCsvFlag = "--csv";
inline constexpr std::string_view kPdfFlag = "--pdf ФАЙЛ";
inline constexpr std::string_view kPdfOption =
    "записать распечатку расчета и его лист данных в файл PDF (две страницы А4; для поверочного "
    "расчета и загрязнения — их отчет); для одного расчета";
inline constexpr std::string_view kPdfWithSweep = "--pdf пишет страницы одного расчета, не серии.";
inline constexpr std::string_view kPdfSeveralCases =
    "--pdf пишет страницы одного расчета, а во входе их несколько (JSON Lines).";
inline constexpr std::string_view kCannotWritePdf = "Не удалось записать файл PDF «";
inline constexpr std::string_view kCannotWritePdfEnd = "».";
inline constexpr std::string_view kNoPdfWriter =
    "Для --pdf нужна программа hxcooler-batch-pdf (рядом с hxcooler-batch или в "
    "../libexec/hxcooler/), а она не найдена: эта установка не пишет PDF.";
inline constexpr std::string_view kUsageError = "Ошибка в командной строке.";
inline constexpr std::string_view kCannotOpen = "Не удалось прочитать файл «";
inline constexpr std::string_view kCannotOpenBecause = "»: ";

}  // namespace hx::batch_text

namespace hx::batch_text {

// --- The fluid databank (--fluids) ---
inline constexpr std::string_view kFluidsFlag = "--fluids";
inline constexpr std::string_view kFluidsOption =
    "вывести справочник сред (с --json — в JSON) и выйти";
inline constexpr std::string_view kFluidNoParameters = "  Параметров нет.";
inline constexpr std::string_view kFluidDefault = ", по умолчанию ";
inline constexpr std::string_view kFluidValidity = "  Пределы, гр.Цельс.: ";
inline constexpr std::string_view kFluidGas = "  Газ (ГАЗ), давление P абсолютное.";
inline constexpr std::string_view kFluidSource = "  Источник: ";

}  // namespace hx::batch_text
