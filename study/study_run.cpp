#include "study/study_run.h"

#include "study/round_scale.h"

namespace hx {
namespace {

/// Points between two calls of the progress: about a millisecond of work.
constexpr int kProgressStep = 64;

}  // namespace

std::vector<float> studyValues(float from, float to, int count) {
    std::vector<float> values;
    if (count < 1) {
        return values;
    }
    values.reserve(static_cast<std::size_t>(count));
    const double step = count > 1 ? (double{to} - from) / (count - 1) : 0.0;
    for (int i = 0; i + 1 < count; ++i) {
        values.push_back(static_cast<float>(from + step * i));
    }
    values.push_back(count > 1 ? to : from);
    return values;
}

std::vector<float> studyPointValues(const DesignCase& inputs, const StudySettings& settings) {
    const StudyRange range = studyParameterRange(settings.parameter, inputs);
    std::vector<float> values = settings.roundValues
                                    ? roundStudyValues(settings.from, settings.to, settings.count)
                                    : studyValues(settings.from, settings.to, settings.count);
    for (float& value : values) {
        value = range.inside(value);
    }
    return values;
}

StudyRun runPoints(const std::vector<float>& values, float sectionLength, const PointRun& run,
                   const PointHeard& heard) {
    StudyRun study;
    study.points.reserve(values.size());
    for (float value : values) {
        const RunOutcome outcome = run(value);
        study.points.push_back(studyPoint(value, outcome, sectionLength));
        const auto number = static_cast<int>(study.points.size());
        if (heard && !heard(number, outcome, study.points.back())) {
            return study;
        }
    }
    study.complete = true;
    return study;
}

RunOutcome runStudyPoint(const CaseInputs& inputs, StudyParameter parameter, float value) {
    CaseInputs point = inputs;
    setStudyParameter(point, parameter, value);
    return runCase(point, RunTexts::NumbersOnly);
}

StudyRun runStudy(const DesignCase& inputs, const StudySettings& settings,
                  const StudyProgress& progress) {
    const CaseInputs base = caseInputsOf(inputs);
    return runPoints(
        studyPointValues(inputs, settings), settings.sectionLength,
        [&](float value) { return runStudyPoint(base, settings.parameter, value); },
        [&](int done, const RunOutcome&, const StudyPoint&) {
            return !progress || done % kProgressStep != 0 || progress(done);
        });
}

}  // namespace hx
