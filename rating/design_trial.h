#pragma once

#include <string>

#include "core/case_inputs.h"
#include "core/design_case.h"
#include "rating/rating_inputs.h"
#include "run/case_run.h"

namespace hx {

/// The design run of the installed exchanger at one trial outlet temperature of the medium:
/// the water's outlet from its heat balance with the given flow, the medium's properties at the
/// trial's mean temperatures, and the design of the user's own exchanger with these tubes.
struct DesignTrial {
    float T1k = 0;
    float T2k = 0;
    CaseInputs inputs;  ///< what the design run was given
    RunOutcome run;     ///< its outcome: the record holds L_REQ, KT, ... or a failure
};

/// What every trial of one rating shares: the design case inputs but for the outlets and the
/// properties, the fluid and the water's flow.
class TrialSetup {
  public:
    /// The exchanger's tubes (a catalogue pair's, or the user's) as the user's own exchanger of
    /// section length L, with allowed drops near the top of the rows' range: the design's
    /// screening may still reject the exchanger for its drops, but computes it to its required
    /// length all the same, which is all the rating reads.
    explicit TrialSetup(const RatingInputs& in);

    /// The design run at the medium's outlet T1k [°C], the water's outlet from its heat balance
    /// with the flow G2, with the texts `texts`.
    DesignTrial run(float T1k, RunTexts texts = RunTexts::NumbersOnly) const;

    /// The design run at the measured outlets T1k and T2k [°C] (a diagnosis).
    DesignTrial runAt(float T1k, float T2k, RunTexts texts = RunTexts::Report) const;

    /// The water's outlet [°C] that takes up Q [kW] at the flow G2: T2k = T2n + Q/(G2·CP_W),
    /// CP_W at the water's mean temperature as the design run takes it.
    float waterOutlet(float Q, float G2) const;

    const CaseInputs& base() const { return base_; }

  private:
    /// The trial at T1k and T2k that the fluid refuses, with its message.
    DesignTrial refused(float T1k, float T2k, const std::string& message) const;

    CaseInputs base_;
    const fluids::Fluid* fluid_;
    float G2_;
    DesignCase water_;  ///< the water's tables, for the heat balance
};

}  // namespace hx
