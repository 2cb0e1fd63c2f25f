#pragma once

#include <array>
#include <string_view>

#include "rating/rating_outcome.h"

namespace hx {

/// The results a study of a rating follows along its parameter, in the order its table and its
/// chart offer them.
enum class RatingQuantity : int {
    T1k,  ///< outlet temperature of the medium [°C]
    T2k,  ///< outlet temperature of the water [°C]
    Q,    ///< duty [kW]
    KT,   ///< overall coefficient [W/(m²·K)]
    DP1,  ///< pressure drop of the medium over the installed length [at]
    DP2,  ///< pressure drop of the water over the installed length [at]
};
inline constexpr std::array<RatingQuantity, 6> kRatingQuantities{
    RatingQuantity::T1k, RatingQuantity::T2k, RatingQuantity::Q,
    RatingQuantity::KT,  RatingQuantity::DP1, RatingQuantity::DP2,
};

/// The name of a result as the batch tool names it ("T1k"), what it is in a few words
/// ("конечная температура среды") and its unit with the leading blank (" гр.Цельс.").
std::string_view ratingQuantityName(RatingQuantity q);
std::string_view ratingQuantityWhat(RatingQuantity q);
std::string_view ratingQuantityUnit(RatingQuantity q);

/// The result's value in a rated state.
float ratingQuantityValue(const RatingResult& r, RatingQuantity q);

}  // namespace hx
