#include "study/study_run.h"

#include <string>

#include "cases/case_file.h"
#include "cases/row_values.h"
#include "core/design_margins.h"
#include "report/messages.h"
#include "rules/input_rows.h"
#include "study/round_scale.h"

namespace hx {
namespace {

/// Points between two calls of the progress: about a millisecond of work.
constexpr int kProgressStep = 64;

PointFailure inputFailure(const InputError& error) {
    return {"invalid_input", "", error.field(), error.value(), error.what()};
}

PointFailure calculationFailure(const CalculationError& error, const DesignCase& dc) {
    return {std::string(FailureKindId(error.kind())), std::string(FailureCauseId(error.cause())),
            std::string(error.field()), error.value(), FailureText(error, dc)};
}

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

DesignCase studyBase(const DesignCase& dc) {
    DesignCase base;
    base.STANDARD = dc.STANDARD;
    base.MEDIUM = dc.MEDIUM;
    base.USER_NAME = dc.USER_NAME;
    const std::int16_t lastRow = dc.STANDARD == 1 ? kLastStandardRow : kLastRow;
    for (std::int16_t row = kFirstRow; row <= lastRow; ++row) {
        rowField(base, row) = rowValue(dc, row);
    }
    for (Margin m : kMargins) {
        marginField(base, m) = marginValue(dc, m);
    }
    return base;
}

StudyPoint runStudyPoint(const DesignCase& base, StudyParameter parameter, float value,
                         float sectionLength, std::vector<VariantOutcome>& trace) {
    DesignCase dc = base;
    setStudyParameter(dc, parameter, value);
    trace.clear();
    try {
        recheckInputs(dc);
        Calculation calculation(dc);
        calculation.run(&trace);
    } catch (const InputError& error) {
        return failedPoint(value, inputFailure(error));
    } catch (const CalculationError& error) {
        return failedPoint(value, calculationFailure(error, dc));
    }
    return finishedPoint(value, dc, trace, sectionLength);
}

StudyRun runStudy(const DesignCase& inputs, const StudySettings& settings,
                  const StudyProgress& progress) {
    const DesignCase base = studyBase(inputs);
    std::vector<VariantOutcome> trace;
    StudyRun run;
    const std::vector<float> values = studyPointValues(base, settings);
    run.points.reserve(values.size());
    for (float value : values) {
        run.points.push_back(
            runStudyPoint(base, settings.parameter, value, settings.sectionLength, trace));
        const auto done = static_cast<int>(run.points.size());
        if (progress && done % kProgressStep == 0 && !progress(done)) {
            return run;
        }
    }
    run.complete = true;
    return run;
}

}  // namespace hx
