// The data sheet of a rating and of a diagnosis: the design's page with their own answer.
#include "rating/rating_sheet.h"

#include <string>
#include <utility>

#include "core/numeric.h"
#include "rating/rating_sheet_texts.h"
#include "report/data_sheet_texts.h"
#include "report/sheet_tables.h"
#include "report/variants_table.h"

namespace hx {
namespace {

namespace st = sheet_text;
namespace rs = rating_sheet_text;

/// A table of named values, one a row.
class ValueTable {
  public:
    explicit ValueTable(std::string_view heading) : table_{std::string(heading), {}, {}} {}
    void row(std::string_view name, std::string value) {
        table_.rows.push_back({std::string(name), std::move(value)});
    }
    void row(std::string_view name, float value) { row(name, sheetNumber(value)); }
    SheetTable take() { return std::move(table_); }

  private:
    SheetTable table_;
};

float installedLength(const InstalledExchanger& x) {
    return single(double{x.L} * x.N);  // [m]
}

SheetTable exchangerTable(const DesignCase& dc, const InstalledExchanger& x, float area) {
    ValueTable t(st::kExchangerHeading);
    t.row(st::kPair, x.pair > 0 ? sheetCell(st::kCataloguePairLead, std::to_string(x.pair),
                                            st::kCataloguePairEnd)
                                : std::string(st::kUserPair));
    t.row(st::kInnerTube, TubeText(dc.D1, dc.DELTA1));
    t.row(st::kOuterTube, TubeText(dc.D2, dc.DELTA2));
    t.row(rs::kSectionCount, std::to_string(x.N));
    t.row(rs::kSectionLength, x.L);
    t.row(rs::kTubeLength, installedLength(x));
    t.row(rs::kArea, area);
    return t.take();
}

std::string allowedText(const std::optional<AllowedDrops>& drops, float AllowedDrops::*drop) {
    return drops ? sheetNumber((*drops).*drop) : std::string(st::kNone);
}

SheetTable streamsTable(const RatingResult& r, const std::optional<AllowedDrops>& drops) {
    return StreamsSheetTable(
        {r.W1, r.RE1, r.ALFA1, r.T_ST1, r.DP1}, {r.W2, r.RE2, r.ALFA2, r.T_ST2, r.DP2},
        allowedText(drops, &AllowedDrops::DELTAP1), allowedText(drops, &AllowedDrops::DELTAP2));
}

/// How the answer was found, the drops, the design run's rules and the medium.
SheetTable basisTable(std::string_view method, const RatingInputs& in, const DesignCase& record,
                      std::string_view fluidText) {
    SheetTable table = BasisSheetTable();
    table.rows.push_back(
        {std::string(rs::kMethodRule),
         sheetCell(method, sheetNumber(installedLength(in.exchanger)), rs::kMetres)});
    table.rows.push_back(
        {std::string(rs::kDropRule),
         sheetCell(rs::kDropOverLength, in.drops ? rs::kDropAgainstAllowed : rs::kDropNotChecked)});
    AppendRunRules(table, record, true);
    table.rows.push_back({std::string(st::kFluidRule), fluidText.empty()
                                                           ? std::string(rs::kTypedMedium)
                                                           : std::string(fluidText)});
    return table;
}

DataSheet sheetOf(const SheetCase& sheetCase, SheetTable exchanger, SheetTable answer,
                  SheetTable streams, SheetTable basis, const std::vector<Warning>& warnings) {
    DataSheet sheet;
    sheet.title = st::kTitle;
    sheet.caseTable = CaseSheetTable(sheetCase);
    sheet.beside = {std::move(exchanger), std::move(answer), std::move(streams)};
    sheet.below = {std::move(basis), WarningsSheetTable(warnings)};
    sheet.profile = true;
    return sheet;
}

}  // namespace

DataSheet RatingDataSheet(const SheetCase& sheetCase, const RatingInputs& in,
                          const RatingOutcome& out, std::string_view fluidText) {
    const RatingResult& r = out.result;
    ValueTable answer(rs::kRatingHeading);
    answer.row(rs::kOutletMedium, r.T1k);
    answer.row(rs::kOutletWater, r.T2k);
    answer.row(st::kHeatLoad, r.Q);
    answer.row(st::kMeanDifference, r.DT_MEAN);
    answer.row(rs::kEffectiveness, r.EPSILON);
    answer.row(rs::kTransferUnits, r.NTU);
    answer.row(st::kOverall, r.KT);
    answer.row(st::kOverallClean, r.KT_CLEAN);
    if (r.required) {
        const SurfaceReserve& s = *r.required;
        answer.row(rs::kRequiredOutlet, s.T1k);
        answer.row(rs::kRequiredArea, s.F_REQ);
        if (s.reserve >= 0.0f) {
            answer.row(rs::kReserve, s.reserve);
        } else {
            answer.row(rs::kShortfall, -s.reserve);
        }
        answer.row(rs::kFoulingAvailable, s.foulingAvailable);
    }
    return sheetOf(sheetCase, exchangerTable(out.record, in.exchanger, r.F), answer.take(),
                   streamsTable(r, in.drops),
                   basisTable(rs::kRatingMethod, in, out.record, fluidText), out.warnings);
}

DataSheet DiagnosisDataSheet(const SheetCase& sheetCase, const DiagnosisInputs& in,
                             const DiagnosisOutcome& out, std::string_view fluidText) {
    const FoulingDiagnosis& d = out.diagnosis;
    const RatingResult& r = d.state;
    ValueTable answer(rs::kDiagnosisHeading);
    answer.row(rs::kMeasuredOutletMedium, in.T1k);
    answer.row(in.T2k ? rs::kMeasuredOutletWater : rs::kBalanceOutletWater, r.T2k);
    answer.row(rs::kHeatLoadMedium, d.Q1);
    if (d.Q2) {
        answer.row(rs::kHeatLoadWater, *d.Q2);
    }
    answer.row(st::kMeanDifference, r.DT_MEAN);
    answer.row(rs::kOverallMeasured, d.KT_MEASURED);
    answer.row(st::kOverallClean, d.KT_CLEAN);
    answer.row(rs::kFoulingMeasured, d.foulingMeaningful() ? sheetNumber(d.RF_MEASURED)
                                                           : std::string(rs::kFoulingNegative));
    answer.row(rs::kFoulingDesign, d.RF_DESIGN);
    const RatingInputs& x = in.exchanger;
    return sheetOf(sheetCase, exchangerTable(out.record, x.exchanger, r.F), answer.take(),
                   streamsTable(r, x.drops),
                   basisTable(rs::kDiagnosisMethod, x, out.record, fluidText), out.warnings);
}

}  // namespace hx
