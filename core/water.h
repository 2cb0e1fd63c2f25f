#pragma once

#include <cstdint>

#include "core/bounded_array.h"
#include "core/design_case.h"

namespace hx {

/// Stores the built-in table of water at 0..80 °C into T_TAB, CP_W_TAB, MU_W_TAB, RO_W_TAB and
/// LAMBDA_W_TAB. Calling it again stores the same values.
void InitWaterTables(DesignCase& dc);

/// Index I of the upper point of the interval to interpolate in (the lower point is I - 1).
/// Searches from index 1 upward for the first entry strictly greater than t and stops at n,
/// so temperatures below the table use its first interval and those above its last.
std::int16_t FindBracket(const BoundedArray<float, 0, 8>& table, float t, std::int16_t n);

/// The straight line through (x_hi, y_hi) and (x_lo, y_lo) at x, rounded to single.
/// Fails with a division by zero when x_hi = x_lo.
float Interpolate(float y_hi, float y_lo, float x_hi, float x_lo, float x);

/// One water property at temperature t: table lookup by FindBracket(T_TAB, t, 8) and Interpolate
/// between the two bracketing entries (linear extrapolation outside 0..80 °C).
float waterProperty(const DesignCase& dc, const BoundedArray<float, 0, 8>& property, float t);

/// The same lookup with a bracket index found beforehand (one search serves several properties).
float waterPropertyAt(const DesignCase& dc, const BoundedArray<float, 0, 8>& property,
                      std::int16_t bracket, float t);

/// What the input window does once the temperatures are entered: TM2 = (T2k + T2n)/2, then
/// TM1 = (T1k + T1n)/2 (each rounded to single), InitWaterTables, and the water properties at
/// TM2 in the order CP_W, MU_W, LAMBDA_W, RO_W.
void setPropertyTemperatures(DesignCase& dc);

}  // namespace hx
