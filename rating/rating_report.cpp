// The rating and diagnosis reports: plain text in one column of values.
#include "rating/rating_report.h"

#include <string>
#include <string_view>
#include <utility>

#include "core/design_margins.h"
#include "core/fixed_text.h"
#include "rating/rating_report_texts.h"
#include "report/number_text.h"
#include "report/report.h"
#include "report/report_texts.h"

namespace hx {
namespace {

namespace rt = report_text;
namespace rr = rating_report_text;

/// The report's text, line by line, each ending with CRLF.
class ReportLines {
  public:
    void line(std::string_view text = {}) {
        text_ += text;
        text_ += rt::kCrlf;
    }
    /// A label, blanks to the column of the values, the value and its unit.
    void value(std::string_view label, const std::string& value, std::string_view unit = {}) {
        text_ += label;
        const int width = static_cast<int>(rt::codePoints(label));
        text_.append(width < rr::kValueColumn ? rr::kValueColumn - width : 1, ' ');
        text_ += value;
        text_ += unit;
        text_ += rt::kCrlf;
    }
    void value(std::string_view label, float x, std::string_view unit = {}) {
        value(label, FormatValue(x), unit);
    }
    /// Whole lines, their line ends included.
    void text(std::string_view lines) { text_ += lines; }
    std::string take() { return std::move(text_); }

