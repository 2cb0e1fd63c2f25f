#pragma once

#include <span>
#include <string_view>

namespace hx {

// Typical values of the design margins, for an engineer who has no figures of his own: the
// fouling resistances of the standard tables for cooling water and for process streams, and the
// conductivities of the usual tube materials. All in SI units.
//
// Fouling resistances: Standards of the Tubular Exchanger Manufacturers Association (TEMA),
// 9th ed., 2007, table RGP-T-2.4 "Design fouling resistances", given there in h·ft²·°F/Btu and
// converted with 1 h·ft²·°F/Btu = 0.1761 m²·K/W. Cooling water is listed for water up to 52 °C
// (125 °F) or above, and for a water velocity up to 0.9 m/s (3 ft/s) or above.
//
// Conductivities near 20-100 °C: J. P. Holman, Heat Transfer, table A-2 (metals at 20 °C:
// 18-8 stainless steel 16.3, steel of 0.5 % carbon 54 and of 1 % carbon 43, 70-30 brass 111,
// pure copper 386, pure aluminium 204 W/(m·K)); F. P. Incropera, D. P. DeWitt, Fundamentals of
// Heat and Mass Transfer, table A.1 (titanium 21.9 W/(m·K) at 300 K, 20.4 at 400 K).

/// A typical value with its Russian name.
struct TypicalValue {
    std::string_view name;
    float value;  ///< [m²·K/W] for a fouling, [W/(m·K)] for a conductivity
};

/// The water's temperature and velocity, as the fouling table of cooling water tells them
/// apart.
struct CoolingWaterConditions {
    bool above52 = false;       ///< water above 52 °C
    bool fasterThan09 = false;  ///< water faster than 0.9 m/s
};

/// One kind of cooling water with its four fouling resistances [m²·K/W].
struct CoolingWater {
    std::string_view name;
    float upTo52Slow, upTo52Fast, above52Slow, above52Fast;

    /// The fouling resistance under the given conditions [m²·K/W].
    float fouling(CoolingWaterConditions c) const {
        if (c.above52) {
            return c.fasterThan09 ? above52Fast : above52Slow;
        }
        return c.fasterThan09 ? upTo52Fast : upTo52Slow;
    }
};

/// The kinds of cooling water: sea, cooling tower treated and untreated, city or well, river,
/// hard, closed loop distilled, closed loop engine jacket.
std::span<const CoolingWater> coolingWaters();

/// Process streams a cooler cools: oils, fuels, light hydrocarbons, solutions, gases, refrigerant
/// liquids, exhaust gas; their fouling resistances [m²·K/W].
std::span<const TypicalValue> processFouling();

/// Tube materials and their conductivities [W/(m·K)].
std::span<const TypicalValue> tubeMaterials();

}  // namespace hx
