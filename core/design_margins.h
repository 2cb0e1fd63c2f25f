#pragma once

#include <array>
#include <string_view>

#include "core/design_case.h"

namespace hx {

// The design margins an engineer adds to a clean exchanger: a fouling resistance on each side
// of the inner tube and the conductivity of its wall. Each is an optional input whose default
// leaves every result as the clean stainless exchanger gives it.

/// Fouling resistance of a clean surface [m²·K/W].
inline constexpr float kCleanSurface = 0.0f;
/// Upper bound (excluded) of a fouling resistance [m²·K/W]: ten times the heaviest fouling the
/// standard tables list for a cooler's streams.
inline constexpr float kFoulingLimit = 0.01f;
/// Conductivity of the inner tube's wall when none is given [W/(m·K)]: stainless steel, the
/// value the overall coefficient has always used.
inline constexpr float kStainlessWallConductivity = 20.0f;
/// Open range of the wall's conductivity [W/(m·K)]: from below the nickel alloys to above
/// copper.
inline constexpr float kWallConductivityLower = 5.0f;
inline constexpr float kWallConductivityUpper = 450.0f;

/// The three margins, in the order they are read, written and shown.
enum class Margin : int {
    RF1,          ///< fouling on the cooled medium's side, outer surface of the inner tube
    RF2,          ///< fouling on the water's side, inner surface of the inner tube
    LAMBDA_WALL,  ///< conductivity of the inner tube's wall
};
inline constexpr std::array<Margin, 3> kMargins{Margin::RF1, Margin::RF2, Margin::LAMBDA_WALL};

/// The design-case field of a margin.
float& marginField(DesignCase& dc, Margin m);
float marginValue(const DesignCase& dc, Margin m);

/// The value that leaves the results as they are without the margin: 0, 0 and 20.
float marginDefault(Margin m);

/// True when a margin holds a value other than its default.
bool differsFromDefault(const DesignCase& dc, Margin m);

/// True when any margin holds a value other than its default.
bool hasDesignMargins(const DesignCase& dc);

}  // namespace hx
