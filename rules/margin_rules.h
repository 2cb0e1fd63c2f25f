#pragma once

#include <string>
#include <string_view>

#include "core/design_margins.h"

namespace hx {

// The texts of the three design margins (fouling on each side of the inner tube, the wall's
// conductivity) as the windows, the messages and the design case files show them, and the rule
// that accepts a typed value. The values themselves, their defaults and ranges are the core's.

/// What a margin is, in a few words: "Загрязнение со стороны охлаждаемой среды".
std::string_view marginName(Margin m);

/// The unit of a margin with its leading blank: " м2*К/Вт", " Вт/(м*К)".
std::string_view marginUnit(Margin m);

/// The range of a margin in words, each bound as the shortest text that reads back to it:
/// "не меньше 0 и меньше 0.01", "больше 5 и меньше 450".
std::string marginRangeText(Margin m);

}  // namespace hx
