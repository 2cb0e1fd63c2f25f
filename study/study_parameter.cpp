#include "study/study_parameter.h"

#include "core/case_inputs.h"
#include "core/design_margins.h"
#include "rules/input_rows.h"

namespace hx {
namespace {

/// The input quantity of each parameter, in the order of StudyParameter.
constexpr std::array<Quantity, kStudyParameters.size()> kQuantities{
    Quantity::G1,  Quantity::T1n,         Quantity::T1k,     Quantity::T2n,
    Quantity::T2k, Quantity::DELTAP1,     Quantity::DELTAP2, Quantity::RF1,
    Quantity::RF2, Quantity::LAMBDA_WALL, Quantity::L,
};

const QuantityText& textOf(StudyParameter p) {
    return quantityText(studyParameterQuantity(p));
}

}  // namespace

Quantity studyParameterQuantity(StudyParameter p) {
    return kQuantities.at(static_cast<std::size_t>(p));
}

std::string_view studyParameterKey(StudyParameter p) {
    return textOf(p).key;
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
    return std::string(textOf(p).label);
}

std::string studyParameterUnit(StudyParameter p) {
    return std::string(textOf(p).unit);
}

std::string_view studyParameterWhat(StudyParameter p) {
    return textOf(p).what;
}

bool isStudyParameterOf(StudyParameter p, const DesignCase& dc) {
    return p != StudyParameter::L || !isStandard(dc);
}

bool movesPropertyTemperatures(StudyParameter p) {
    return p == StudyParameter::T1n || p == StudyParameter::T1k || p == StudyParameter::T2n ||
           p == StudyParameter::T2k;
}

float studyParameterValue(const DesignCase& dc, StudyParameter p) {
    const Quantity q = studyParameterQuantity(p);
    if (const std::optional<Margin> m = marginOfQuantity(q)) {
        return marginValue(dc, *m);
    }
    return rowValue(dc, rowOfQuantity(q));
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

StudyRange studyParameterRange(StudyParameter p, const DesignCase& dc) {
    return quantityRange(studyParameterQuantity(p), dc);
}

}  // namespace hx
