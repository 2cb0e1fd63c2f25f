#include "report/report.h"

#include <cstdint>
#include <string_view>
#include <utility>

#include "core/case_inputs.h"
#include "core/design_margins.h"
#include "core/fixed_text.h"
#include "core/numeric.h"
#include "report/number_text.h"
#include "report/report_texts.h"

namespace hx {
namespace {

namespace rt = report_text;

/// Outer circumference of a tube per millimetre of diameter, in m per mm:
/// π (3.1416, as everywhere in the calculation) × 0.001 m/mm.
constexpr double kCircumferencePerMillimetre = 0.0031416;
/// 1 at = 10000 kgf/m²: a pressure drop in at times this over a density in kg/m³ gives the
/// height of the liquid column in m.
constexpr long double kKgfPerSquareMetrePerAt = 10000;

/// Text builder: appends pieces and ends lines with CRLF.
class Lines {
  public:
    Lines& operator<<(std::string_view piece) {
        text_ += piece;
        return *this;
    }
    Lines& end() {
        text_ += rt::kCrlf;
        return *this;
    }
    std::string take() { return std::move(text_); }

  private:
    std::string text_;
};

/// Head of a liquid column equal to a pressure drop [m] from the drop [at] and the density
/// [kg/m³], evaluated in extended precision and rounded to single.
float head(float drop, float density) {
    return single(
        static_cast<double>(static_cast<long double>(drop) * kKgfPerSquareMetrePerAt / density));
}

/// The surface the fouling adds to that of a clean exchanger [%]: KT_CLEAN/KT − 1, in double
/// precision, rounded to single.
float foulingReserve(const DesignCase& dc) {
    return single((double{dc.KT_CLEAN} / dc.KT - 1.0) * 100.0);
}

std::string buildPiece1(const DesignCase& dc) {
    Lines l;
    l.end();
    l << rt::kNameIndent << fitText(dc.USER_NAME, kUserNameLength);
    l.end().end();
    l << rt::kTitle << rt::kTitleTail;
    l.end().end();
    l << rt::kInputHeading;
    l.end().end();
    l << rt::kFlowMedium << FormatValue(dc.G1) << rt::kUnitKgPerS;
    l.end();
    l << rt::kInletMedium << FormatValue(dc.T1n) << rt::kUnitCelsius;
    l.end();
    l << rt::kOutletMedium << FormatValue(dc.T1k) << rt::kUnitCelsius;
    l.end();
    l << rt::kInletWater << FormatValue(dc.T2n) << rt::kUnitCelsius;
    l.end();
    l << rt::kOutletWater << FormatValue(dc.T2k) << rt::kUnitCelsius;
    l.end();
    return l.take();
}

std::string buildPiece2(const DesignCase& dc) {
    const std::string tm1 = FormatValue(dc.TM1);
    const std::string tm2 = FormatValue(dc.TM2);
    Lines l;
    l.end();
    l << rt::kPropertiesHeading;
    l.end();
    l << rt::kHeatCapacityAtTM1 << tm1 << rt::kHeatCapacityTM1Gap << FormatValue(dc.Cp1)
      << rt::kUnitHeatCapacity;
    l.end();
    l << rt::kHeatCapacityAtTM2 << tm2 << rt::kHeatCapacityTM2Gap << FormatValue(dc.Cp2)
      << rt::kUnitHeatCapacity;
    l.end();
    l << rt::kViscosityAtTM1 << tm1 << rt::kViscosityTM1Gap << FormatValue(dc.MU1)
      << rt::kUnitViscosity;
    l.end();
    l << rt::kViscosityAtTM2 << tm2 << rt::kViscosityTM2Gap << FormatValue(dc.MU2)
      << rt::kUnitViscosity;
    l.end();
    l << rt::kConductivityAtTM1 << tm1 << rt::kConductivityTM1Gap << FormatValue(dc.LAMBDA1)
      << rt::kUnitConductivity;
    l.end();
    l << rt::kConductivityAtTM2 << tm2 << rt::kConductivityTM2Gap << FormatValue(dc.LAMBDA2)
      << rt::kUnitConductivity;
    l.end();
    l << rt::kDensityAtTM1 << tm1 << rt::kDensityTM1Gap << FormatValue(dc.RO) << rt::kUnitDensity;
    l.end().end();
    l << rt::kAllowedDropHeading;
    l.end();
    l << rt::kAllowedDropMedium << FormatValue(dc.DELTAP1) << rt::kUnitAt;
    l.end();
    l << rt::kAllowedDropWater << FormatValue(dc.DELTAP2) << rt::kUnitAt;
    l.end();
    if (hasDesignMargins(dc)) {
        l.end();
        l << rt::kFoulingHeading;
        l.end();
        l << rt::kFoulingMedium << FormatValue(dc.RF1) << rt::kUnitFoulingResistance;
        l.end();
        l << rt::kFoulingWater << FormatValue(dc.RF2) << rt::kUnitFoulingResistance;
        l.end();
        l << rt::kWallConductivity << FormatValue(dc.LAMBDA_WALL) << rt::kUnitConductivity;
        l.end();
    }
    return l.take();
}

/// Both tubes on one line: " 25X 3 мм" for the inner, " 57X 4 мм" for the outer tube.
void appendTubeLine(Lines& l, const DesignCase& dc) {
    l << rt::kInnerTube << NumberText(dc.D1) << rt::kSizeSeparator << NumberText(dc.DELTA1)
      << rt::kUnitMillimetre;
    l << rt::kOuterTube << NumberText(dc.D2) << rt::kSizeSeparator << NumberText(dc.DELTA2)
      << rt::kUnitMillimetre;
    l.end();
}

std::string buildPiece3(const DesignCase& dc, bool standard, bool result) {
    Lines l;
    l.end();
    l << rt::kResultsHeading;
    l.end().end();
    if (standard) {
        if (result) {
            l << rt::kRecommended;
            l.end();
            appendTubeLine(l, dc);
        } else {
            l << rt::kNoStandardPair;
            l.end();
            l << rt::kForGivenConditions;
        }
        return l.take();
    }
    l << rt::kGivenExchanger;
    l.end();
    appendTubeLine(l, dc);
    if (result) {
        const float area = InstalledArea(dc, 0);
        l << rt::kSectionLength << NumberText(dc.LS(0)) << rt::kMustHaveAtLeast
          << NumberText(dc.NSEC(0)) << rt::kSectionsArea << FormatValue(area)
          << rt::kSquareMetresClose;
        l.end();
    } else {
        l << rt::kUnsuitable;
    }
    return l.take();
}

/// One alternative of piece 4: NSEC(k) sections of length LS(k) with their installed area, or
/// the empty text when the pair has no such length or needs no such section.
std::string sectionLine(const DesignCase& dc, int k) {
    if (!(dc.LS(k) > 0) || dc.NSEC(k) == 0) {
        return {};
    }
    const float area = InstalledArea(dc, k);
    Lines l;
    l << rt::kSectionLead << NumberText(dc.NSEC(k)) << rt::kAtSectionLength << NumberText(dc.LS(k))
      << rt::kMetre << rt::kAreaOpen << FormatValue(area) << rt::kSquareMetresSpacedClose;
    return l.take();
}

/// Catalogue pairs from this index on have no first section length.
constexpr std::int16_t kFirstPairWithoutFirstLength = 10;

std::string buildPiece4(const DesignCase& dc) {
    // Pairs 10..17 have no LS(0): their alternatives start at LS(1), one column further in.
    const bool fromFirst = dc.VARIANT_IDX < kFirstPairWithoutFirstLength;
    const int first = fromFirst ? 0 : 1;
    const std::string_view indent =
        fromFirst ? rt::kAlternativeIndentFrom1 : rt::kAlternativeIndentFrom2;
    Lines l;
    for (int k = first; k <= 3; ++k) {
        l << (k == first ? rt::kSectionCountLabel : indent) << sectionLine(dc, k);
        if (k < 3) {
            l << rt::kOr;
        }
        l.end();
    }
    return l.take();
}

std::string buildPiece5(const DesignCase& dc, bool result) {
    Lines l;
    l.end();
    l << rt::kHeatLoad << FormatValue(dc.Q) << rt::kUnitKilowatt;
    l.end();
    l << rt::kMeanDifference << FormatValue(dc.DT_MEAN) << rt::kUnitCelsius;
    l.end();
    l << rt::kWaterFlow << FormatValue(dc.G2) << rt::kUnitKgPerS;
    l.end();
    if (!result) {
        return l.take();
    }
    l << rt::kReynoldsMedium << FormatValue(dc.RE1);
    l.end();
    l << rt::kReynoldsWater << FormatValue(dc.RE2);
    l.end();
    l << rt::kFilmMedium << FormatValue(dc.ALFA1) << rt::kUnitFilmCoefficient;
    l.end();
    l << rt::kFilmWater << FormatValue(dc.ALFA2) << rt::kUnitFilmCoefficient;
    l.end();
    l << rt::kOverall << FormatValue(dc.KT) << rt::kUnitFilmCoefficient;
    l.end();
    if (hasDesignMargins(dc)) {
        l << rt::kOverallClean << FormatValue(dc.KT_CLEAN) << rt::kUnitFilmCoefficient;
        l.end();
        l << rt::kFoulingReserve << FormatValue(foulingReserve(dc)) << rt::kUnitPercent;
        l.end();
    }
    l << rt::kRequiredArea << FormatValue(dc.F_REQ) << rt::kUnitSquareMetre;
    l.end();
    l << rt::kPressureDropHeading;
    l.end();
    // Each drop also as the head of the stream's own liquid: the medium's RO, the water's RO_W.
    l << rt::kPressureDropMedium << FormatValue(dc.DP1) << rt::kUnitAt << rt::kHeadOpen
      << FormatValue(head(dc.DP1, dc.RO)) << rt::kHeadClose;
    l.end();
    l << rt::kPressureDropWater << FormatValue(dc.DP2) << rt::kUnitAt << rt::kHeadOpen
      << FormatValue(head(dc.DP2, dc.RO_W)) << rt::kHeadClose;
    l.end();
    return l.take();
}

}  // namespace

float InstalledArea(const DesignCase& dc, int k) {
    if (!isStandard(dc)) {
        // The user's exchanger: circumference × length × count, multiplied in this order.
        return single(static_cast<double>(dc.D1) * kCircumferencePerMillimetre * dc.LS(k) *
                      dc.NSEC(k));
    }
    // A standard pair: length × circumference × count, in this order.
    return single(static_cast<double>(dc.LS(k)) *
                  (static_cast<double>(dc.D1) * kCircumferencePerMillimetre) * dc.NSEC(k));
}

ReportPieces BuildReport(const DesignCase& dc) {
    const bool standard = isStandard(dc);
    const bool result = HasResult(dc);
    ReportPieces report;
    report.pieces = {buildPiece1(dc), buildPiece2(dc), buildPiece3(dc, standard, result),
                     standard && result ? buildPiece4(dc) : std::string(), buildPiece5(dc, result)};
    report.screen = report.piece(3) + report.piece(4) + report.piece(5);
    return report;
}

std::string WarningsText(const std::vector<Warning>& warnings) {
    if (warnings.empty()) {
        return {};
    }
    Lines l;
    l.end();
    l << rt::kWarningsHeading;
    l.end();
    for (const Warning& warning : warnings) {
        l.end();
        l << wrappedLines(warning.message, rt::kWarningLead, rt::kWarningIndent, rt::kWarningWidth);
    }
    return l.take();
}

std::string PrintoutText(const ReportPieces& report, const std::vector<Warning>& warnings) {
    std::string text;
    for (const std::string& piece : report.pieces) {
        text += piece;
    }
    text += WarningsText(warnings);
    return text;
}

bool HasResult(const DesignCase& dc) {
    return dc.OK_VAR(dc.VARIANT_IDX) != kFalse;
}

}  // namespace hx
