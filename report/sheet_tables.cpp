// The tables every data sheet shares: the case, the streams, the design run's rules, the
// warnings.
#include "report/sheet_tables.h"

#include <utility>

#include "core/case_inputs.h"
#include "core/flow_regimes.h"
#include "core/hydraulics.h"
#include "core/screening_limits.h"
#include "core/water.h"
#include "report/data_sheet_texts.h"
#include "report/number_text.h"

namespace hx {
namespace {

namespace st = sheet_text;

// An empty case field shows the sheet's "none" text instead of a blank cell; a filled one passes
// through unchanged.
std::string orNone(const std::string& text) {
    return text.empty() ? std::string(st::kNone) : text;
}

/// The correlation of a stream's film coefficient at the Reynolds number RE: laminar up to the
/// laminar limit, Gnielinski's beyond it, with a power law competing in full turbulence.
std::string filmCorrelation(float RE, std::string_view laminar, std::string_view turbulent,
                            std::string_view powerLaw) {
    // A Reynolds number equal to kLaminarLimit still counts as laminar here, because the test is
    // <=.
    if (RE <= kLaminarLimit) {
        return sheetCell(laminar, st::kWallCorrection);
    }
    // Above kFullyTurbulentLimit the cell names the turbulent correlation and the power law,
    // joined by kRuleSeparator. Between the two limits it names the turbulent one alone. Every
    // branch ends with the wall correction.
    if (RE > kFullyTurbulentLimit) {
        return sheetCell(turbulent, st::kRuleSeparator, powerLaw, st::kWallCorrection);
    }
    return sheetCell(turbulent, st::kWallCorrection);
}

/// The same for a run without a result, whose pairs were in every regime.
std::string filmCorrelations(std::string_view laminar, std::string_view turbulent,
                             std::string_view powerLaw) {
    // With no Reynolds number to choose by, the cell names both regimes, each after its own lead
    // text. The turbulent correlation keeps its power-law alternative.
    return sheetCell(st::kForLaminar, laminar, st::kForTurbulent, turbulent, st::kRuleSeparator,
                     powerLaw, st::kWallCorrection);
}

/// The friction factor's form at the Reynolds number RE.
std::string_view frictionForm(float RE, std::string_view laminar) {
    // The caller passes the laminar form, so the annulus and the tube share this choice. Below
    // kLaminarLimit the result is that laminar form, below kTurbulentLimit the transition form,
    // and from kTurbulentLimit up the turbulent form. For example, RE exactly at kTurbulentLimit
    // gives the turbulent form.
    if (RE < kLaminarLimit) {
        return laminar;
    }
    return RE < kTurbulentLimit ? st::kTransitionFriction : st::kTurbulentFriction;
}

}  // namespace

std::string sheetNumber(float x) {
    return FormatValue(x);
}

// The double is narrowed to float first, so it prints with the same digits as a single of the same
// value.
std::string sheetNumber(double x) {
    return FormatValue(static_cast<float>(x));
}

SheetTable CaseSheetTable(const SheetCase& c) {
    // The table has four columns and exactly one row. An empty case file reads kNotSaved rather
    // than the general "none" text.
    SheetTable table{std::string(st::kCaseHeading),
                     {std::string(st::kUserColumn), std::string(st::kDateColumn),
                      std::string(st::kFileColumn), std::string(st::kItemColumn)},
                     {}};
    table.rows.push_back({orNone(c.userName), orNone(c.date),
                          c.caseFile.empty() ? std::string(st::kNotSaved) : c.caseFile,
                          orNone(c.itemTag)});
    return table;
}

SheetTable StreamsSheetTable(const StreamFigures& medium, const StreamFigures& water,
                             std::string allowedMedium, std::string allowedWater) {
    // The first heading is empty because that column holds the row names. Each row reads name,
    // medium value, water value.
    SheetTable table{std::string(st::kStreamsHeading),
                     {std::string(), std::string(st::kMediumColumn), std::string(st::kWaterColumn)},
                     {}};
    // Rows are appended in call order: velocity, Reynolds, film, wall, drop. The allowed drops
    // follow as the caller's texts, moved in.
    auto row = [&table](std::string_view name, float m, float w) {
        table.rows.push_back({std::string(name), sheetNumber(m), sheetNumber(w)});
    };
    row(st::kVelocity, medium.W, water.W);
    row(st::kReynolds, medium.RE, water.RE);
    row(st::kFilm, medium.ALFA, water.ALFA);
    row(st::kWall, medium.T_ST, water.T_ST);
    row(st::kDrop, medium.DP, water.DP);
    table.rows.push_back(
        {std::string(st::kDropAllowed), std::move(allowedMedium), std::move(allowedWater)});
    return table;
}

// The table starts with no rows. AppendRunRules fills it, adding after any rows the table already
// holds.
SheetTable BasisSheetTable() {
    return {std::string(st::kBasisHeading),
            {std::string(st::kRuleColumn), std::string(st::kAppliedColumn)},
            {}};
}

// Both branches append the same nine rules in the same order. So a table built with result true
// lines up row for row with one built with result false.
void AppendRunRules(SheetTable& table, const DesignCase& dc, bool result) {
    auto row = [&table](std::string rule, std::string applied) {
        table.rows.push_back({std::move(rule), std::move(applied)});
    };
    row(std::string(st::kLossRule), sheetCell(sheetNumber(kLocalLossFactor), st::kLossRuleEnd));
    // The medium is labelled liquid or gas by mediumOf. Its velocity limit is W1_MAX for
    // dc.MEDIUM, while the water's limit is the fixed kWaterVelocityLimit.
    row(std::string(st::kVelocityRule),
        sheetCell(mediumOf(dc) == Medium::Liquid ? st::kLiquid : st::kGas,
                  sheetNumber(W1_MAX(dc.MEDIUM)), st::kWaterAtMost,
                  sheetNumber(kWaterVelocityLimit), st::kMetresPerSecond));
    row(std::string(st::kRegimeRule),
        sheetCell(st::kRegimeLaminar, sheetNumber(kLaminarLimit), st::kRegimeTransition,
                  sheetNumber(kTurbulentLimit), st::kRegimeFullyTurbulent,
                  sheetNumber(kFullyTurbulentLimit)));
    // With a result, each film rule's name carries that stream's Reynolds number from dc, and the
    // correlation is the one for its regime. The medium uses the annulus texts and the water the
    // tube texts.
    if (result) {
        row(sheetCell(st::kMediumFilmRule, st::kRE1Lead, sheetNumber(dc.RE1)),
            filmCorrelation(dc.RE1, st::kAnnulusLaminar, st::kAnnulusTurbulent,
                            st::kAnnulusPowerLaw));
        row(sheetCell(st::kWaterFilmRule, st::kRE2Lead, sheetNumber(dc.RE2)),
            filmCorrelation(dc.RE2, st::kTubeLaminar, st::kTubeTurbulent, st::kTubePowerLaw));
        row(std::string(st::kFrictionRule),
            sheetCell(st::kFrictionMedium, frictionForm(dc.RE1, st::kAnnulusLaminarFriction),
                      st::kFrictionWater, frictionForm(dc.RE2, st::kTubeLaminarFriction)));
    } else {
        row(std::string(st::kMediumFilmRule),
            filmCorrelations(st::kAnnulusLaminar, st::kAnnulusTurbulent, st::kAnnulusPowerLaw));
        row(std::string(st::kWaterFilmRule),
            filmCorrelations(st::kTubeLaminar, st::kTubeTurbulent, st::kTubePowerLaw));
        row(std::string(st::kFrictionRule), std::string(st::kFrictionByRegime));
    }
    // The water's rule gives the table's range and dc.TM2. The medium's rule gives its properties
    // at TM1 and TM2, with linear interpolation between them.
    row(std::string(st::kWaterRule),
        sheetCell(st::kWaterTable, sheetNumber(kWaterTableFirst), st::kRangeDots,
                  sheetNumber(kWaterTableLast), st::kWaterTableEnd, sheetNumber(dc.TM2),
                  st::kCelsius));
    row(std::string(st::kMediumRule),
        sheetCell(mediumOf(dc) == Medium::Liquid ? st::kLiquidMedium : st::kGasMedium, st::kGivenAt,
                  sheetNumber(dc.TM1), st::kAndAt, sheetNumber(dc.TM2), st::kLinearBetween));
    row(std::string(st::kMarginsRule),
        sheetCell(st::kRF1, sheetNumber(dc.RF1), st::kFouling, st::kRF2, sheetNumber(dc.RF2),
                  st::kFouling, st::kWallConductivity, sheetNumber(dc.LAMBDA_WALL),
                  st::kConductivity));
}

SheetTable WarningsSheetTable(const std::vector<Warning>& warnings) {
    // The warnings table has no column headings and one text cell per row.
    SheetTable table{std::string(st::kWarningsHeading), {}, {}};
    for (const Warning& w : warnings) {
        table.rows.push_back({w.message});
    }
    // An empty list still yields one row, so the table is never empty.
    if (warnings.empty()) {
        table.rows.push_back({std::string(st::kNoWarnings)});
    }
    return table;
}

}  // namespace hx
