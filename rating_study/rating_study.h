#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "rating/rating_inputs.h"
#include "rating/rating_outcome.h"
#include "rating_study/rating_parameter.h"
#include "report/messages.h"
#include "run/case_run.h"
#include "study/point_loop.h"
#include "study/round_scale.h"
#include "study/study_run.h"

namespace hx {

/// What a study of a rating runs: `count` values of `parameter` from `from` to `to`, both
/// included, evenly spaced (or on round values), as a design study's settings say.
struct RatingStudySettings {
    RatingParameter parameter = RatingParameter::G2;
    float from = 0;
    float to = 0;
    int count = kDefaultStudyPoints;
    bool roundValues = false;
};

/// One point of a rating study: the parameter's value and what the rating gave there.
struct RatingStudyPoint {
    float value = 0;  ///< the parameter's value at this point, as the rating used it
    /// The rated state: T1k, T2k, Q, KT, the drops, and with a required outlet the reserve.
    /// None where the rating failed.
    std::optional<RatingResult> result;
    std::vector<Warning> warnings;  ///< of a rated point
    RunFailure failure;             ///< of a failed point: its message

    bool ok() const { return result.has_value(); }
};

/// A study of a rating, complete or stopped.
struct RatingStudyRun {
    std::vector<RatingStudyPoint> points;  ///< in the order of the values, as far as it got
    bool complete = false;
};

/// The values of a study's points: studyValues (or roundStudyValues) of the settings, N's each
/// the nearest whole number, each taken inside the parameter's range (StudyRange::inside).
std::vector<float> ratingStudyPointValues(const RatingInputs& in,
                                          const RatingStudySettings& settings);

/// The span a study of `parameter` in a window starts with: from half to one and a half times
/// its value in `in` (from the lower bound to a tenth of the range where the value is 0, a clean
/// surface), within what the parameter admits, moved inward to round values for `count` points
/// (admittedRoundSpan).
RoundSpan defaultRatingSpan(const RatingInputs& in, RatingParameter parameter, int count);

/// The inputs of the rating `in` with the parameter at `value` (setRatingParameter).
RatingInputs ratingPointInputs(const RatingInputs& in, RatingParameter parameter, float value);

/// The rating `in` with the parameter at `value` (ratingPointInputs), rated as a single rating is
/// (rateExchanger); refused as ratingStudyRefusal says (kind InvalidInput, the parameter's key
/// as its field).
RatingOutcome runRatingPoint(const RatingInputs& in, RatingParameter parameter, float value);

/// The point of a rating's outcome at `value`.
RatingStudyPoint ratingStudyPoint(float value, const RatingOutcome& outcome);

/// Rates the exchanger at one value of a study's parameter.
using RatingPointRun = std::function<RatingOutcome(float value)>;
/// Hears each point as soon as it is done: its number, counted from 1, the outcome of its
/// rating and the point made of it. Returning false stops the study.
using RatingPointHeard =
    std::function<bool(int number, const RatingOutcome& outcome, const RatingStudyPoint& point)>;

/// The loop of every rating study, in a window and in the batch tool's sweeps: rates at each of
/// `values` in turn and keeps the points until `heard`, if given, stops it.
RatingStudyRun runRatingPoints(const std::vector<float>& values, const RatingPointRun& run,
                               const RatingPointHeard& heard = {});

/// Runs a study of the rating `in` at the values ratingStudyPointValues gives; a failed point
/// keeps its message and the study goes on. `progress`, if given, hears from the study every
/// few points and may stop it.
RatingStudyRun runRatingStudy(const RatingInputs& in, const RatingStudySettings& settings,
                              const StudyProgress& progress = {});

}  // namespace hx
