// The rated state of an exchanger read from the design run at its outlets, and its warnings.
#include "rating/rating_result.h"

#include <algorithm>
#include <string>

#include "core/catalogue.h"
#include "core/hydraulics.h"
#include "core/numeric.h"
#include "core/screening_limits.h"
#include "fluids/fluid_check.h"
#include "fluids/fluid_texts.h"
#include "fluids/message_fill.h"
#include "rating/rating_texts.h"

namespace hx {
namespace {

namespace rt = rating_text;
using fluids::fillText;
using fluids::numberForMessage;

}  // namespace

RatingResult ratingResultOf(const DesignTrial& trial, const RatingInputs& in) {
    const DesignCase& dc = trial.run.record;
    RatingResult r;
    r.T1k = dc.T1k;
    r.T2k = dc.T2k;
    r.G2 = dc.G2;
    r.Q = dc.Q;
    r.DT_MEAN = dc.DT_MEAN;
    r.KT = dc.KT;
    r.KT_CLEAN = dc.KT_CLEAN;
    r.ALFA1 = dc.ALFA1;
    r.ALFA2 = dc.ALFA2;
    r.RE1 = dc.RE1;
    r.RE2 = dc.RE2;
    r.W1 = dc.W1;
    r.W2 = dc.W2;
    r.T_ST1 = dc.T_ST1;
    r.T_ST2 = dc.T_ST2;
    r.L_REQ = dc.L_REQ;
    r.TM1 = dc.TM1;
    r.TM2 = dc.TM2;
    r.properties = trial.inputs.properties;
    r.F = installedArea(dc.D1, in.exchanger.L, in.exchanger.N);
    // The drops over the installed length: the design's own friction over N·L.
    DesignCase installed = dc;
    installed.L_REQ = single(double{in.exchanger.L} * in.exchanger.N);
    r.DP1 = fDP1(installed);
    r.DP2 = fDP2(installed);
    // Heat-capacity rates [kW/K] and the largest duty the inlets allow.
    const double C1 = double{dc.G1} * dc.Cp1;
    const double C2 = double{dc.G2} * dc.CP_W;
    const double Cmin = std::min(C1, C2);
    r.EPSILON = single(dc.Q / (Cmin * (double{dc.T1n} - dc.T2n)));
    r.NTU = single(double{dc.KT} * r.F / (Cmin * 1000.0));
    return r;
}

std::optional<RunFailure> velocityFailure(const DesignTrial& trial, Medium medium) {
    const RunOutcome& run = trial.run;
    if (!run.ok() || run.variants.empty() ||
        run.variants.front().rejectedBy != Rejection::Velocity) {
        return std::nullopt;
    }
    const VariantOutcome& v = run.variants.front();
    const bool water = v.W2 > kWaterVelocityLimit;
    const float limit = water ? kWaterVelocityLimit : W1_MAX(code(medium));
    const float w = water ? v.W2 : v.W1;
    return RunFailure{
        FailureKind::InvalidInput, FailureCause::None, water ? "W2" : "W1", w,
        fillText(rt::kTooFast,
                 {{"stream", std::string(water ? rt::kStreamWater : rt::kStreamMedium)},
                  {"w", numberForMessage(w)},
                  {"limit", numberForMessage(limit)}})};
}

std::optional<RunFailure> collectWarnings(const DesignTrial& trial, const RatingInputs& in,
                                          const RatingResult& result,
                                          std::vector<Warning>& warnings) {
    const fluids::FluidCheck check =
        fluids::checkFluidTemperatures(*in.fluid, result.TM1, result.TM2);
    if (check.verdict == fluids::FluidVerdict::Refused) {
        return RunFailure{FailureKind::InvalidInput, FailureCause::None, "FLUID", std::nullopt,
                          check.refusal};
    }
    for (const std::string& message : check.warnings) {
        warnings.push_back({fluids::text::kExtrapolatedWarningId, message});
    }
    // The design's warnings of a result: the rated exchanger is the result, whatever its
    // screening said of its drops.
    DesignCase withResult = trial.run.record;
    withResult.VARIANT_IDX = 1;
    withResult.OK_VAR(1) = kTrue;
    for (Warning& w : RunWarnings(withResult, {})) {
        warnings.push_back(std::move(w));
    }
    if (in.drops) {
        const auto beyond = [&](float dp, float allowed, std::string_view stream) {
            if (dp > allowed) {
                warnings.push_back(
                    {rt::kDropBeyondAllowedId,
                     fillText(rt::kDropBeyondAllowed, {{"stream", std::string(stream)},
                                                       {"dp", numberForMessage(dp)},
                                                       {"allowed", numberForMessage(allowed)}})});
            }
        };
        beyond(result.DP1, in.drops->DELTAP1, rt::kStreamMedium);
        beyond(result.DP2, in.drops->DELTAP2, rt::kStreamWater);
    }
    return std::nullopt;
}

}  // namespace hx
