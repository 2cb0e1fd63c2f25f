#pragma once

#include <string>

namespace hx {

/// The system's reason for a failed file operation, in Russian, from its error number (errno):
/// the common ones ("на диске нет места", "нет права доступа", "файловая система только для
/// чтения", ...) translated, any other as "системная ошибка N" with the system's own words.
std::string systemErrorText(int errorNumber);

}  // namespace hx
