#include "rating_study/rating_quantity.h"

#include "rating_study/rating_study_texts.h"
#include "report/report_texts.h"

namespace hx {
namespace {

namespace rs = rating_study_text;
namespace rt = report_text;

/// A result: its name, what it is, its unit with the leading blank, and where the rated state
/// has it.
struct QuantityText {
    std::string_view name;
    std::string_view what;
    std::string_view unit;
    float RatingResult::*field;
};
constexpr std::array<QuantityText, kRatingQuantities.size()> kTexts{{
    {"T1k", rs::kOutletMediumWhat, rt::kUnitCelsiusFull, &RatingResult::T1k},
    {"T2k", rs::kOutletWaterWhat, rt::kUnitCelsiusFull, &RatingResult::T2k},
    {"Q", rs::kDutyWhat, rt::kUnitKilowatt, &RatingResult::Q},
    {"KT", rs::kOverallWhat, rt::kUnitFilmCoefficient, &RatingResult::KT},
    {"DP1", rs::kDropMediumWhat, rt::kUnitAt, &RatingResult::DP1},
    {"DP2", rs::kDropWaterWhat, rt::kUnitAt, &RatingResult::DP2},
}};

const QuantityText& textOf(RatingQuantity q) {
    return kTexts[static_cast<std::size_t>(q)];
}

}  // namespace

std::string_view ratingQuantityName(RatingQuantity q) {
    return textOf(q).name;
}

std::string_view ratingQuantityWhat(RatingQuantity q) {
    return textOf(q).what;
}

std::string_view ratingQuantityUnit(RatingQuantity q) {
    return textOf(q).unit;
}

float ratingQuantityValue(const RatingResult& r, RatingQuantity q) {
    return r.*textOf(q).field;
}

}  // namespace hx
