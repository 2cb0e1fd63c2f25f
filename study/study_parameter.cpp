#include "study/study_parameter.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "cases/row_values.h"
#include "rules/input_rows.h"
#include "study/study_texts.h"

namespace hx {
namespace {

/// The input row of each parameter, in the order of StudyParameter.
constexpr std::array<std::int16_t, kStudyParameters.size()> kRows{1, 2, 4, 3, 5, 13, 14, 19};

std::int16_t rowOf(StudyParameter p) {
    return kRows.at(static_cast<std::size_t>(p));
}

constexpr float kInfinity = std::numeric_limits<float>::infinity();

}  // namespace

std::string_view studyParameterKey(StudyParameter p) {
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
    return rowLabel(rowOf(p));
}

std::string studyParameterUnit(StudyParameter p) {
    return rowUnit(rowOf(p));
}

std::string_view studyParameterWhat(StudyParameter p) {
    return study_text::kParameters[static_cast<std::size_t>(p)];
}

bool isStudyParameterOf(StudyParameter p, const DesignCase& dc) {
    return p != StudyParameter::L || dc.STANDARD != 1;
}

float studyParameterValue(const DesignCase& dc, StudyParameter p) {
    return rowValue(dc, rowOf(p));
}

void setStudyParameter(DesignCase& dc, StudyParameter p, float value) {
    rowField(dc, rowOf(p)) = value;
}

bool StudyRange::admits(float value) const {
    return isAcceptedValue(value, lower, upper);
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
    const RowRange r = rowRange(rowOf(p), dc);
    return {r.lower, r.upper};
}

}  // namespace hx
