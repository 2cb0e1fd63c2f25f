#include "report/data_sheet.h"

#include <utility>

#include "core/case_inputs.h"
#include "core/design_margins.h"
#include "core/flow_regimes.h"
#include "core/hydraulics.h"
#include "core/numeric.h"
#include "core/screening_limits.h"
#include "core/sections.h"
#include "core/water.h"
#include "report/data_sheet_texts.h"
#include "report/number_text.h"
#include "report/report.h"
#include "report/sheet_tables.h"
#include "report/variants_table.h"

namespace hx {
namespace {

namespace st = sheet_text;

/// Catalogue pair or the user's exchanger, and whether it was found suitable.
std::string pairText(const DesignCase& dc, bool result) {
    if (isStandard(dc)) {
        if (!result) {
            return std::string(st::kNoStandardPair);
        }
        return sheetCell(st::kCataloguePairLead, std::to_string(dc.VARIANT_IDX),
                         st::kCataloguePairEnd);
    }
    return result ? std::string(st::kUserPair)
                  : sheetCell(st::kUserPair, std::string_view(", "), st::kUserPairUnsuitable);
}

SheetTable exchangerTable(const DesignCase& dc, bool result) {
    SheetTable table{std::string(st::kExchangerHeading), {}, {}};
    auto row = [&table](std::string_view name, std::string value) {
        table.rows.push_back({std::string(name), std::move(value)});
    };
    row(st::kPair, pairText(dc, result));
    if (result || !isStandard(dc)) {
        row(st::kInnerTube, TubeText(dc.D1, dc.DELTA1));
        row(st::kOuterTube, TubeText(dc.D2, dc.DELTA2));
    }
    row(st::kHeatLoad, sheetNumber(dc.Q));
    row(st::kWaterFlow, sheetNumber(dc.G2));
    row(st::kMeanDifference, sheetNumber(dc.DT_MEAN));
    if (result) {
        row(st::kOverall, sheetNumber(dc.KT));
        row(st::kOverallClean, sheetNumber(dc.KT_CLEAN));
        row(st::kRequiredArea, sheetNumber(dc.F_REQ));
        row(st::kRequiredLength, sheetNumber(dc.L_REQ));
    }
    return table;
}

/// Each section length of the exchanger with its count, the tube length and area they install,
/// and the area's reserve over the required area.
SheetTable sectionsTable(const DesignCase& dc) {
    SheetTable table{std::string(st::kSectionsHeading),
                     {std::string(st::kSectionLengthColumn), std::string(st::kSectionCountColumn),
                      std::string(st::kTubeLengthColumn), std::string(st::kInstalledAreaColumn),
                      std::string(st::kReserveColumn)},
                     {}};
    for (int k = 0; k <= 3; ++k) {
        if (!(dc.LS(k) > 0) || dc.NSEC(k) == 0) {
            continue;
        }
        const float installed = single(double{dc.LS(k)} * dc.NSEC(k));          // [m]
        const float area = InstalledArea(dc, k);                                // [m²]
        const float reserve = single((double{area} / dc.F_REQ - 1.0) * 100.0);  // [%]
        table.rows.push_back({sheetNumber(dc.LS(k)), std::to_string(dc.NSEC(k)),
                              sheetNumber(installed), sheetNumber(area), sheetNumber(reserve)});
    }
    return table;
}

/// The design's own rules, the screening's drop criterion and the section count's allowance,
/// then those of the run, and the databank fluid where the medium is one.
SheetTable basisTable(const DesignCase& dc, bool result, std::string_view fluidText) {
    SheetTable table = BasisSheetTable();
    table.rows.push_back(
        {std::string(st::kDropRule),
         sheetCell(st::kDropRuleLead, sheetNumber(kAllowedDropShare), st::kDropRuleMiddle,
                   sheetNumber(halfAllowedDrop(dc.DELTAP1)), st::kDropRuleWater,
                   sheetNumber(halfAllowedDrop(dc.DELTAP2)), st::kAt)});
    table.rows.push_back(
        {std::string(st::kSectionRule),
         sheetCell(st::kSectionRuleLead, sheetNumber(kLengthAllowance), st::kSectionRuleMiddle,
                   sheetNumber((kLengthAllowance - 1.0) * 100.0), st::kPercentClose)});
    AppendRunRules(table, dc, result);
    if (!fluidText.empty()) {
        table.rows.push_back({std::string(st::kFluidRule), std::string(fluidText)});
    }
    return table;
}

/// The streams with the drops the screening allows, half those given: "0.5 из 1".
SheetTable streamsTable(const DesignCase& dc) {
    return StreamsSheetTable(
        {dc.W1, dc.RE1, dc.ALFA1, dc.T_ST1, dc.DP1}, {dc.W2, dc.RE2, dc.ALFA2, dc.T_ST2, dc.DP2},
        sheetCell(sheetNumber(halfAllowedDrop(dc.DELTAP1)), st::kOutOf, sheetNumber(dc.DELTAP1)),
        sheetCell(sheetNumber(halfAllowedDrop(dc.DELTAP2)), st::kOutOf, sheetNumber(dc.DELTAP2)));
}

SheetTable screeningTable(const DesignCase& dc, const std::vector<VariantOutcome>& trace) {
    SheetTable table{
        std::string(isStandard(dc) ? st::kScreeningHeading : st::kCheckHeading), {}, {}};
    for (int c = 0; c < kVariantColumns; ++c) {
        table.columns.emplace_back(VariantHeading(static_cast<VariantColumn>(c)));
    }
    for (const VariantRow& variant : VariantRows(trace, dc)) {
        if (variant.recommended) {
            table.emphasisedRow = static_cast<int>(table.rows.size());
        }
        std::vector<std::string>& row = table.rows.emplace_back();
        for (const TableCell& cell : variant.cells) {
            row.push_back(cell.text);
        }
    }
    return table;
}

}  // namespace

DataSheet DesignDataSheet(const SheetCase& sheetCase, const DesignCase& dc,
                          const std::vector<VariantOutcome>& trace,
                          const std::vector<Warning>& warnings, std::string_view fluidText) {
    const bool result = HasResult(dc);
    DataSheet sheet;
    sheet.title = st::kTitle;
    sheet.caseTable = CaseSheetTable(sheetCase);
    sheet.beside.push_back(exchangerTable(dc, result));
    if (result) {
        sheet.beside.push_back(streamsTable(dc));
        sheet.beside.push_back(sectionsTable(dc));
    }
    sheet.below.push_back(basisTable(dc, result, fluidText));
    sheet.below.push_back(screeningTable(dc, trace));
    sheet.below.push_back(WarningsSheetTable(warnings));
    sheet.profile = result;
    return sheet;
}

}  // namespace hx
