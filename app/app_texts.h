#pragma once

#include <string_view>

// The texts of the desktop program's command line, in Russian like its windows.

namespace hx::app_text {

inline constexpr std::string_view kHelpFlag = "--help";
inline constexpr std::string_view kHelpShortFlag = "-h";
inline constexpr std::string_view kVersionFlag = "--version";
/// --version prints the name and the version: "hxcooler 1.0".
inline constexpr std::string_view kProgramName = "hxcooler";

/// Laid out like the batch tool's help: the explanations from column 30, lines of at most 100
/// characters.
inline constexpr std::string_view kHelp =
    R"(Расчет двухтрубного водяного холодильника в окнах: исходные данные вводятся по строкам, результат —
отчет на экране, в печати и в PDF.

Использование: hxcooler [ФАЙЛ]

Аргументы:
  ФАЙЛ                        случай расчета (JSON), который сразу открывается в окне ввода; без
                              него программа предлагает продолжить прошлый сеанс, если он сохранен

Параметры:
  -h, --help                  показать эту справку и выйти
  --version                   показать версию программы и выйти

Принимаются и стандартные параметры Qt, например -platform и -style. Расчет без окон:
hxcooler-batch --help.
)";

}  // namespace hx::app_text
