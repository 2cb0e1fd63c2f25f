#include "study/study_parameter.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "cases/row_values.h"
#include "core/case_inputs.h"
#include "core/design_margins.h"
#include "rules/input_rows.h"
#include "rules/margin_rules.h"
#include "study/study_texts.h"

namespace hx {
namespace {

/// Where each parameter stands in a design case, in the order of StudyParameter: an input row,
/// or one of the design margins.
struct Source {
    std::int16_t row = 0;
    std::optional<Margin> margin;
};
constexpr std::array<Source, kStudyParameters.size()> kSources{{
    {1, {}},
    {2, {}},
    {4, {}},
    {3, {}},
    {5, {}},
    {13, {}},
    {14, {}},
    {0, Margin::RF1},
    {0, Margin::RF2},
    {0, Margin::LAMBDA_WALL},
    {19, {}},
}};

std::int16_t rowOf(StudyParameter p) {
    return kSources.at(static_cast<std::size_t>(p)).row;
}

std::optional<Margin> marginOf(StudyParameter p) {
    return kSources.at(static_cast<std::size_t>(p)).margin;
}

constexpr float kInfinity = std::numeric_limits<float>::infinity();

}  // namespace

std::string_view studyParameterKey(StudyParameter p) {
    if (const std::optional<Margin> m = marginOf(p)) {
        return marginKey(*m);
    }
    return rowKey(rowOf(p));
}

std::string studyParameterKeyList() {
    std::string list;
    for (StudyParameter p : kStudyParameters) {
        if (!list.empty()) {
            list += ", ";
        }
        list += studyParameterKey(p);
    }
    return list;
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
    return p != StudyParameter::L || !isStandard(dc);
}

bool movesPropertyTemperatures(StudyParameter p) {
    return p == StudyParameter::T1n || p == StudyParameter::T1k || p == StudyParameter::T2n ||
           p == StudyParameter::T2k;
}

float studyParameterValue(const DesignCase& dc, StudyParameter p) {
    if (const std::optional<Margin> m = marginOf(p)) {
        return marginValue(dc, *m);
    }
    return rowValue(dc, rowOf(p));
}

void setStudyParameter(CaseInputs& in, StudyParameter p, float value) {
    switch (p) {
        case StudyParameter::G1:
            in.duty.G1 = value;
            break;
        case StudyParameter::T1n:
            in.duty.T1n = value;
            break;
        case StudyParameter::T1k:
            in.duty.T1k = value;
            break;
        case StudyParameter::T2n:
            in.duty.T2n = value;
            break;
        case StudyParameter::T2k:
            in.duty.T2k = value;
            break;
        case StudyParameter::DELTAP1:
            in.drops.DELTAP1 = value;
            break;
        case StudyParameter::DELTAP2:
            in.drops.DELTAP2 = value;
            break;
        case StudyParameter::RF1:
            in.margins.RF1 = value;
            break;
        case StudyParameter::RF2:
            in.margins.RF2 = value;
            break;
        case StudyParameter::LAMBDA_WALL:
            in.margins.LAMBDA_WALL = value;
            break;
        case StudyParameter::L:
            in.tubes.L = value;
            break;
    }
}

bool StudyRange::admits(float value) const {
    const bool aboveLower = lowerIncluded ? value >= lower : value > lower;
    const bool belowUpper = upperIncluded ? value <= upper : value < upper;
    return aboveLower && belowUpper && (zeroAdmitted || value != 0.0f);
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
