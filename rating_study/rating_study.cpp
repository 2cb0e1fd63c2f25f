// A study of a rating: the exchanger rated at each value of one input.
#include "rating_study/rating_study.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "rating/rate_exchanger.h"
#include "study/round_scale.h"
#include "study/study_span.h"

namespace hx {

std::vector<float> ratingStudyPointValues(const RatingInputs& in,
                                          const RatingStudySettings& settings) {
    const StudyRange range = ratingParameterRange(settings.parameter, in.medium);
    std::vector<float> values = settings.roundValues
                                    ? roundStudyValues(settings.from, settings.to, settings.count)
                                    : studyValues(settings.from, settings.to, settings.count);
    for (float& value : values) {
        if (isWholeParameter(settings.parameter)) {
            value = std::round(value);
        }
        value = range.inside(value);
    }
    return values;
}

RoundSpan defaultRatingSpan(const RatingInputs& in, RatingParameter parameter, int count) {
    const StudyRange range = ratingParameterRange(parameter, in.medium);
    const float value = ratingParameterValue(in, parameter);
    float from = value / 2;
    float to = value * 3 / 2;
    if (value <= range.lower) {
        from = range.lower;
        to = range.lower + (range.upper - range.lower) / 10;
    }
    from = std::clamp(from, range.lower, range.upper);
    to = std::clamp(to, range.lower, range.upper);
    return admittedRoundSpan(range, from, to, count);
}

RatingInputs ratingPointInputs(const RatingInputs& in, RatingParameter parameter, float value) {
    RatingInputs point = in;
    setRatingParameter(point, parameter, value);
    return point;
}

RatingOutcome runRatingPoint(const RatingInputs& in, RatingParameter parameter, float value) {
    if (std::optional<std::string> refusal = ratingStudyRefusal(in, parameter)) {
        RatingOutcome refused;
        refused.failure =
            RunFailure{FailureKind::InvalidInput, FailureCause::None,
                       std::string(ratingParameterKey(parameter)), value, std::move(*refusal)};
        return refused;
    }
    return rateExchanger(ratingPointInputs(in, parameter, value));
}

RatingStudyPoint ratingStudyPoint(float value, const RatingOutcome& outcome) {
    RatingStudyPoint p;
    p.value = value;
    if (outcome.ok()) {
        p.result = outcome.result;
        p.warnings = outcome.warnings;
    } else {
        p.failure = *outcome.failure;
    }
    return p;
}

RatingStudyRun runRatingPoints(const std::vector<float>& values, const RatingPointRun& run,
                               const RatingPointHeard& heard) {
    RatingStudyRun study;
    study.complete = runEachPoint<RatingOutcome, RatingStudyPoint>(values, run, ratingStudyPoint,
                                                                   heard, study.points);
    return study;
}

RatingStudyRun runRatingStudy(const RatingInputs& in, const RatingStudySettings& settings,
                              const StudyProgress& progress) {
    return runRatingPoints(
        ratingStudyPointValues(in, settings),
        [&](float value) { return runRatingPoint(in, settings.parameter, value); },
        [&](int done, const RatingOutcome&, const RatingStudyPoint&) {
            return goOn(progress, done);
        });
}

}  // namespace hx
