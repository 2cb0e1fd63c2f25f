#include "rating_study/rating_parameter.h"

#include <cmath>
#include <limits>

#include "fluids/message_fill.h"
#include "rating_study/rating_study_texts.h"

namespace hx {
namespace {

namespace rs = rating_study_text;

/// The input quantity of each parameter, in the order of RatingParameter.
constexpr std::array<Quantity, kRatingParameters.size()> kQuantities{
    Quantity::G2, Quantity::T2n, Quantity::G1,  Quantity::T1n,
    Quantity::N,  Quantity::L,   Quantity::RF1, Quantity::RF2,
};

const QuantityText& textOf(RatingParameter p) {
    return quantityText(ratingParameterQuantity(p));
}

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

Quantity ratingParameterQuantity(RatingParameter p) {
    return kQuantities.at(static_cast<std::size_t>(p));
}

std::string_view ratingParameterKey(RatingParameter p) {
    return textOf(p).key;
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
    return std::string(textOf(p).label);
}

std::string ratingParameterUnit(RatingParameter p) {
    return std::string(textOf(p).unit);
}

std::string_view ratingParameterWhat(RatingParameter p) {
    return textOf(p).what;
}

bool isWholeParameter(RatingParameter p) {
    return ratingParameterRange(p, Medium::Liquid).wholeOnly;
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
    CaseInputs inputs;
    inputs.medium = medium;
    return quantityRange(ratingParameterQuantity(p), designCaseOf(inputs));
}

std::optional<std::string> ratingStudyRefusal(const RatingInputs& in, RatingParameter p) {
    const bool inlet = p == RatingParameter::T1n || p == RatingParameter::T2n;
    if (inlet && in.fluid && !in.fluid->refusesFarOutside()) {
        return fluids::fillText(rs::kOwnMediumInlet, {{"label", ratingParameterLabel(p)}});
    }
    return std::nullopt;
}

}  // namespace hx
