#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/design_case.h"

namespace hx {

// The 19 input rows of the design case: what the value prompt shows for each row, the field
// that receives it, the open interval its value must lie in, the list of the input window
// that shows it and the text of its entry there. Pure functions of the row number, the value
// and the design case. A row number outside 1..19 (or a stage outside 1..3, a list position
// outside its list) is a programming error: std::out_of_range.

inline constexpr std::int16_t kFirstRow = 1;
inline constexpr std::int16_t kLastRow = 19;
/// The last row of each stage's groups: the temperatures end stage 1, the density stage 2,
/// the allowed pressure drops the rows of a standard case; the sizes of a non-standard
/// exchanger follow.
inline constexpr std::int16_t kLastTemperatureRow = 5;
/// The cooled medium's properties at TM1 and TM2: rows 6..12 (Cp1 ... RO).
inline constexpr std::int16_t kFirstPropertyRow = 6;
inline constexpr std::int16_t kLastPropertyRow = 12;
inline constexpr std::int16_t kLastStandardRow = 14;
inline constexpr std::int16_t kFirstSizeRow = 15;

/// The four lists of the input window, one per group of rows.
enum class InputList : std::int16_t {
    MainParameters = 0,  ///< F6_L: rows 1..5 (flow and the four temperatures)
    MediumProperties,    ///< F6_L1: rows 6..12 (properties of the cooled medium)
    PressureDrops,       ///< F6_L2: rows 13, 14 (allowed pressure drops)
    ExchangerSizes,      ///< F6_L3: rows 15..19 (sizes of a non-standard exchanger)
};

/// The open interval (lower, upper) a row's value must lie in, in single precision.
struct RowRange {
    float lower = 0;
    float upper = 0;
};

/// Short label of a row ("G1", "T1н", ..., "L").
std::string rowLabel(std::int16_t row);

/// Prompt text of a row; begins with a blank. Rows 6..12 end with FormatValue of the property
/// temperature (TM1 for rows 6, 8, 10, 12; TM2 for rows 7, 9, 11), row 6 followed by
/// " гр.Цельс.". Reads TM1 and TM2 from the design case.
std::string rowPrompt(std::int16_t row, const DesignCase& dc);

/// True for the property rows given at the cooled medium's mean temperature TM1 (rows 6, 8,
/// 10, 12); rows 7, 9 and 11 are given at the water's mean temperature TM2.
bool isPropertyAtTM1(std::int16_t row);

/// Unit text of a row; begins with a blank (" кг/с", " гр.Цельс.", ...).
std::string rowUnit(std::int16_t row);

/// The design-case field that receives a row's value: G1, T1n, T2n, T1k, T2k, Cp1, Cp2, MU1,
/// MU2, LAMBDA1, LAMBDA2, RO, DELTAP1, DELTAP2, D1, DELTA1, D2, DELTA2, LS(0).
float& rowField(DesignCase& dc, std::int16_t row);
/// The value of a row's field.
float rowValue(const DesignCase& dc, std::int16_t row);

/// The range of a row, evaluated from the current design case (T1n, T2n, D1, D2 and MEDIUM;
/// MEDIUM = 1 liquid, anything else gas). Row 17's lower bound is D1 + 6 and row 18's upper
/// bound (D2 - D1) / 2, each rounded to single precision. Evaluate it once, when the row's
/// prompt starts.
RowRange rowRange(std::int16_t row, const DesignCase& dc);

/// The acceptance rule, in single precision: lower < value < upper and value != 0.
bool isAcceptedValue(float value, float lower, float upper);

/// The open range a value must lie in, each bound as NumberText writes it: "больше 20 и меньше
/// 120", "больше .02 и меньше 1000000".
std::string rangeText(float lower, float upper);

/// rangeText after "Допустимо: ": "Допустимо: больше 20 и меньше 120". The value prompt shows
/// it above its advice; the input window names it for a value that no longer fits.
std::string rangeLine(float lower, float upper);

/// The rows whose values a row's range reads, in row order: T1к lies between the inlets (T1н and
/// T2н: {2, 3}), T2к above the water's inlet; D2 is wider than D1, DELTA2 fits between D1 and D2.
/// Empty for a range of fixed bounds (which may still depend on MEDIUM).
std::vector<std::int16_t> rowsRangeReads(std::int16_t row);

/// The last row whose value a row's range reads (T1к reads T1н and T2н: 3), or 0 for a range
/// of fixed bounds.
std::int16_t lastRowOfRange(std::int16_t row);

/// The range of a row as it stands while rows 1..`lastRowWithValue` have values: rangeText of
/// rowRange when every row the range reads has a value; otherwise the range as a formula of
/// those rows, "больше T2н и меньше T1н".
std::string rowRangeText(std::int16_t row, const DesignCase& dc, std::int16_t lastRowWithValue);

/// The list that shows a row.
InputList listOfRow(std::int16_t row);

/// A row's number in its list, from 1 (row 6 is number 1 of MediumProperties).
std::int16_t numberInList(std::int16_t row);

/// The row shown at a position of a list, counted from 0. The lists keep their entries sorted
/// and every entry begins with two blanks and one digit, so position p always holds the p-th
/// row of the group.
std::int16_t rowOfListPosition(InputList list, int position);

/// The list entry of a row with the accepted value, for example "  1. G1 =  2.5   кг/с".
/// Rows 13 and 14 add the allowed pressure drop as the height of a column of the stream's own
/// fluid, "  (5.88 м)": H = value * 10000 / rho [m], 1 at = 10000 kgf/m², rho = RO for row 13
/// and RO_W for row 14 [kg/m³]. Throws CalculationError for a density of 0, which the order
/// of the stages rules out (RO is entered and RO_W looked up before row 13 is asked).
std::string listEntry(std::int16_t row, float value, const DesignCase& dc);

}  // namespace hx
