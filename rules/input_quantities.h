#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/design_case.h"
#include "core/design_margins.h"

namespace hx {

// Every quantity an engineer types, described once: the key that names it in a case file and
// on the batch tool's command line, the short label of the lists, the tables and the charts,
// the words the prompt and the forms ask for it with, its unit, what it is in a few words, and
// the values it admits. The design's 19 input rows and its three margins, and the rating's own
// inputs (the catalogue pair, the sections in series, the water's flow), read their texts and
// ranges here; the prompt, the form, the files, the study and the sweep all ask this table.

/// The quantities, the design's input rows first in the order of their numbers 1..19.
enum class Quantity : std::int16_t {
    G1,           ///< row 1: flow of the cooled medium [kg/s]
    T1n,          ///< row 2: inlet temperature of the medium [°C]
    T2n,          ///< row 3: inlet temperature of the water [°C]
    T1k,          ///< row 4: outlet temperature of the medium [°C]
    T2k,          ///< row 5: outlet temperature of the water [°C]
    Cp1,          ///< row 6: heat capacity of the medium at TM1 [kJ/(kg·K)]
    Cp2,          ///< row 7: at TM2
    MU1,          ///< row 8: viscosity of the medium at TM1 [cP]
    MU2,          ///< row 9: at TM2
    LAMBDA1,      ///< row 10: conductivity of the medium at TM1 [W/(m·K)]
    LAMBDA2,      ///< row 11: at TM2
    RO,           ///< row 12: density of the medium at TM1 [kg/m³]
    DELTAP1,      ///< row 13: allowed pressure drop of the medium [at]
    DELTAP2,      ///< row 14: allowed pressure drop of the water [at]
    D1,           ///< row 15: outer diameter of the inner tube [mm]
    DELTA1,       ///< row 16: wall of the inner tube [mm]
    D2,           ///< row 17: outer diameter of the outer tube [mm]
    DELTA2,       ///< row 18: wall of the outer tube [mm]
    L,            ///< row 19: length of one section [m]
    RF1,          ///< margin: fouling on the medium's side [m²·K/W]
    RF2,          ///< margin: fouling on the water's side [m²·K/W]
    LAMBDA_WALL,  ///< margin: conductivity of the inner tube's wall [W/(m·K)]
    PAIR,         ///< rating: the catalogue's pair number, 1..17
    N,            ///< rating: sections in series, a whole number
    G2,           ///< rating: flow of the water [kg/s], which the design finds itself
};
inline constexpr std::size_t kQuantityCount = 25;

/// The largest water flow a rating takes [kg/s]: the design's own bound of the medium's flow.
inline constexpr float kMaxWaterFlow = 100.0f;
/// The most sections in series a rating takes: far beyond any installed double-pipe bank.
inline constexpr int kMaxSections = 1000;

/// The texts of one quantity, exactly as the user reads them.
struct QuantityText {
    std::string_view key;     ///< in a case file and on the command line: "T1n", "RF1", "G2"
    std::string_view label;   ///< short, in the lists, tables and charts: "T1н", "RF1", "G2"
    std::string_view prompt;  ///< the words that ask for it; for rows 6..12 only the head, the
                              ///< property temperature follows (see input_rows.h)
    std::string_view unit;    ///< with its leading blank: " кг/с"; empty for none
    std::string_view what;    ///< what it is, in a few words, for the study's choice; empty for
                              ///< the medium's properties, which are not studied
};

/// The values a quantity admits, in single precision: lower < value < upper and never 0 for a
/// design row; a margin may include its lower bound and be 0 (a clean surface); the rating's
/// own inputs may include a bound and may take whole numbers only.
struct QuantityRange {
    float lower = 0;
    float upper = 0;
    bool lowerIncluded = false;
    bool zeroAdmitted = false;
    bool upperIncluded = false;
    bool wholeOnly = false;

    /// True when the quantity accepts `value`: a single, or a number as typed (a count of
    /// 1.0000001 is not whole even where its single is).
    bool admits(double value) const;
    /// True when `value` lies within the bounds, the bounds included: a study may begin or end
    /// there.
    bool contains(float value) const;
    /// `value` itself where the quantity accepts it or where it lies beyond the bounds; on a
    /// bound (or at 0) the nearest single inside the bounds that it accepts.
    float inside(float value) const;
};

const QuantityText& quantityText(Quantity q);

/// The quantity of a key, exactly as the case files spell it; none for another text.
std::optional<Quantity> quantityOfKey(std::string_view key);

/// The quantity of design input row `row` (1..19; another number: std::out_of_range), and the
/// row of a quantity (0 for a margin or a rating's own input).
Quantity quantityOfRow(std::int16_t row);
std::int16_t rowOfQuantity(Quantity q);

/// The quantity of a design margin, and the margin of a quantity, if it is one.
Quantity quantityOfMargin(Margin m);
std::optional<Margin> marginOfQuantity(Quantity q);

/// The range of a quantity with the other values of `dc` as they are: T1к lies between T2н
/// and T1н, T2к above T2н, D2 wider than D1 by more than 6 mm, DELTA2 within (D2 - D1) / 2, each
/// derived bound rounded to single; the properties' bounds follow MEDIUM (1 liquid, anything
/// else gas). Evaluate a row's range once, when its prompt starts.
QuantityRange quantityRange(Quantity q, const DesignCase& dc);

}  // namespace hx
