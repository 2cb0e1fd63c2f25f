#pragma once

#include <string_view>

namespace hx::texts {

// Every text of the value prompt and the name prompt, in one place, exactly as the user reads
// it (UTF-8, blanks included). The rows keep theirs in rules/row_texts.h, the windows their
// captions.

/// The program's title: the caption of its prompts and messages, and the title of its printout.
inline constexpr char kProgramTitle[] = "Расчет двухтрубного водяного холодильника";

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

// --- Name prompt of the start window ---

/// The message of the name prompt: two lines.
inline constexpr std::string_view kNamePromptMessage =
    "  ВВЕДИТЕ, ПОЖАЛУЙСТА\r\n СВОЮ ФАМИЛИЮ И ИНИЦИАЛЫ";

}  // namespace hx::texts
