#pragma once

#include <cstdint>

#include "core/bounded_array.h"
#include "core/design_case.h"
#include "core/numeric.h"

namespace hx {

// The lookups are inline: the overall-coefficient iteration makes a dozen of them per pass.

/// The temperatures of the first and the last row of the built-in water table [°C]; beyond
/// them the table's end segments are extrapolated.
inline constexpr float kWaterTableFirst = 0.0f;
inline constexpr float kWaterTableLast = 80.0f;

/// Stores the built-in table of water at 0..80 °C into T_TAB, CP_W_TAB, MU_W_TAB, RO_W_TAB and
/// LAMBDA_W_TAB. Calling it again stores the same values.
void InitWaterTables(DesignCase& dc);

/// Index I of the upper point of the interval to interpolate in (the lower point is I - 1).
/// Searches from index 1 upward for the first entry strictly greater than t and stops at n,
/// so temperatures below the table use its first interval and those above its last.
inline std::int16_t FindBracket(const BoundedArray<float, 0, 8>& table, float t, std::int16_t n) {
    std::int16_t i = 0;
    for (;;) {
        ++i;
        if (table(i) > t || i == n) {
            return i;
        }
    }
}

/// The straight line through (x_hi, y_hi) and (x_lo, y_lo) at x, rounded to single.
/// Fails with a division by zero when x_hi = x_lo.
inline float Interpolate(float y_hi, float y_lo, float x_hi, float x_lo, float x) {
    const double xd = x;
    return single(divide((xd - x_lo) * y_hi - (xd - x_hi) * y_lo, double{x_hi} - x_lo));
}

/// One water property at temperature t: table lookup by FindBracket(T_TAB, t, 8) and Interpolate
/// between the two bracketing entries (linear extrapolation outside 0..80 °C).
float waterProperty(const DesignCase& dc, const BoundedArray<float, 0, 8>& property, float t);

/// The same lookup with a bracket index found beforehand (one search serves several properties).
inline float waterPropertyAt(const DesignCase& dc, const BoundedArray<float, 0, 8>& property,
                             std::int16_t bracket, float t) {
    return Interpolate(property(bracket), property(bracket - 1), dc.T_TAB(bracket),
                       dc.T_TAB(bracket - 1), t);
}

/// Accepts the water's viscosity looked up at the wall temperature T_ST2 [cP]. Beyond 80 °C the
/// table's last segment is extrapolated, and from about 150 °C on it gives no positive
/// viscosity: fails with OutOfRange, cause WallBeyondWaterTable, field T_ST2 with its value.
void checkWallViscosity(float MU_W_ST, float T_ST2);

/// The mean temperature of a stream from its inlet and outlet [°C]: (inlet + outlet)/2 in
/// double, stored in single; TM1 of the medium and TM2 of the water.
float meanTemperature(float inlet, float outlet);

/// What the input window does once the temperatures are entered: TM2 = (T2k + T2n)/2, then
/// TM1 = (T1k + T1n)/2 (each rounded to single), InitWaterTables, and the water properties at
/// TM2 in the order CP_W, MU_W, LAMBDA_W, RO_W.
void setPropertyTemperatures(DesignCase& dc);

}  // namespace hx