  private:
    std::string text_;
};

void appendHeading(ReportLines& l, const DesignCase& dc, std::string_view title) {
    l.line();
    l.line(std::string(rt::kNameIndent) + fitText(dc.USER_NAME, kUserNameLength));
    l.line();
    l.line(title);
    l.line();
    l.line(rt::kInputHeading);
    l.line();
}

/// The exchanger: its tubes (a catalogue pair named by its number), sections and surface.
void appendExchanger(ReportLines& l, const DesignCase& dc, const InstalledExchanger& x,
                     float area) {
    std::string heading(rr::kExchanger);
    if (x.pair > 0) {
        heading += rr::kCataloguePair;
        heading += NumberText(x.pair);
        heading += ')';
    }
    l.line(heading);
    l.line(std::string(rt::kInnerTube) + NumberText(dc.D1) + std::string(rt::kSizeSeparator) +
           NumberText(dc.DELTA1) + std::string(rt::kUnitMillimetre) + std::string(rt::kOuterTube) +
           NumberText(dc.D2) + std::string(rt::kSizeSeparator) + NumberText(dc.DELTA2) +
           std::string(rt::kUnitMillimetre));
    l.value(rr::kSectionLength, x.L, rt::kMetre);
    l.value(rr::kSectionCount, std::to_string(x.N));
    l.value(rr::kArea, area, rt::kUnitSquareMetre);
}

/// The flows and inlets, the allowed drops and the design margins as given.
void appendDuty(ReportLines& l, const RatingInputs& in, const DesignCase& dc, bool waterFlowGiven) {
    l.value(rr::kFlowMedium, in.G1, rt::kUnitKgPerS);
    l.value(rr::kInletMedium, in.T1n, rt::kUnitCelsius);
    if (waterFlowGiven) {
        l.value(rr::kFlowWater, in.G2, rt::kUnitKgPerS);
    }
    l.value(rr::kInletWater, in.T2n, rt::kUnitCelsius);
    if (in.drops) {
        l.value(rr::kAllowedDropMedium, in.drops->DELTAP1, rt::kUnitAt);
        l.value(rr::kAllowedDropWater, in.drops->DELTAP2, rt::kUnitAt);
    }
    if (hasDesignMargins(dc)) {
        l.value(rr::kFoulingMedium, dc.RF1, rt::kUnitFoulingResistance);
        l.value(rr::kFoulingWater, dc.RF2, rt::kUnitFoulingResistance);
        l.value(rr::kWallConductivity, dc.LAMBDA_WALL, rt::kUnitConductivity);
    }
}

/// The medium's properties as the run took them, at TM1 and TM2, and the line naming its fluid.
void appendProperties(ReportLines& l, const RatingResult& r, std::string_view fluidLine) {
    const auto at = [](std::string_view name, float t) {
        return std::string(name) + std::string(rr::kAtTemperature) + FormatValue(t) +
               std::string(rt::kUnitCelsius);
    };
    const MediumProperties& p = r.properties;
    l.line();
    l.line(rt::kPropertiesHeading);
    l.value(at(rr::kHeatCapacity, r.TM1), p.Cp1, rt::kUnitHeatCapacity);
    l.value(at(rr::kHeatCapacity, r.TM2), p.Cp2, rt::kUnitHeatCapacity);
    l.value(at(rr::kViscosity, r.TM1), p.MU1, rt::kUnitViscosity);
    l.value(at(rr::kViscosity, r.TM2), p.MU2, rt::kUnitViscosity);
    l.value(at(rr::kConductivity, r.TM1), p.LAMBDA1, rt::kUnitConductivity);
    l.value(at(rr::kConductivity, r.TM2), p.LAMBDA2, rt::kUnitConductivity);
    l.value(at(rr::kDensity, r.TM1), p.RO, rt::kUnitDensity);
    l.text(fluidLine);
}

/// The state of the exchanger at its outlets: the streams and the coefficients.
void appendState(ReportLines& l, const RatingResult& r) {
    l.value(rr::kReynoldsMedium, r.RE1);
    l.value(rr::kReynoldsWater, r.RE2);
    l.value(rr::kVelocityMedium, r.W1, rt::kUnitMetrePerSecond);
    l.value(rr::kVelocityWater, r.W2, rt::kUnitMetrePerSecond);
    l.value(rr::kFilmMedium, r.ALFA1, rt::kUnitFilmCoefficient);
    l.value(rr::kFilmWater, r.ALFA2, rt::kUnitFilmCoefficient);
    l.value(rr::kWallMedium, r.T_ST1, rt::kUnitCelsius);
    l.value(rr::kWallWater, r.T_ST2, rt::kUnitCelsius);
}

void appendDrops(ReportLines& l, const RatingResult& r) {
    l.value(rr::kDropMedium, r.DP1, rt::kUnitAt);
    l.value(rr::kDropWater, r.DP2, rt::kUnitAt);
}

}  // namespace

std::string RatingReportText(const RatingInputs& in, const RatingOutcome& out,
                             std::string_view fluidLine) {
    const RatingResult& r = out.result;
    ReportLines l;
    appendHeading(l, out.record, rr::kTitleRating);
    appendExchanger(l, out.record, in.exchanger, r.F);
    appendDuty(l, in, out.record, true);
    if (in.requiredT1k) {
        l.value(rr::kRequiredOutlet, *in.requiredT1k, rt::kUnitCelsius);
    }
    appendProperties(l, r, fluidLine);
    l.line();
    l.line(rt::kResultsHeading);
    l.line();
    l.value(rr::kOutletMedium, r.T1k, rt::kUnitCelsius);
    l.value(rr::kOutletWater, r.T2k, rt::kUnitCelsius);
    l.value(rr::kHeatLoad, r.Q, rt::kUnitKilowatt);
    l.value(rr::kMeanDifference, r.DT_MEAN, rt::kUnitCelsius);
    l.value(rr::kEffectiveness, r.EPSILON);
    l.value(rr::kTransferUnits, r.NTU);
    appendState(l, r);
    l.value(rr::kOverall, r.KT, rt::kUnitFilmCoefficient);
    l.value(rr::kOverallClean, r.KT_CLEAN, rt::kUnitFilmCoefficient);
    appendDrops(l, r);
    if (r.required) {
        const SurfaceReserve& s = *r.required;
        if (s.reserve >= 0.0f) {
            l.value(rr::kReserve, s.reserve, rt::kUnitPercent);
        } else {
            l.value(rr::kShortfall, -s.reserve, rt::kUnitPercent);
        }
        l.value(rr::kFoulingAvailable, s.foulingAvailable, rt::kUnitFoulingResistance);
    }
    return l.take() + WarningsText(out.warnings);
}

std::string DiagnosisReportText(const DiagnosisInputs& in, const DiagnosisOutcome& out,
                                std::string_view fluidLine) {
    const FoulingDiagnosis& d = out.diagnosis;
    const RatingResult& r = d.state;
    ReportLines l;
    appendHeading(l, out.record, rr::kTitleDiagnosis);
    appendExchanger(l, out.record, in.exchanger.exchanger, r.F);
    appendDuty(l, in.exchanger, out.record, in.exchanger.G2 > 0.0f);
    l.value(rr::kMeasuredOutletMedium, in.T1k, rt::kUnitCelsius);
    if (in.T2k) {
        l.value(rr::kMeasuredOutletWater, *in.T2k, rt::kUnitCelsius);
    }
    appendProperties(l, r, fluidLine);
    l.line();
    l.line(rt::kResultsHeading);
    l.line();
    if (!in.T2k) {
        l.value(rr::kOutletWater, r.T2k, rt::kUnitCelsius);
    }
    l.value(rr::kHeatLoadMedium, d.Q1, rt::kUnitKilowatt);
    if (d.Q2) {
        l.value(rr::kHeatLoadWater, *d.Q2, rt::kUnitKilowatt);
    }
    l.value(rr::kMeanDifference, r.DT_MEAN, rt::kUnitCelsius);
    appendState(l, r);
    l.value(rr::kOverallMeasured, d.KT_MEASURED, rt::kUnitFilmCoefficient);
    l.value(rr::kOverallClean, d.KT_CLEAN, rt::kUnitFilmCoefficient);
    if (d.foulingMeaningful()) {
        l.value(rr::kFoulingMeasured, d.RF_MEASURED, rt::kUnitFoulingResistance);
    } else {
        l.line(rr::kFoulingNegative);
        l.line(rr::kFoulingNegativeAdvice);
    }
    l.value(rr::kFoulingDesign, d.RF_DESIGN, rt::kUnitFoulingResistance);
    appendDrops(l, r);
    return l.take() + WarningsText(out.warnings);
}

}  // namespace hx
