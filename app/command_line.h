#pragma once

#include <optional>
#include <string>

// What the desktop program's command line asks before any window opens. Pure and free of Qt:
// the help and the version are printed before Qt starts, so they need no display.

namespace hx::app {

/// The text to print for a command line that asks for the help (-h, --help) or the version
/// (--version), wherever among the arguments; nothing for one that starts the windows.
/// `arguments` are argv without the program's name.
std::optional<std::string> commandLineAnswer(int count, const char* const* arguments);

}  // namespace hx::app
