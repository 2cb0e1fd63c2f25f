#include "study/study_span.h"

#include <memory>

#include "run/case_fluid.h"
#include "study/study_run.h"

namespace hx {
namespace {

/// Steps from the calculated value to a bound of the row; then halvings across the first step
/// without a result, which narrow its edge to a millionth of the step or better.
constexpr int kSteps = 24;
constexpr int kHalvings = 24;

/// Whether the case has a result at a value of its parameter.
class ResultTest {
  public:
    ResultTest(const DesignCase& inputs, StudyParameter parameter, float sectionLength)
        : base_(caseInputsOf(inputs)),
          fluid_(caseFluid(base_)),
          parameter_(parameter),
          sectionLength_(sectionLength),
          range_(studyParameterRange(parameter, inputs)),
          calculated_(studyParameterValue(inputs, parameter)),
          wanted_(outcomeAt(calculated_)) {}

    float calculated() const { return calculated_; }
    const StudyRange& range() const { return range_; }
    /// False when the calculated case itself fails here: there is no span to find.
    bool meaningful() const { return wanted_ != PointOutcome::Failed; }

    bool hasResult(float value) {
        const PointOutcome outcome = outcomeAt(value);
        return wanted_ == PointOutcome::Recommended ? outcome == PointOutcome::Recommended
                                                    : outcome != PointOutcome::Failed;
    }

    /// The outermost value toward `bound` with a result, from the calculated value on.
    float edgeToward(float bound) {
        double good = calculated_;
        double bad = bound;
        bool found = false;
        for (int i = 1; i <= kSteps && !found; ++i) {
            const double value = calculated_ + (double{bound} - calculated_) * i / kSteps;
            if (hasResult(static_cast<float>(value))) {
                good = value;
            } else {
                bad = value;
                found = true;
            }
        }
        if (!found) {
            return bound;
        }
        for (int i = 0; i < kHalvings; ++i) {
            const double middle = (good + bad) / 2;
            (hasResult(static_cast<float>(middle)) ? good : bad) = middle;
        }
        return static_cast<float>(good);
    }

  private:
    PointOutcome outcomeAt(float value) {
        return studyPoint(value, runStudyPoint(base_, *fluid_, parameter_, range_.inside(value)),
                          sectionLength_)
            .outcome;
    }

    CaseInputs base_;
    std::shared_ptr<const fluids::Fluid> fluid_;
    StudyParameter parameter_;
    float sectionLength_;
    StudyRange range_;
    float calculated_;
    PointOutcome wanted_;
};

}  // namespace

RoundSpan resultSpan(const DesignCase& inputs, StudyParameter parameter, float sectionLength) {
    ResultTest test(inputs, parameter, sectionLength);
    const StudyRange& range = test.range();
    if (!test.meaningful()) {
        return {range.lower, range.upper};
    }
    return {test.edgeToward(range.lower), test.edgeToward(range.upper)};
}

RoundSpan admittedRoundSpan(const StudyRange& range, float from, float to, int count) {
    RoundSpan span = roundInward(from, to, count);
    const RoundStep step = roundStep(double{span.to} - span.from, std::max(count - 1, 1));
    if (!range.admits(span.from) && span.from < span.to) {
        span.from = static_cast<float>(span.from + step.value());
    }
    if (!range.admits(span.to) && span.from < span.to) {
        span.to = static_cast<float>(span.to - step.value());
    }
    return span;
}

RoundSpan defaultStudySpan(const DesignCase& inputs, StudyParameter parameter, float sectionLength,
                           int count) {
    const RoundSpan span = resultSpan(inputs, parameter, sectionLength);
    return admittedRoundSpan(studyParameterRange(parameter, inputs), span.from, span.to, count);
}

}  // namespace hx
