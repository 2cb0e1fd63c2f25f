#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/calculation.h"
#include "core/case_inputs.h"
#include "core/design_case.h"
#include "run/case_fluid.h"
#include "run/case_run.h"

namespace hx {

/// The results a study follows along its parameter, in the order they are offered.
enum class StudyQuantity : int {
    L_REQ,    ///< required tube length of the recommended pair [m]
    F_REQ,    ///< its required area [m²]
    G2,       ///< water flow [kg/s]; it does not depend on the pair
    KT,       ///< overall coefficient of the pair [W/(m²·K)]
    DP1,      ///< pressure drop of the medium in the pair [at]
    DP2,      ///< pressure drop of the water in the pair [at]
    DT_MEAN,  ///< mean temperature difference [K]; it does not depend on the pair
    NSEC,     ///< sections of the chosen length the pair needs [-]
};
inline constexpr int kStudyQuantities = 8;
inline constexpr std::array<StudyQuantity, kStudyQuantities> kAllStudyQuantities{
    StudyQuantity::L_REQ, StudyQuantity::F_REQ, StudyQuantity::G2,      StudyQuantity::KT,
    StudyQuantity::DP1,   StudyQuantity::DP2,   StudyQuantity::DT_MEAN, StudyQuantity::NSEC,
};

/// What became of one point of a study.
enum class PointOutcome : std::uint8_t {
    Recommended,  ///< a pair was chosen (the user's exchanger is suitable)
    NoPair,       ///< the run finished, and every examined pair was rejected
    Failed,       ///< the run stopped: input out of range, contradicting data, a failure
};

/// The medium a point of a study of a temperature ran with: the seven properties the case's
/// fluid gives at the point's TM1 and TM2, and whether an own medium was extrapolated there more
/// than 10 K beyond its two temperatures.
struct PointMedium {
    PropertyTemperatures at;
    MediumProperties properties;
    bool farExtrapolated = false;
};

/// The run of one point: its outcome, and the medium it took from the fluid where the study
/// moves TM1 or TM2 (none for other parameters, and where the fluid refused the temperatures).
struct StudyPointRun {
    RunOutcome run;
    std::optional<PointMedium> medium;
};

/// One point of a study: the parameter's value and what a complete run of the case gave there.
struct StudyPoint {
    float value = 0;  ///< the parameter's value at this point, as the run used it
    PointOutcome outcome = PointOutcome::Failed;
    /// The recommended pair (Recommended only): its catalogue number, 1 for the user's own
    /// exchanger, and its tubes [mm].
    std::int16_t pair = 0;
    float D1 = 0, DELTA1 = 0, D2 = 0, DELTA2 = 0;
    /// Each result where the point has one: all of them with a pair (the section count where the
    /// pair is made in sections of the chosen length); G2 and DT_MEAN, which no pair changes,
    /// also without one; none after a failure.
    std::array<std::optional<float>, kStudyQuantities> results{};
    /// Without a pair: how many examined pairs each limit rejected, and how many could not be
    /// computed.
    int tooFast = 0;
    int tooMuchDrop = 0;
    int notComputed = 0;
    RunFailure failure;  ///< Failed only
    /// The medium's properties taken at this point (a study of a temperature).
    std::optional<PointMedium> medium;

    const std::optional<float>& result(StudyQuantity q) const {
        return results[static_cast<std::size_t>(q)];
    }
};

/// The point of a run that finished: `dc` as the run left it, `trace` as it recorded the
/// examined pairs. `sectionLength` [m] is the length the section count is for in standard mode:
/// NSEC(k) of the pair's section length LS(k) equal to it, none where the pair is not made in
/// such sections. The user's exchanger has one section length, its own, whatever is chosen.
StudyPoint finishedPoint(float value, const DesignCase& dc,
                         const std::vector<VariantOutcome>& trace, float sectionLength);

/// The point of a run that stopped.
StudyPoint failedPoint(float value, RunFailure failure);

/// The point of a run at `value`, finished or stopped (see finishedPoint), with the medium it
/// took.
StudyPoint studyPoint(float value, const StudyPointRun& run, float sectionLength);

}  // namespace hx
