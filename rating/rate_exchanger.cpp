// The rating of an existing exchanger: the outlet that makes the design's required length the
// installed one, by bisection.
#include "rating/rate_exchanger.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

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

/// The search stops once the required length is the installed one within this fraction: far
/// inside the 0.1 % a design run on the rated outlets must agree to.
constexpr double kLengthTolerance = 1e-6;
/// Bisection halves the 30..1000 K between the inlets to a float's resolution in about 40
/// steps; the bound only guards against a loop that cannot end.
constexpr int kMaxTrials = 80;
/// A search that ends against a failure of the design, without a computed trial on the cold
/// side, still has an answer when its warm trial meets N·L this closely.
constexpr double kBracketTolerance = 1e-3;

/// The fields a trial's outlets and properties set: a failure on one of them is the trial's,
/// any other refused input is the user's.
constexpr std::array<std::string_view, 10> kTrialFields{"T1k", "T2k",     "Cp1",     "Cp2", "MU1",
                                                        "MU2", "LAMBDA1", "LAMBDA2", "RO",  "TM1"};

bool isTrialField(std::string_view field) {
    for (std::string_view f : kTrialFields) {
        if (f == field) {
            return true;
        }
    }
    return false;
}

/// A failure that says the trial outlet cools the medium too little to compute (its duty
/// rounds to nothing), so the rated outlet is colder.
bool tooLittleDuty(const RunFailure& f) {
    return f.cause == FailureCause::MediumNotCooled || f.cause == FailureCause::WaterNotHeated;
}

/// No outlet makes the required length N·L: the design's failure at the trial nearest to where
/// it would lie (or, with none, the trial nearest to it).
RunFailure noOutlet(const DesignTrial& trial, float installedLength) {
    RunFailure f = trial.run.failure.value_or(
        RunFailure{FailureKind::NoConvergence, FailureCause::None, "T1k", trial.T1k, ""});
    f.message = fillText(rt::kNoOutlet, {{"length", numberForMessage(installedLength)},
                                         {"t", numberForMessage(trial.T1k)},
                                         {"t2", numberForMessage(trial.T2k)},
                                         {"cause", f.message}});
    return f;
}

/// The surface to spare at the required outlet, or a warning that the design cannot reach it.
void rateRequiredOutlet(const TrialSetup& setup, const RatingInputs& in, RatingOutcome& out) {
    const DesignTrial trial = setup.run(*in.requiredT1k);
    if (!trial.run.ok()) {
        out.warnings.push_back(
            {rt::kRequiredUnreachableId,
             fillText(rt::kRequiredUnreachable, {{"t", numberForMessage(*in.requiredT1k)},
                                                 {"cause", trial.run.failure->message}})});
        return;
    }
    const DesignCase& dc = trial.run.record;
    const double spare = double{out.result.F} / dc.F_REQ - 1.0;
    SurfaceReserve reserve{trial.T1k, trial.T2k, dc.F_REQ, single(spare * 100.0),
                           single(spare / dc.KT)};
    if (reserve.reserve < 0.0f) {
        out.warnings.push_back(
            {rt::kShortfallId,
             fillText(rt::kShortfall, {{"t", numberForMessage(trial.T1k)},
                                       {"percent", numberForMessage(-reserve.reserve)},
                                       {"rated", numberForMessage(out.result.T1k)}})});
    }
    out.result.required = reserve;
}

}  // namespace

RatingOutcome rateExchanger(const RatingInputs& in) {
    RatingOutcome out;
    if (std::optional<RunFailure> f = checkRatingInputs(in)) {
        out.failure = std::move(f);
        return out;
    }
    const TrialSetup setup(in);
    const float installedLength = single(double{in.exchanger.L} * in.exchanger.N);

    // lo: an outlet too cold (the design needs more than N·L, or cannot be computed);
    // hi: one too warm (it needs less). The rated outlet lies between.
    float lo = in.T2n;
    float hi = in.T1n;
    std::optional<DesignTrial> colder;  // the last trial at lo
    std::optional<DesignTrial> warmer;  // the last computed trial at hi
    std::optional<DesignTrial> failed;  // the last trial the design could not compute
    for (int n = 0; n < kMaxTrials; ++n) {
        const float mid = single((double{lo} + hi) / 2.0);
        if (!(mid > lo && mid < hi)) {
            break;  // lo and hi are neighbouring floats
        }
        DesignTrial trial = setup.run(mid);
        if (std::optional<RunFailure> f = velocityFailure(trial, in.medium)) {
            out.failure = std::move(f);
            return out;
        }
        if (!trial.run.ok()) {
            const RunFailure& f = *trial.run.failure;
            if (f.kind == FailureKind::InvalidInput && f.cause == FailureCause::None &&
                !isTrialField(f.field)) {
                out.failure = f;  // an input of the user's the design run refuses
                return out;
            }
            if (tooLittleDuty(f)) {
                hi = mid;
            } else {
                lo = mid;
                colder = trial;
            }
            failed = std::move(trial);
            continue;
        }
        const double miss = double{trial.run.record.L_REQ} - installedLength;
        if (miss > 0.0) {
            lo = mid;
            colder = std::move(trial);
        } else {
            hi = mid;
            warmer = std::move(trial);
        }
        if (std::abs(miss) <= kLengthTolerance * installedLength) {
            break;
        }
    }

    // The computed trial nearest to N·L. Without one on each side, the warm one must meet
    // N·L by itself: the design could compute nothing colder.
    const bool colderComputed = colder && colder->run.ok();
    const auto off = [installedLength](const DesignTrial& t) {
        return std::abs(double{t.run.record.L_REQ} - installedLength);
    };
    if (!warmer || (!colderComputed && off(*warmer) > kBracketTolerance * installedLength)) {
        const DesignTrial none{lo, in.T2n, {}, {}};
        const DesignTrial& why = failed ? *failed : (colder ? *colder : none);
        out.failure = noOutlet(why, installedLength);
        return out;
    }
    const DesignTrial* best = &*warmer;
    if (colderComputed && off(*colder) < off(*warmer)) {
        best = &*colder;
    }

    out.record = best->run.record;
    out.result = ratingResultOf(*best, in);
    if (std::optional<RunFailure> f = collectWarnings(*best, in, out.result, out.warnings)) {
        out.failure = std::move(f);
        return out;
    }
    if (in.requiredT1k) {
        rateRequiredOutlet(setup, in, out);
    }
    return out;
}

}  // namespace hx
