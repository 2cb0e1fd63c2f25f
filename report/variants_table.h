#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/calculation.h"
#include "core/design_case.h"
#include "tables/export_table.h"

namespace hx {

/// The columns of the variants table, left to right.
enum class VariantColumn : int {
    Number,     ///< catalogue number of the pair (1 for the user's exchanger)
    InnerTube,  ///< D1×DELTA1 [mm]
    OuterTube,  ///< D2×DELTA2 [mm]
    W1,         ///< velocity of the medium in the annulus [m/s]
    W2,         ///< velocity of the water in the inner tube [m/s]
    RE1,
    RE2,
    KT,     ///< overall coefficient [W/(m²·K)]
    F_REQ,  ///< required area [m²]
    L_REQ,  ///< required length [m]
    DP1,    ///< pressure drop of the medium [at]
    DP2,    ///< pressure drop of the water [at]
    Verdict,
};
inline constexpr int kVariantColumns = 13;

/// One cell: its text as shown, and the number it sorts by. An empty cell (a value the variant
/// never reached) has neither.
struct TableCell {
    std::string text;
    std::optional<double> order;
};

/// One examined variant as the table shows it.
struct VariantRow {
    std::array<TableCell, kVariantColumns> cells;
    bool recommended = false;  ///< the pair the screening chose

    const TableCell& operator[](VariantColumn c) const { return cells[static_cast<int>(c)]; }
};

/// The heading of a column, with its unit.
std::string_view VariantHeading(VariantColumn c);

/// A tube's outer diameter and wall [mm] as the table writes them: "57×3.5".
std::string TubeText(float D, float DELTA);

/// The rows of the variants table, in the order of the screening, from the outcomes the run
/// recorded and the design case it left (the chosen pair, the mode, the medium and the allowed
/// drops for the verdicts). Numbers are in the report's style of digits (FormatValue; tube
/// sizes as NumberText gives them).
///
/// Verdicts: "рекомендуется" for the pair a standard run chose; "подходит" for another accepted
/// pair or the user's accepted exchanger; "скорость: " with each velocity over its limit
/// ("W2 > 5 м/с"); "сопротивление: " with each pressure drop over half its allowed drop
/// ("DP1 0.623 > 0.5 ат"); for a pair that could not be computed, the failure: "стенка: Tст2
/// 158 > 80 гр.Цельс." for a wall beyond the water table, "расчет не сходится", or "расчет
/// невозможен: " with the failure and the quantity. Their order, for sorting, is the same.
std::vector<VariantRow> VariantRows(const std::vector<VariantOutcome>& trace, const DesignCase& dc);

/// The rows as a table to save or copy (CSV, workbook, clipboard): the headings, and each cell's
/// text as the window shows it. The catalogue number and every quantity are numbers too, each
/// with its single-precision value as the shortest decimal that reads back to it (0.7208087,
/// not the 0.720 shown); the tube sizes ("57×3.5") and the verdicts are texts.
ExportTable VariantsExportTable(const std::vector<VariantRow>& rows);

}  // namespace hx
