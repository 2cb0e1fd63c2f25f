#include "ui/windows/keyboard_layout.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace hx {

void activateSystemKeyboardLayout(std::uint32_t layout) {
#ifdef _WIN32
    // The layout handle carries the identifier in its low bits; flags 0, result not needed.
    ActivateKeyboardLayout(reinterpret_cast<HKL>(static_cast<ULONG_PTR>(layout)), 0);
#else
    static_cast<void>(layout);
#endif
}

}  // namespace hx
