#include "rating_study/rating_parameter.h"

#include <cmath>
#include <limits>

#include "fluids/message_fill.h"
#include "rating/rating_check.h"
#include "rating_study/rating_study_texts.h"
#include "report/report_texts.h"

namespace hx {
namespace {

namespace rs = rating_study_text;

constexpr std::array<std::string_view, kRatingParameters.size()> kKeys{"G2", "T2n", "G1",  "T1n",
                                                                       "N",  "L",   "RF1", "RF2"};

}  // namespace

std::optional<StudyParameter> designParameterOf(RatingParameter p) {
    switch (p) {
        case RatingParameter::T2n:
            return StudyParameter::T2n;
        case RatingParameter::G1:
            return StudyParameter::G1;
        case RatingParameter::T1n:
            return StudyParameter::T1n;
        case RatingParameter::L:
            return StudyParameter::L;
        case RatingParameter::RF1:
            return StudyParameter::RF1;
        case RatingParameter::RF2:
            return StudyParameter::RF2;
        case RatingParameter::G2:
        case RatingParameter::N:
            break;
    }
    return std::nullopt;
}

std::string_view ratingParameterKey(RatingParameter p) {
    if (const std::optional<StudyParameter> d = designParameterOf(p)) {
        return studyParameterKey(*d);
    }
    return kKeys[static_cast<std::size_t>(p)];
}

std::string ratingParameterKeyList() {
    std::string list;
    for (RatingParameter p : kRatingParameters) {
        if (!list.empty()) {
            list += ", ";
        }
        list += ratingParameterKey(p);
    }
    return list;
}

std::optional<RatingParameter> ratingParameterOfKey(std::string_view key) {
    for (RatingParameter p : kRatingParameters) {
        if (ratingParameterKey(p) == key) {
            return p;
        }
    }
    return std::nullopt;
}

std::string ratingParameterLabel(RatingParameter p) {
    if (const std::optional<StudyParameter> d = designParameterOf(p)) {
        return studyParameterLabel(*d);
    }
    return std::string(ratingParameterKey(p));
}

std::string ratingParameterUnit(RatingParameter p) {
    if (const std::optional<StudyParameter> d = designParameterOf(p)) {
        return studyParameterUnit(*d);
    }
    return p == RatingParameter::G2 ? std::string(report_text::kUnitKgPerS) : std::string();
}

std::string_view ratingParameterWhat(RatingParameter p) {
    if (const std::optional<StudyParameter> d = designParameterOf(p)) {
        return studyParameterWhat(*d);
    }
    return p == RatingParameter::G2 ? rs::kWaterFlowWhat : rs::kSectionsWhat;
}

bool isWholeParameter(RatingParameter p) {
    return p == RatingParameter::N;
}

float ratingParameterValue(const RatingInputs& in, RatingParameter p) {
    switch (p) {
        case RatingParameter::G2:
            return in.G2;
        case RatingParameter::T2n:
            return in.T2n;
        case RatingParameter::G1:
            return in.G1;
        case RatingParameter::T1n:
            return in.T1n;
        case RatingParameter::N:
            return in.exchanger.N;
        case RatingParameter::L:
            return in.exchanger.L;
        case RatingParameter::RF1:
            return in.margins.RF1;
        case RatingParameter::RF2:
            return in.margins.RF2;
    }
    return 0;
}

void setRatingParameter(RatingInputs& in, RatingParameter p, float value) {
    switch (p) {
        case RatingParameter::G2:
            in.G2 = value;
            break;
        case RatingParameter::T2n:
            in.T2n = value;
            break;
        case RatingParameter::G1:
            in.G1 = value;
            break;
        case RatingParameter::T1n:
            in.T1n = value;
            break;
        case RatingParameter::N: {
            // Beyond the int16 range the rating's own check refuses the count by its value.
            const float whole = std::round(value);
            in.exchanger.N = std::abs(whole) <= std::numeric_limits<std::int16_t>::max()
                                 ? static_cast<std::int16_t>(whole)
                                 : std::int16_t{0};
            break;
        }
        case RatingParameter::L:
            in.exchanger.L = value;
            break;
        case RatingParameter::RF1:
            in.margins.RF1 = value;
            break;
        case RatingParameter::RF2:
            in.margins.RF2 = value;
            break;
    }
}

StudyRange ratingParameterRange(RatingParameter p, Medium medium) {
    if (const std::optional<StudyParameter> d = designParameterOf(p)) {
        CaseInputs inputs;
        inputs.medium = medium;
        return studyParameterRange(*d, designCaseOf(inputs));
    }
    if (p == RatingParameter::G2) {
        return {.lower = 0, .upper = kMaxWaterFlow, .upperIncluded = true};
    }
    return {.lower = 1,
            .upper = static_cast<float>(kMaxSections),
            .lowerIncluded = true,
            .upperIncluded = true};
}

std::optional<std::string> ratingStudyRefusal(const RatingInputs& in, RatingParameter p) {
    const bool inlet = p == RatingParameter::T1n || p == RatingParameter::T2n;
    if (inlet && in.fluid && !in.fluid->refusesFarOutside()) {
        return fluids::fillText(rs::kOwnMediumInlet, {{"label", ratingParameterLabel(p)}});
    }
    return std::nullopt;
}

}  // namespace hx
