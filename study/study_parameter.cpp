#include "study/study_parameter.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "cases/row_values.h"
#include "core/design_margins.h"
#include "rules/input_rows.h"
#include "rules/margin_rules.h"
#include "study/study_texts.h"

namespace hx {
namespace {

/// The input row of each parameter, in the order of StudyParameter; 0 for a margin.
constexpr std::array<std::int16_t, kStudyParameters.size()> kRows{1,  2, 4, 3, 5, 13,
                                                                  14, 0, 0, 0, 19};

std::int16_t rowOf(StudyParameter p) {
    return kRows.at(static_cast<std::size_t>(p));
}

/// The margin a parameter is, where it is one.
std::optional<Margin> marginOf(StudyParameter p) {
    switch (p) {
        case StudyParameter::RF1:
            return Margin::RF1;
        case StudyParameter::RF2:
            return Margin::RF2;
        case StudyParameter::LAMBDA_WALL:
            return Margin::LAMBDA_WALL;
        default:
            return std::nullopt;
    }
}

constexpr float kInfinity = std::numeric_limits<float>::infinity();

}  // namespace

std::string_view studyParameterKey(StudyParameter p) {
    if (const std::optional<Margin> m = marginOf(p)) {
        return marginKey(*m);
    }
    return rowKey(rowOf(p));
}

std::optional<StudyParameter> studyParameterOfKey(std::string_view key) {
    for (StudyParameter p : kStudyParameters) {
        if (studyParameterKey(p) == key) {
            return p;
        }
    }
    return std::nullopt;
}

std::string studyParameterLabel(StudyParameter p) {
    if (const std::optional<Margin> m = marginOf(p)) {
        return std::string(marginKey(*m));
    }
    return rowLabel(rowOf(p));
}

std::string studyParameterUnit(StudyParameter p) {
    if (const std::optional<Margin> m = marginOf(p)) {
        return std::string(marginUnit(*m));
    }
    return rowUnit(rowOf(p));
}

std::string_view studyParameterWhat(StudyParameter p) {
    return study_text::kParameters[static_cast<std::size_t>(p)];
}

bool isStudyParameterOf(StudyParameter p, const DesignCase& dc) {
    return p != StudyParameter::L || dc.STANDARD != 1;
}

float studyParameterValue(const DesignCase& dc, StudyParameter p) {
    if (const std::optional<Margin> m = marginOf(p)) {
        return marginValue(dc, *m);
    }
    return rowValue(dc, rowOf(p));
}

void setStudyParameter(DesignCase& dc, StudyParameter p, float value) {
    if (const std::optional<Margin> m = marginOf(p)) {
        marginField(dc, *m) = value;
    } else {
        rowField(dc, rowOf(p)) = value;
    }
}

bool StudyRange::admits(float value) const {
    const bool aboveLower = lowerIncluded ? value >= lower : value > lower;
    return aboveLower && value < upper && (zeroAdmitted || value != 0.0f);
}

bool StudyRange::contains(float value) const {
    return value >= lower && value <= upper;
}

float StudyRange::inside(float value) const {
    if (admits(value) || !contains(value)) {
        return value;  // a value beyond the bounds stays as it is, for the row to refuse
    }
    // On a bound, or at 0: the next single towards the middle of the range.
    const float toward = value <= lower ? kInfinity : -kInfinity;
    float x = std::nextafter(value, toward);
    while (!admits(x) && contains(x)) {
        x = std::nextafter(x, toward);
    }
    return x;
}

StudyRange studyParameterRange(StudyParameter p, const DesignCase& dc) {
    if (const std::optional<Margin> m = marginOf(p)) {
        const MarginRange r = marginRange(*m);
        return {r.lower, r.upper, r.lowerIncluded, true};
    }
    const RowRange r = rowRange(rowOf(p), dc);
    return {r.lower, r.upper};
}

}  // namespace hx
