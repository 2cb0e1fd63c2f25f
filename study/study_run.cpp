#include "study/study_run.h"

#include <string>

#include "run/case_fluid.h"
#include "study/round_scale.h"

namespace hx {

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
    std::function<bool(int, const StudyPointRun&, const StudyPoint&)> each;
    if (heard) {
        each = [&heard](int number, const StudyPointRun& outcome, const StudyPoint& point) {
            return heard(number, outcome.run, point);
        };
    }
    study.complete = runEachPoint<StudyPointRun, StudyPoint>(
        values, run,
        [sectionLength](float value, const StudyPointRun& outcome) {
            return studyPoint(value, outcome, sectionLength);
        },
        each, study.points);
    return study;
}

StudyPointRun takeMedium(CaseInputs& point, const fluids::Fluid& fluid) {
    StudyPointRun taken;
    const MediumAtDuty medium = mediumAt(fluid, point.duty);
    if (medium.refused()) {
        taken.run.failure =
            RunFailure{FailureKind::InvalidInput, FailureCause::None, std::string(kFluidField),
                       std::nullopt, medium.check.refusal};
        return taken;
    }
    point.properties = medium.properties;
    taken.medium = PointMedium{medium.at, medium.properties, medium.farExtrapolated()};
    return taken;
}

StudyPointRun runStudyPoint(const CaseInputs& inputs, const fluids::Fluid& fluid,
                            StudyParameter parameter, float value) {
    CaseInputs point = inputs;
    setStudyParameter(point, parameter, value);
    StudyPointRun result;
    if (movesPropertyTemperatures(parameter)) {
        result = takeMedium(point, fluid);
        if (result.run.failure) {
            return result;
        }
    }
    result.run = runCase(point, RunTexts::NumbersOnly);
    return result;
}

StudyPointRun runStudyPoint(const CaseInputs& inputs, StudyParameter parameter, float value) {
    return runStudyPoint(inputs, *caseFluid(inputs), parameter, value);
}

StudyRun runStudy(const DesignCase& inputs, const StudySettings& settings,
                  const StudyProgress& progress) {
    return runStudy(inputs, *caseFluid(caseInputsOf(inputs)), settings, progress);
}

StudyRun runStudy(const DesignCase& inputs, const fluids::Fluid& fluid,
                  const StudySettings& settings, const StudyProgress& progress) {
    const CaseInputs base = caseInputsOf(inputs);
    return runPoints(
        studyPointValues(inputs, settings), settings.sectionLength,
        [&](float value) { return runStudyPoint(base, fluid, settings.parameter, value); },
        [&](int done, const RunOutcome&, const StudyPoint&) { return goOn(progress, done); });
}

}  // namespace hx
