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
#include "report/variants_table.h"

namespace hx {
namespace {

namespace st = sheet_text;

/// Joins the pieces of one cell's text.
template <typename... Pieces>
std::string cat(const Pieces&... pieces) {
    std::string text;
    (text.append(pieces), ...);
    return text;
}

std::string number(float x) {
    return FormatValue(x);
}

std::string number(double x) {
    return FormatValue(static_cast<float>(x));
}

std::string orNone(const std::string& text) {
    return text.empty() ? std::string(st::kNone) : text;
}

SheetTable caseTable(const SheetCase& c) {
    SheetTable table{std::string(st::kCaseHeading),
                     {std::string(st::kUserColumn), std::string(st::kDateColumn),
                      std::string(st::kFileColumn), std::string(st::kItemColumn)},
                     {}};
    table.rows.push_back({orNone(c.userName), orNone(c.date),
                          c.caseFile.empty() ? std::string(st::kNotSaved) : c.caseFile,
                          orNone(c.itemTag)});
    return table;
}

/// Catalogue pair or the user's exchanger, and whether it was found suitable.
std::string pairText(const DesignCase& dc, bool result) {
    if (isStandard(dc)) {
        if (!result) {
            return std::string(st::kNoStandardPair);
        }
        return cat(st::kCataloguePairLead, std::to_string(dc.VARIANT_IDX), st::kCataloguePairEnd);
    }
    return result ? std::string(st::kUserPair)
                  : cat(st::kUserPair, std::string_view(", "), st::kUserPairUnsuitable);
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
    row(st::kHeatLoad, number(dc.Q));
    row(st::kWaterFlow, number(dc.G2));
    row(st::kMeanDifference, number(dc.DT_MEAN));
    if (result) {
        row(st::kOverall, number(dc.KT));
        row(st::kOverallClean, number(dc.KT_CLEAN));
        row(st::kRequiredArea, number(dc.F_REQ));
        row(st::kRequiredLength, number(dc.L_REQ));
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
        table.rows.push_back({number(dc.LS(k)), std::to_string(dc.NSEC(k)), number(installed),
                              number(area), number(reserve)});
    }
    return table;
}

SheetTable streamsTable(const DesignCase& dc) {
    SheetTable table{std::string(st::kStreamsHeading),
                     {std::string(), std::string(st::kMediumColumn), std::string(st::kWaterColumn)},
                     {}};
    auto row = [&table](std::string_view name, float medium, float water) {
        table.rows.push_back({std::string(name), number(medium), number(water)});
    };
    row(st::kVelocity, dc.W1, dc.W2);
    row(st::kReynolds, dc.RE1, dc.RE2);
    row(st::kFilm, dc.ALFA1, dc.ALFA2);
    row(st::kWall, dc.T_ST1, dc.T_ST2);
    row(st::kDrop, dc.DP1, dc.DP2);
    table.rows.push_back(
        {std::string(st::kDropAllowed),
         cat(number(halfAllowedDrop(dc.DELTAP1)), st::kOutOf, number(dc.DELTAP1)),
         cat(number(halfAllowedDrop(dc.DELTAP2)), st::kOutOf, number(dc.DELTAP2))});
    return table;
}

/// The correlation of a stream's film coefficient at the Reynolds number RE: laminar up to the
/// laminar limit, Gnielinski's beyond it, with a power law competing in full turbulence.
std::string filmCorrelation(float RE, std::string_view laminar, std::string_view turbulent,
                            std::string_view powerLaw) {
    if (RE <= kLaminarLimit) {
        return cat(laminar, st::kWallCorrection);
    }
    if (RE > kFullyTurbulentLimit) {
        return cat(turbulent, st::kRuleSeparator, powerLaw, st::kWallCorrection);
    }
    return cat(turbulent, st::kWallCorrection);
}

/// The same for a run without a result, whose pairs were in every regime.
std::string filmCorrelations(std::string_view laminar, std::string_view turbulent,
                             std::string_view powerLaw) {
    return cat(st::kForLaminar, laminar, st::kForTurbulent, turbulent, st::kRuleSeparator, powerLaw,
               st::kWallCorrection);
}

/// The friction factor's form at the Reynolds number RE.
std::string_view frictionForm(float RE, std::string_view laminar) {
    if (RE < kLaminarLimit) {
        return laminar;
    }
    return RE < kTurbulentLimit ? st::kTransitionFriction : st::kTurbulentFriction;
}

SheetTable basisTable(const DesignCase& dc, bool result) {
    SheetTable table{std::string(st::kBasisHeading),
                     {std::string(st::kRuleColumn), std::string(st::kAppliedColumn)},
                     {}};
    auto row = [&table](std::string rule, std::string applied) {
        table.rows.push_back({std::move(rule), std::move(applied)});
    };
    row(std::string(st::kDropRule),
        cat(st::kDropRuleLead, number(kAllowedDropShare), st::kDropRuleMiddle,
            number(halfAllowedDrop(dc.DELTAP1)), st::kDropRuleWater,
            number(halfAllowedDrop(dc.DELTAP2)), st::kAt));
    row(std::string(st::kSectionRule),
        cat(st::kSectionRuleLead, number(kLengthAllowance), st::kSectionRuleMiddle,
            number((kLengthAllowance - 1.0) * 100.0), st::kPercentClose));
    row(std::string(st::kLossRule), cat(number(kLocalLossFactor), st::kLossRuleEnd));
    row(std::string(st::kVelocityRule),
        cat(mediumOf(dc) == Medium::Liquid ? st::kLiquid : st::kGas, number(W1_MAX(dc.MEDIUM)),
            st::kWaterAtMost, number(kWaterVelocityLimit), st::kMetresPerSecond));
    row(std::string(st::kRegimeRule),
        cat(st::kRegimeLaminar, number(kLaminarLimit), st::kRegimeTransition,
            number(kTurbulentLimit), st::kRegimeFullyTurbulent, number(kFullyTurbulentLimit)));
    if (result) {
        row(cat(st::kMediumFilmRule, st::kRE1Lead, number(dc.RE1)),
            filmCorrelation(dc.RE1, st::kAnnulusLaminar, st::kAnnulusTurbulent,
                            st::kAnnulusPowerLaw));
        row(cat(st::kWaterFilmRule, st::kRE2Lead, number(dc.RE2)),
            filmCorrelation(dc.RE2, st::kTubeLaminar, st::kTubeTurbulent, st::kTubePowerLaw));
        row(std::string(st::kFrictionRule),
            cat(st::kFrictionMedium, frictionForm(dc.RE1, st::kAnnulusLaminarFriction),
                st::kFrictionWater, frictionForm(dc.RE2, st::kTubeLaminarFriction)));
    } else {
        row(std::string(st::kMediumFilmRule),
            filmCorrelations(st::kAnnulusLaminar, st::kAnnulusTurbulent, st::kAnnulusPowerLaw));
        row(std::string(st::kWaterFilmRule),
            filmCorrelations(st::kTubeLaminar, st::kTubeTurbulent, st::kTubePowerLaw));
        row(std::string(st::kFrictionRule), std::string(st::kFrictionByRegime));
    }
    row(std::string(st::kWaterRule),
        cat(st::kWaterTable, number(kWaterTableFirst), st::kRangeDots, number(kWaterTableLast),
            st::kWaterTableEnd, number(dc.TM2), st::kCelsius));
    row(std::string(st::kMediumRule),
        cat(mediumOf(dc) == Medium::Liquid ? st::kLiquidMedium : st::kGasMedium, st::kGivenAt,
            number(dc.TM1), st::kAndAt, number(dc.TM2), st::kLinearBetween));
    row(std::string(st::kMarginsRule),
        cat(st::kRF1, number(dc.RF1), st::kFouling, st::kRF2, number(dc.RF2), st::kFouling,
            st::kWallConductivity, number(dc.LAMBDA_WALL), st::kConductivity));
    return table;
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

SheetTable warningsTable(const std::vector<Warning>& warnings) {
    SheetTable table{std::string(st::kWarningsHeading), {}, {}};
    for (const Warning& w : warnings) {
        table.rows.push_back({w.message});
    }
    if (warnings.empty()) {
        table.rows.push_back({std::string(st::kNoWarnings)});
    }
    return table;
}

}  // namespace

DataSheet DesignDataSheet(const SheetCase& sheetCase, const DesignCase& dc,
                          const std::vector<VariantOutcome>& trace,
                          const std::vector<Warning>& warnings) {
    const bool result = HasResult(dc);
    DataSheet sheet;
    sheet.title = st::kTitle;
    sheet.caseTable = caseTable(sheetCase);
    sheet.beside.push_back(exchangerTable(dc, result));
    if (result) {
        sheet.beside.push_back(streamsTable(dc));
        sheet.beside.push_back(sectionsTable(dc));
    }
    sheet.below.push_back(basisTable(dc, result));
    sheet.below.push_back(screeningTable(dc, trace));
    sheet.below.push_back(warningsTable(warnings));
    sheet.profile = result;
    return sheet;
}

}  // namespace hx
