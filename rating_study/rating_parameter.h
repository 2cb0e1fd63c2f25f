#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/case_inputs.h"
#include "rating/rating_inputs.h"
#include "study/study_parameter.h"

namespace hx {

// The inputs a study of a rating varies, one at a time: the flows and inlets of both streams,
// the sections, and the fouling on each side. Those a design case has too keep the design's
// key, label, unit and range.

/// The inputs a rating study can vary, in the order they are offered.
enum class RatingParameter : int {
    G2,   ///< flow of the water [kg/s]
    T2n,  ///< inlet temperature of the water [°C]
    G1,   ///< flow of the cooled medium [kg/s]
    T1n,  ///< inlet temperature of the medium [°C]
    N,    ///< sections in series, a whole number
    L,    ///< length of one section [m]
    RF1,  ///< fouling on the medium's side [m²·K/W]
    RF2,  ///< fouling on the water's side [m²·K/W]
};
inline constexpr std::array<RatingParameter, 8> kRatingParameters{
    RatingParameter::G2, RatingParameter::T2n, RatingParameter::G1,  RatingParameter::T1n,
    RatingParameter::N,  RatingParameter::L,   RatingParameter::RF1, RatingParameter::RF2,
};

/// The design study's parameter that is the same input, if any (all but G2 and N).
std::optional<StudyParameter> designParameterOf(RatingParameter p);

/// The input quantity a parameter is, which gives its key, texts and range.
Quantity ratingParameterQuantity(RatingParameter p);

/// The key of a parameter in a rating case object, which names it on the batch tool's command
/// line too: "G2", "T2n", "G1", "T1n", "N", "L", "RF1", "RF2".
std::string_view ratingParameterKey(RatingParameter p);

/// Every parameter's key in the order they are offered, comma-separated.
std::string ratingParameterKeyList();

/// The parameter of a key, exactly as the rating case object spells it; none for another text.
std::optional<RatingParameter> ratingParameterOfKey(std::string_view key);

/// The label ("T1н", "N") and the unit with its leading blank (" кг/с"; none for N).
std::string ratingParameterLabel(RatingParameter p);
std::string ratingParameterUnit(RatingParameter p);

/// What the parameter is, in a few words: "расход воды".
std::string_view ratingParameterWhat(RatingParameter p);

/// True for the parameters that take whole values only: N.
bool isWholeParameter(RatingParameter p);

/// The parameter's value in the inputs of a rating.
float ratingParameterValue(const RatingInputs& in, RatingParameter p);
/// Sets the parameter in the inputs of a rating; N takes the whole number nearest to `value`.
void setRatingParameter(RatingInputs& in, RatingParameter p, float value);

/// The values the input admits for a medium of kind `medium`: the design row's or margin's
/// range where the design has the input (the rating's design runs check them), G2 above 0 and
/// up to 100 kg/s, N from 1 to 1000.
StudyRange ratingParameterRange(RatingParameter p, Medium medium);

/// Why a rating cannot be studied along `p`, or none: an inlet temperature of a medium given by
/// the values typed at the two inlets (a fluid that extrapolates rather than refuses), whose
/// properties would have to be extrapolated to another inlet.
std::optional<std::string> ratingStudyRefusal(const RatingInputs& in, RatingParameter p);

}  // namespace hx
