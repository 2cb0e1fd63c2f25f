// One design run of the installed exchanger at a trial outlet temperature of the medium.
#include "rating/design_trial.h"

#include "core/calculation.h"
#include "core/numeric.h"
#include "core/water.h"
#include "run/case_fluid.h"

namespace hx {
namespace {

/// The allowed drops of every trial [at]: near the top of the rows' range (below 10 at). The
/// design's screening compares its drops with half of these and may reject the exchanger for
/// them, but computes it to its required length all the same; the rating compares the drops
/// over the installed length with the user's own allowed drops afterwards.
constexpr float kAnyDrop = 9.99f;

/// Passes of the water's heat balance: its heat capacity changes by a few parts in ten thousand
/// over the table, so the outlet settles to the last bit within a handful.
constexpr int kBalancePasses = 50;

/// The tubes of catalogue pair `pair` as HEATEXCHANGER loads them [mm].
UserTubes catalogueTubes(std::int16_t pair) {
    DesignCase dc;
    Calculation(dc).HEATEXCHANGER(pair);
    return {dc.D1, dc.DELTA1, dc.D2, dc.DELTA2, 0};
}

}  // namespace

TrialSetup::TrialSetup(const RatingInputs& in) : fluid_(in.fluid.get()), G2_(in.G2) {
    const InstalledExchanger& x = in.exchanger;
    base_.exchanger = Exchanger::UserOwn;
    base_.medium = in.medium;
    base_.userName = in.userName;
    base_.duty.G1 = in.G1;
    base_.duty.T1n = in.T1n;
    base_.duty.T2n = in.T2n;
    base_.drops = {kAnyDrop, kAnyDrop};
    base_.margins = in.margins;
    base_.tubes = x.pair >= 1 && x.pair <= 17 ? catalogueTubes(x.pair)
                                              : UserTubes{x.D1, x.DELTA1, x.D2, x.DELTA2, 0};
    base_.tubes.L = x.L;
    InitWaterTables(water_);
}

DesignTrial TrialSetup::refused(float T1k, float T2k, const std::string& message) const {
    DesignTrial trial{T1k, T2k, base_, {}};
    trial.inputs.duty.T1k = T1k;
    trial.inputs.duty.T2k = T2k;
    trial.run.failure =
        RunFailure{FailureKind::InvalidInput, FailureCause::None, "T1k", T1k, message};
    return trial;
}

float TrialSetup::waterOutlet(float Q, float G2) const {
    const float T2n = base_.duty.T2n;
    float T2k = T2n;
    for (int pass = 0; pass < kBalancePasses; ++pass) {
        const float CP_W = waterProperty(water_, water_.CP_W_TAB, meanTemperature(T2n, T2k));
        const float next = static_cast<float>(T2n + double{Q} / (double{G2} * CP_W));
        if (next == T2k) {
            break;
        }
        T2k = next;
    }
    return T2k;
}

DesignTrial TrialSetup::runAt(float T1k, float T2k, RunTexts texts) const {
    DesignTrial trial{T1k, T2k, base_, {}};
    trial.inputs.duty.T1k = T1k;
    trial.inputs.duty.T2k = T2k;
    // The medium's properties at the mean temperatures as the design run sets them. A fluid
    // refusing them fails the trial as an outlet the design cannot compute.
    const MediumAtDuty medium = mediumAt(*fluid_, trial.inputs.duty);
    if (medium.refused()) {
        return refused(T1k, T2k, medium.check.refusal);
    }
    trial.inputs.properties = medium.properties;
    trial.run = runCase(trial.inputs, texts);
    return trial;
}

DesignTrial TrialSetup::run(float T1k, RunTexts texts) const {
    // The medium's heat load from its inlet to T1k, Cp1 at the mean temperature as the design
    // run takes it; the water's outlet is not known before it, so the fluid is checked at TM1
    // alone here (and at both mean temperatures by runAt).
    const MediumCp medium = mediumCpAt(*fluid_, base_.duty.T1n, T1k);
    if (medium.refused()) {
        return refused(T1k, base_.duty.T2n, medium.check.refusal);
    }
    const float Q = single((double{base_.duty.T1n} - T1k) * (double{medium.Cp1} * base_.duty.G1));
    return runAt(T1k, waterOutlet(Q, G2_), texts);
}

}  // namespace hx
