#pragma once

#include <optional>
#include <vector>

#include "core/case_inputs.h"
#include "core/design_case.h"
#include "report/messages.h"
#include "run/case_run.h"

namespace hx {

/// What the exchanger has to spare, or lacks, for a required outlet temperature of the medium.
struct SurfaceReserve {
    float T1k = 0;    ///< the required outlet temperature [°C]
    float T2k = 0;    ///< the water's outlet at that duty [°C]
    float F_REQ = 0;  ///< the surface that duty needs [m²]
    /// The installed surface over F_REQ, minus 1 [%]; negative: the shortfall.
    float reserve = 0;
    /// The fouling resistance the exchanger can still take on and give T1k [m²·K/W], on the
    /// outer surface of the inner tube, beyond the design margins; negative: none.
    float foulingAvailable = 0;
};

/// The state of an existing exchanger at a rated or a measured duty. Temperatures [°C], flows
/// [kg/s], Q [kW], coefficients [W/(m²·K)], velocities [m/s], drops over the installed length
/// [at], areas [m²].
struct RatingResult {
    float T1k = 0, T2k = 0;
    float G2 = 0;
    float Q = 0;
    float DT_MEAN = 0;  ///< counter-current logarithmic mean [K]
    float EPSILON = 0;  ///< effectiveness Q / Q_max [-]
    float NTU = 0;      ///< KT·F / C_min [-]
    float KT = 0, KT_CLEAN = 0;
    float ALFA1 = 0, ALFA2 = 0;
    float RE1 = 0, RE2 = 0;
    float W1 = 0, W2 = 0;
    float T_ST1 = 0, T_ST2 = 0;
    float DP1 = 0, DP2 = 0;
    float F = 0;      ///< installed surface π·D1·N·L
    float L_REQ = 0;  ///< the length the design run needs at these outlets [m]
    float TM1 = 0, TM2 = 0;
    /// The medium's properties the design run was given, at TM1 and TM2.
    MediumProperties properties;
    std::optional<SurfaceReserve> required;
};

/// What became of a rating: either one failure, or the result with its warnings and the design
/// run's record at the rated outlets (its inputs, tubes and water properties).
struct RatingOutcome {
    std::optional<RunFailure> failure;
    RatingResult result;
    DesignCase record;
    std::vector<Warning> warnings;

    bool ok() const { return !failure; }
};

}  // namespace hx
