#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace hx::fluids {

/// A number for a message: at most four significant figures, locale-free ("155.3", "-10").
std::string numberForMessage(double value);

/// `pattern` with every "{name}" replaced by its value; names without a value stay as they are.
std::string fillText(std::string_view pattern,
                     std::initializer_list<std::pair<std::string_view, std::string>> values);

}  // namespace hx::fluids
