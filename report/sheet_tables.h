#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/design_case.h"
#include "report/data_sheet.h"
#include "report/messages.h"

namespace hx {

// The tables a data sheet of any task shares: the case, the two streams, the rules of the
// design run (which a rating repeats), the warnings. Numbers as the report writes them.

/// A cell's text made of its pieces.
template <typename... Pieces>
std::string sheetCell(const Pieces&... pieces) {
    std::string text;
    (text.append(pieces), ...);
    return text;
}

/// A number as the report writes it (FormatValue).
std::string sheetNumber(float x);
std::string sheetNumber(double x);

/// Who made the calculation, when, from which file, for which item.
SheetTable CaseSheetTable(const SheetCase& sheetCase);

/// One stream's figures on a data sheet: velocity [m/s], Reynolds number, film coefficient
/// [W/(m²·K)], wall temperature on its side [°C] and pressure drop [at].
struct StreamFigures {
    float W = 0, RE = 0, ALFA = 0, T_ST = 0, DP = 0;
};

/// The streams side by side, the medium's and the water's, ending with the drops allowed as
/// `allowedMedium` and `allowedWater` write them.
SheetTable StreamsSheetTable(const StreamFigures& medium, const StreamFigures& water,
                             std::string allowedMedium, std::string allowedWater);

/// Appends to a basis table the rules of the design run from the local losses on: the
/// local-loss factor, the velocity limits, the flow regimes, the film correlations and the
/// friction factor for the regime of each stream of `dc` (for every regime without a result),
/// the water's table and its range, the medium's properties, the design margins.
void AppendRunRules(SheetTable& basis, const DesignCase& dc, bool result);

/// A basis table, its columns named, without rows.
SheetTable BasisSheetTable();

/// The warnings, one a row; "нет" when there is none.
SheetTable WarningsSheetTable(const std::vector<Warning>& warnings);

}  // namespace hx
