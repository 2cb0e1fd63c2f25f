#include "study/study_labels.h"

#include "cases/row_values.h"
#include "core/numeric.h"
#include "fluids/message_fill.h"
#include "report/messages.h"
#include "report/number_text.h"
#include "report/report_texts.h"
#include "rules/input_rows.h"
#include "study/study_texts.h"

namespace hx {
namespace {

namespace st = study_text;

const st::QuantityText& textOf(StudyQuantity q) {
    return st::kQuantities[static_cast<std::size_t>(q)];
}

/// NumberText without its leading blank: "57", "3.5".
std::string plainNumber(float x) {
    std::string text = NumberText(x);
    return text.substr(text.find_first_not_of(' '));
}

/// The pair's tubes: "57×4 / 89×5".
std::string tubes(const StudyPoint& p) {
    return tubeText(p.D1, p.DELTA1) + std::string(st::kTubesBetween) + tubeText(p.D2, p.DELTA2);
}

/// What rejected the pairs of a point without one: "скорость, сопротивление", with the number
/// of pairs each rejected when `counted`.
std::string rejections(const StudyPoint& p, bool counted) {
    std::string text;
    const auto add = [&](std::string_view reason, int pairs) {
        if (pairs == 0) {
            return;
        }
        if (!text.empty()) {
            text += st::kReasonSeparator;
        }
        text += reason;
        if (counted) {
            text += st::kCountOpen;
            text += std::to_string(pairs);
            text += st::kCountClose;
        }
    };
    add(st::kTooFast, p.tooFast);
    add(st::kTooMuchDrop, p.tooMuchDrop);
    add(st::kNotComputed, p.notComputed);
    return text;
}

/// The label of the input row a key names ("T1k" -> "T1к"); the key itself for another field.
std::string fieldLabel(const std::string& key) {
    for (std::int16_t row = kFirstRow; row <= kLastRow; ++row) {
        if (rowKey(row) == key) {
            return rowLabel(row);
        }
    }
    return key;
}

/// What stopped a run, in a few words.
std::string failureWords(const RunFailure& f) {
    const auto is = [&f](FailureCause cause) { return f.cause == cause; };
    if (is(FailureCause::MediumNotCooled)) {
        return std::string(st::kMediumNotCooled);
    }
    if (is(FailureCause::WaterNotHeated)) {
        return std::string(st::kWaterNotHeated);
    }
    if (is(FailureCause::TemperatureCross)) {
        return std::string(f.field == "T1k" ? st::kMediumLeavesTooCold : st::kWaterLeavesTooHot);
    }
    if (is(FailureCause::EqualMeanTemperatures)) {
        return std::string(st::kEqualMeanTemperatures);
    }
    if (is(FailureCause::NoBore)) {
        return std::string(st::kNoBore);
    }
    if (is(FailureCause::ClosedAnnulus)) {
        return std::string(st::kClosedAnnulus);
    }
    if (is(FailureCause::WallBeyondWaterTable)) {
        return std::string(st::kWallBeyondWaterTable);
    }
    if (is(FailureCause::TooManySections)) {
        return std::string(st::kTooManySections);
    }
    if (is(FailureCause::NoConvergence)) {
        return std::string(st::kNoConvergence);
    }
    if (f.field == kFluidField) {
        return std::string(st::kFluidRefused);
    }
    if (f.kind == FailureKind::InvalidInput) {
        // Without a cause: a row's value out of the range the rows before it give.
        return fieldLabel(f.field) + std::string(st::kOutOfRange);
    }
    std::string text = FailureMessage(f.kind);
    if (!f.field.empty()) {
        text += st::kFieldOpen;
        text += f.field;
        text += st::kFieldClose;
    }
    return text;
}

}  // namespace

std::string_view studyQuantityName(StudyQuantity q) {
    return textOf(q).name;
}

std::string_view studyQuantityWhat(StudyQuantity q) {
    return textOf(q).what;
}

std::string_view studyQuantityUnit(StudyQuantity q) {
    return textOf(q).unit;
}

std::string studyQuantityHeading(StudyQuantity q, bool standard, float sectionLength) {
    std::string heading(studyQuantityName(q));
    if (q == StudyQuantity::NSEC && standard) {
        heading += st::kSectionsOf;
        heading += plainNumber(sectionLength);
        heading += st::kMetres;
    }
    heading += st::kHeadingUnit;
    heading += studyQuantityUnit(q);
    return heading;
}

std::string tubeText(float D, float delta) {
    return plainNumber(D) + std::string(report_text::kTimes) + plainNumber(delta);
}

std::string bandLabel(const StudyPoint& p, bool standard) {
    switch (p.outcome) {
        case PointOutcome::Recommended:
            if (!standard) {
                return tubes(p);
            }
            return std::string(st::kPairNumber) + std::to_string(p.pair) +
                   std::string(st::kPairNumberEnd) + tubes(p);
        case PointOutcome::NoPair:
            return std::string(standard ? st::kNoPair : st::kNotSuitable) + rejections(p, false);
        case PointOutcome::Failed:
            break;
    }
    return failureWords(p.failure);
}

std::string extrapolationNote(const std::vector<StudyPoint>& points, float TM1, float TM2) {
    for (const StudyPoint& p : points) {
        if (p.medium && p.medium->farExtrapolated) {
            return fluids::fillText(st::kExtrapolatedNote,
                                    {{"TM1", plainNumber(TM1)}, {"TM2", plainNumber(TM2)}});
        }
    }
    return {};
}

std::string pointVerdict(const StudyPoint& p, bool standard) {
    switch (p.outcome) {
        case PointOutcome::Recommended:
            return std::string(standard ? report_text::kVerdictRecommended
                                        : report_text::kVerdictSuitable);
        case PointOutcome::NoPair:
            return std::string(standard ? st::kNoPair : st::kNotSuitable) + rejections(p, standard);
        case PointOutcome::Failed:
            break;
    }
    return failureWords(p.failure);
}

}  // namespace hx
