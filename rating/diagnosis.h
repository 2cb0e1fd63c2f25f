#pragma once

#include <optional>
#include <vector>

#include "rating/rating_inputs.h"
#include "rating/rating_outcome.h"

namespace hx {

/// An exchanger whose outlets were measured: the rating's inputs (its G2 the measured water
/// flow, 0 when not measured) and the measured outlet temperatures [°C]. The water's outlet or
/// its flow must be given; with both, the two streams' duties are compared.
struct DiagnosisInputs {
    RatingInputs exchanger;
    float T1k = 0;
    std::optional<float> T2k;
};

/// The fouling an exchanger carries, from its measured duty.
struct FoulingDiagnosis {
    RatingResult state;       ///< the design run at the measured outlets
    float Q1 = 0;             ///< the medium's duty G1·Cp1·(T1н − T1к) [kW]
    std::optional<float> Q2;  ///< the water's G2·CP_W·(T2к − T2н), with a measured G2 [kW]
    float KT_MEASURED = 0;    ///< Q1/(F·DT_MEAN) over the installed surface [W/(m²·K)]
    float KT_CLEAN = 0;       ///< the correlations' clean coefficient there [W/(m²·K)]
    /// 1/KT_MEASURED − 1/KT_CLEAN [m²·K/W] on the outer surface of the inner tube. Negative:
    /// the exchanger does better than its clean correlations, and the number means nothing.
    float RF_MEASURED = 0;
    /// The design margins on the same surface: RF1 + RF2·D1/d [m²·K/W].
    float RF_DESIGN = 0;

    bool foulingMeaningful() const { return RF_MEASURED >= 0.0f; }
};

struct DiagnosisOutcome {
    std::optional<RunFailure> failure;
    FoulingDiagnosis diagnosis;
    DesignCase record;  ///< the design run at the measured outlets
    std::vector<Warning> warnings;

    bool ok() const { return !failure; }
};

/// The measured state of an existing exchanger against its clean correlations. The water's
/// outlet, when not measured, follows from its flow and the medium's duty. The design run at
/// the measured outlets gives KT_CLEAN and the film coefficients; its own warnings, a negative
/// fouling told in words, and duties more than 5 % apart are warnings. Never throws.
DiagnosisOutcome diagnoseExchanger(const DiagnosisInputs& in);

}  // namespace hx
