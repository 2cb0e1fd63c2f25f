#include "app/command_line.h"

#include <span>
#include <string_view>

#include "app/app_texts.h"

namespace hx::app {

std::optional<std::string> commandLineAnswer(int count, const char* const* arguments) {
    for (const std::string_view argument : std::span(arguments, static_cast<std::size_t>(count))) {
        if (argument == app_text::kHelpFlag || argument == app_text::kHelpShortFlag) {
            return std::string(app_text::kHelp);
        }
        if (argument == app_text::kVersionFlag) {
            return std::string(app_text::kProgramName) + ' ' + HX_VERSION + '\n';
        }
    }
    return std::nullopt;
}

}  // namespace hx::app
