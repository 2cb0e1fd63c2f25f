#pragma once

#include <string>
#include <string_view>

#include "ui/texts.h"

namespace hx {

/// The message of the start window's name prompt (two lines joined by CRLF).
inline constexpr std::string_view kNamePromptMessage = texts::kNamePromptMessage;

/// USER_NAME from the typed answer to the name prompt: exactly 30 characters of Cyrillic
/// capitals, left-aligned and padded with blanks. Its control characters become blanks (see
/// blankControls); the answer is fitted to 30 characters, its
/// layout repaired towards Cyrillic capitals ("ntcn" becomes "ТЕСТ"), and fitted to 30 again.
/// Cancel (the empty answer) gives 30 blanks.
std::string userNameFromAnswer(std::string_view answer);

}  // namespace hx
