#pragma once

#include <cstdint>
#include <optional>

#include <fuzzer/FuzzedDataProvider.h>

#include "core/design_case.h"
#include "rules/input_rows.h"

namespace hx::fuzz {

/// A value the value prompt accepts for a range, chosen by the fuzzer's bytes: spread evenly
/// over the range, spread over its decades, or a few single-precision steps above the lower or
/// below the upper bound (where the extreme cases live). Empty when the range admits no value,
/// as row 4 does once T1n <= T2n.
std::optional<float> acceptedValue(FuzzedDataProvider& bytes, const RowRange& range);

/// Enters a row as the input window does: its range from the current design case, then an
/// accepted value into its field. False when the range admits no value.
bool enterRow(FuzzedDataProvider& bytes, DesignCase& dc, std::int16_t row);

/// A design case entered as the input window enters it: mode, medium and name, rows 1..5,
/// the property temperatures and the water properties at TM2, rows 6..14 and, in non-standard
/// mode, rows 15..19, each inside the range its row has at that moment. Empty when some row
/// admits no value.
std::optional<DesignCase> enterDesignCase(FuzzedDataProvider& bytes);

}  // namespace hx::fuzz
