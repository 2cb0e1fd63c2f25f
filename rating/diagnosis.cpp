// The diagnosis of an existing exchanger: the fouling its measured duty shows.
#include "rating/diagnosis.h"

#include <cmath>
#include <string>

#include "core/numeric.h"
#include "fluids/message_fill.h"
#include "rating/design_trial.h"
#include "rating/rating_check.h"
#include "rating/rating_result.h"
#include "rating/rating_texts.h"

namespace hx {
namespace {

namespace rt = rating_text;
using fluids::fillText;
using fluids::numberForMessage;

/// Duties further apart than this fraction of the medium's are a warning: the measurements
/// contradict each other.
constexpr double kDutyMismatch = 0.05;

RunFailure refusal(std::string_view field, std::optional<float> value, std::string message) {
    return {FailureKind::InvalidInput, FailureCause::None, std::string(field), value,
            std::move(message)};
}

}  // namespace

DiagnosisOutcome diagnoseExchanger(const DiagnosisInputs& in) {
    DiagnosisOutcome out;
    RatingInputs x = in.exchanger;
    const bool waterFlowMeasured = x.G2 > 0.0f;
    if (!in.T2k && !waterFlowMeasured) {
        out.failure = refusal("T2k", std::nullopt, std::string(rt::kNoWaterSide));
        return out;
    }
    if (!waterFlowMeasured) {
        x.G2 = 1;  // the checks want a flow; the design run computes its own from T2k
    }
    x.requiredT1k = in.T1k;  // checked between the inlets like a required outlet
    if (std::optional<RunFailure> f = checkRatingInputs(x)) {
        out.failure = std::move(f);
        return out;
    }
    x.requiredT1k.reset();
    const TrialSetup setup(x);
    // Without a measured T2k the water's outlet follows from its measured flow.
    const DesignTrial trial =
        in.T2k ? setup.runAt(in.T1k, *in.T2k) : setup.run(in.T1k, RunTexts::Report);
    const float T2k = trial.T2k;
    if (std::optional<RunFailure> f = velocityFailure(trial, x.medium)) {
        out.failure = std::move(f);
        return out;
    }
    if (!trial.run.ok()) {
        out.failure = trial.run.failure;
        return out;
    }
    const DesignCase& dc = trial.run.record;
    out.record = dc;
    FoulingDiagnosis& d = out.diagnosis;
    d.state = ratingResultOf(trial, x);
    if (std::optional<RunFailure> f = collectWarnings(trial, x, d.state, out.warnings)) {
        out.failure = std::move(f);
        return out;
    }
    d.Q1 = dc.Q;
    if (waterFlowMeasured) {
        d.Q2 = single(double{x.G2} * dc.CP_W * (double{T2k} - dc.T2n));
        const double mismatch = std::abs(double{*d.Q2} - d.Q1) / d.Q1;
        if (mismatch > kDutyMismatch) {
            out.warnings.push_back(
                {rt::kDutyMismatchId,
                 fillText(rt::kDutyMismatch, {{"percent", numberForMessage(mismatch * 100.0)},
                                              {"q1", numberForMessage(d.Q1)},
                                              {"q2", numberForMessage(*d.Q2)}})});
        }
    }
    d.KT_MEASURED = single(d.Q1 * 1000.0 / (double{d.state.F} * dc.DT_MEAN));
    d.KT_CLEAN = dc.KT_CLEAN;
    d.RF_MEASURED = single(1.0 / d.KT_MEASURED - 1.0 / d.KT_CLEAN);
    const double bore = double{dc.D1} - 2.0 * dc.DELTA1;
    d.RF_DESIGN = single(dc.RF1 + double{dc.RF2} * dc.D1 / bore);
    if (!d.foulingMeaningful()) {
        out.warnings.push_back(
            {rt::kNegativeFoulingId,
             fillText(rt::kNegativeFouling, {{"kt", numberForMessage(d.KT_MEASURED)},
                                             {"kt_clean", numberForMessage(d.KT_CLEAN)}})});
    }
    return out;
}

}  // namespace hx
