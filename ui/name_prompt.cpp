#include "ui/name_prompt.h"

#include "core/design_case.h"
#include "core/fixed_text.h"
#include "ui/layout_conversion.h"

namespace hx {

std::string userNameFromAnswer(std::string_view answer) {
    std::string name = fitText(blankControls(answer), kUserNameLength);
    ConvertLayout(name, kToCyrillicCapitals);
    return fitText(name, kUserNameLength);
}

}  // namespace hx
