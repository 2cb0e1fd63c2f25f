#pragma once

#include <cstdint>
#include <string_view>

#include "core/design_case.h"
#include "core/design_margins.h"

namespace hx {

// The values of the input rows and of the design margins as a design case object holds them:
// each row's key, and the rules that take a value into its row or margin, shared by the reading
// of a design case object and by every run that changes one value of a case already read (a
// trade-off study).

/// The key of input row `row` (1..19) in a design case object: "G1", "T1n", ..., "DELTA2", "L".
/// A row number outside 1..19 is a programming error: std::out_of_range.
std::string_view rowKey(std::int16_t row);

/// Takes `value` into input row `row` of `dc` as the value prompt would: checks it against the
/// row's open range, as the rows before it stand in `dc` make that range, never 0, and stores
/// it. Throws InputError for a value out of range: the row's key, the value as `valueText` gives
/// it (the text the user wrote; empty: the shortest text that reads back to `value`), the range
/// with the row's unit, and that the range is empty where it is.
void acceptRowValue(DesignCase& dc, std::int16_t row, float value, std::string_view valueText = {});

/// Takes `value` into a design margin of `dc`: checks it against the margin's range and stores
/// it. Throws InputError for a value out of range: the margin's key, the value as `valueText`
/// gives it (empty: the shortest text that reads back to `value`), the range in words and the
/// unit.
void acceptMarginValue(DesignCase& dc, Margin m, float value, std::string_view valueText = {});

/// Checks once more, in input order, every row of the mode that `dc` holds, as readCase checks
/// the values of a design case object, and sets TM1, TM2 and the water's properties at TM2 once
/// the temperatures are in; then the design margins, as readCase checks them after the rows. A
/// case whose object readCase would accept comes out as readCase leaves it; otherwise throws
/// InputError as readCase does for the first value out of its range, the value given as the
/// shortest text that reads back to it.
void recheckInputs(DesignCase& dc);

}  // namespace hx
