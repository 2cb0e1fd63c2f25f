#include "study/study_point.h"

#include <utility>

namespace hx {

StudyPoint finishedPoint(float value, const DesignCase& dc,
                         const std::vector<VariantOutcome>& trace, float sectionLength) {
    StudyPoint p;
    p.value = value;
    auto set = [&p](StudyQuantity q, float x) { p.results[static_cast<std::size_t>(q)] = x; };
    // The heat balance comes before the screening: every finished run has it.
    set(StudyQuantity::G2, dc.G2);
    set(StudyQuantity::DT_MEAN, dc.DT_MEAN);
    if (dc.OK_VAR(dc.VARIANT_IDX) == kFalse) {
        p.outcome = PointOutcome::NoPair;
        for (const VariantOutcome& v : trace) {
            switch (v.rejectedBy) {
                case Rejection::Velocity:
                    ++p.tooFast;
                    break;
                case Rejection::PressureDrop:
                    ++p.tooMuchDrop;
                    break;
                case Rejection::Failure:
                    ++p.notComputed;
                    break;
                case Rejection::None:
                    break;
            }
        }
        return p;
    }
    p.outcome = PointOutcome::Recommended;
    // After the final pass the design case holds the chosen pair (the user's exchanger in
    // non-standard mode) and its results.
    p.pair = dc.VARIANT_IDX;
    p.D1 = dc.D1;
    p.DELTA1 = dc.DELTA1;
    p.D2 = dc.D2;
    p.DELTA2 = dc.DELTA2;
    set(StudyQuantity::L_REQ, dc.L_REQ);
    set(StudyQuantity::F_REQ, dc.F_REQ);
    set(StudyQuantity::KT, dc.KT);
    set(StudyQuantity::DP1, dc.DP1);
    set(StudyQuantity::DP2, dc.DP2);
    if (!isStandard(dc)) {
        set(StudyQuantity::NSEC, dc.NSEC(0));
    } else {
        for (int k = 0; k <= 3; ++k) {
            if (dc.LS(k) > 0.0f && dc.LS(k) == sectionLength) {
                set(StudyQuantity::NSEC, dc.NSEC(k));
            }
        }
    }
    return p;
}

StudyPoint failedPoint(float value, RunFailure failure) {
    StudyPoint p;
    p.value = value;
    p.outcome = PointOutcome::Failed;
    p.failure = std::move(failure);
    return p;
}

StudyPoint studyPoint(float value, const StudyPointRun& run, float sectionLength) {
    StudyPoint p = run.run.failure
                       ? failedPoint(value, *run.run.failure)
                       : finishedPoint(value, run.run.record, run.run.variants, sectionLength);
    p.medium = run.medium;
    return p;
}

}  // namespace hx
