#pragma once

#include <string>
#include <string_view>

#include "core/design_case.h"
#include "core/design_margins.h"
#include "rules/input_quantities.h"

namespace hx {

// The texts of the three design margins (fouling on each side of the inner tube, the wall's
// conductivity) as the windows, the messages and the design case files show them, and the rule
// that accepts a typed value. The values themselves and their defaults are the core's; the keys,
// texts and ranges are described with every other input quantity (input_quantities.h).

/// The design-case name of a margin, which is also its key in a design case file: "RF1",
/// "RF2", "LAMBDA_WALL".
std::string_view marginKey(Margin m);

/// RF1, RF2: 0 <= value < 0.01 m²·K/W; LAMBDA_WALL: 5 < value < 450 W/(m·K).
QuantityRange marginRange(Margin m);

/// True when `value` lies in the margin's range.
bool isAdmissibleMargin(Margin m, float value);

/// What a margin is, in a few words: "Загрязнение со стороны охлаждаемой среды".
std::string_view marginName(Margin m);

/// The unit of a margin with its leading blank: " м2*К/Вт", " Вт/(м*К)".
std::string_view marginUnit(Margin m);

/// The range of a margin in words, each bound as the shortest text that reads back to it:
/// "не меньше 0 и меньше 0.01", "больше 5 и меньше 450".
std::string marginRangeText(Margin m);

/// Why a typed value is refused: "RF1: значение должно быть не меньше 0 и меньше 0.01
/// м2*К/Вт".
std::string marginRefusal(Margin m);

/// The three margins of a design case on three lines (CRLF between them), each value in the
/// report's style of digits: "RF1 = 0.000176 м2*К/Вт", "RF2 = 0 м2*К/Вт", "LAMBDA_WALL = 385
/// Вт/(м*К)".
std::string marginsSummary(const DesignCase& dc);

/// The text a list of typical values shows for one of them: its name and, in parentheses, its
/// value as the shortest fixed text that reads back to it: "Медь (385)", "Морская вода
/// (0.000088)".
std::string typicalValueText(std::string_view name, float value);

}  // namespace hx
