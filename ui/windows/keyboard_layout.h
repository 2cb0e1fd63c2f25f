#pragma once

#include <cstdint>

namespace hx {

/// Makes a keyboard layout (a Windows language and layout identifier such as 0x04190419)
/// active for the program. Only Windows has such a call; elsewhere this does nothing, and the
/// layout repair of typed text keeps the input right.
void activateSystemKeyboardLayout(std::uint32_t layout);

}  // namespace hx
