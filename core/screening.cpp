// The calculation run: heat balance, screening of the standard pairs (or of the user's
// exchanger), selection of the pair with the largest overall coefficient, and section counts.
#include "core/calculation.h"
#include "core/case_inputs.h"
#include "core/catalogue.h"
#include "core/consistency.h"
#include "core/hydraulics.h"
#include "core/numeric.h"
#include "core/screening_limits.h"
#include "core/sections.h"
#include "core/water.h"

namespace hx {
namespace {

constexpr double kAreaPerMm2 = 7.854e-07;  // π/4 · 1e-6: diameter² in mm² -> area in m²

}  // namespace

bool Calculation::hasResult() const {
    return dc_.VARIANT_IDX >= 1 && dc_.VARIANT_IDX <= kCatalogueSize &&
           dc_.OK_VAR(dc_.VARIANT_IDX) != kFalse;
}

std::int16_t Calculation::MAXINDEX(const BoundedArray<float, 1, 17>& A, std::int16_t N) {
    // Iterative form of: MAXINDEX(A, 1) = 1; MAXINDEX(A, N) = b if A(b) > A(N), else N, with
    // b = MAXINDEX(A, N − 1). Ties go to the higher index.
    std::int16_t b = 1;
    for (std::int16_t n = 2; n <= N; ++n) {
        if (!(A(b) > A(n))) {
            b = n;
        }
    }
    return b;
}

void Calculation::run(std::vector<VariantOutcome>* trace) {
    const bool standard = isStandard(dc_);
    const std::int16_t J = 1;

    checkConsistency(dc_);

    // Heat balance, once per run: it does not depend on the tube pair.
    dc_.Q = computing(
        "Q", [this] { return single((double{dc_.T1n} - dc_.T1k) * (double{dc_.Cp1} * dc_.G1)); });
    const float w1Max = W1_MAX(dc_.MEDIUM);
    dc_.G2 = computing(
        "G2", [this] { return single(divide(dc_.Q, (double{dc_.T2k} - dc_.T2n) * dc_.CP_W)); });
    dc_.DT_MEAN = computing("DT_MEAN", [this] { return fDELTA_Tср(); });

    const std::int16_t NVAR = standard ? kCatalogueSize : 1;
    for (int i = 1; i <= NVAR; ++i) {
        dc_.K_VAR(i) = 0.0f;
    }
    for (int i = 1; i <= NVAR; ++i) {
        dc_.OK_VAR(i) = kTrue;
    }

    // Areas, velocities; then Reynolds and Prandtl numbers, friction factors and KH.
    const auto flowAreasAndVelocities = [this] {
        // The bore d and the annulus are positive: checked before the run (non-standard) or
        // given by the catalogue.
        const double d = double{dc_.D1} - 2.0 * dc_.DELTA1;
        const double D = double{dc_.D2} - 2.0 * dc_.DELTA2;
        S2 = computing("S2", [d] { return single(d * d * kAreaPerMm2); });
        S1 = computing(
            "S1", [this, D] { return single((D * D - double{dc_.D1} * dc_.D1) * kAreaPerMm2); });
        dc_.W1 = computing("W1", [this] { return single(divide(divide(dc_.G1, dc_.RO), S1)); });
        dc_.W2 = computing("W2", [this] { return single(divide(divide(dc_.G2, dc_.RO_W), S2)); });
    };
    const auto pressureDrops = [this] {
        dc_.DP1 = computing("DP1", [this] { return fDP1(dc_); });
        dc_.DP2 = computing("DP2", [this] { return fDP2(dc_); });
    };
    const auto thermalPass = [this, J] {
        dc_.RE1 = computing("RE1", [this] { return fRe1(); });
        dc_.RE2 = computing("RE2", [this] { return fRe2(); });
        dc_.PR(0) = computing("PR", [this] { return Pr(dc_.Cp1, dc_.MU1, dc_.LAMBDA1); });
        dc_.PR(1) = computing("PR", [this] { return Pr(dc_.CP_W, dc_.MU_W, dc_.LAMBDA_W); });
        KAPPA = computing(
            "KAPPA", [this] { return single(divide(dc_.D1, double{dc_.D2} - 2.0 * dc_.DELTA2)); });
        dc_.LAMBDA_TR(1) = computing("LAMBDA_TR", [this] { return fLAMBDA_TR2(dc_.RE2); });
        dc_.LAMBDA_TR(0) = computing("LAMBDA_TR", [this] { return fLAMBDA_TR1(dc_.RE1, KAPPA); });
        KH(J);
    };

    // Screening.
    for (std::int16_t i = 1; i <= NVAR; ++i) {
        if (standard) {
            HEATEXCHANGER(i);
        }
        dc_.VARIANT_CUR = i;
        flowAreasAndVelocities();
        VariantOutcome outcome{.index = i,
                               .D1 = dc_.D1,
                               .DELTA1 = dc_.DELTA1,
                               .D2 = dc_.D2,
                               .DELTA2 = dc_.DELTA2,
                               .W1 = dc_.W1,
                               .W2 = dc_.W2};
        // Equal to the limit passes.
        if (dc_.W2 > kWaterVelocityLimit || dc_.W1 > w1Max) {
            dc_.OK_VAR(i) = kFalse;
            outcome.rejectedBy = Rejection::Velocity;
        }
        dc_.L_REQ = standard ? kStartingLength : dc_.LS(0);
        if (dc_.OK_VAR(i) != kFalse) {
            try {
                thermalPass();
                pressureDrops();
            } catch (const CalculationError& e) {
                // One catalogue pair that cannot be computed (a wall beyond the water table, a
                // friction factor beyond the float range) says nothing of the others: it is
                // rejected, K_VAR(i) stays 0. The user's own exchanger has no other to go on to.
                if (!standard) {
                    throw;
                }
                dc_.OK_VAR(i) = kFalse;
                outcome.rejectedBy = Rejection::Failure;
                outcome.failure = {e.kind(), e.cause(), e.field(), e.value()};
            }
        }
        if (dc_.OK_VAR(i) != kFalse) {
            if (DP_OK(dc_)) {
                dc_.K_VAR(i) = dc_.KT;
            } else {
                dc_.OK_VAR(i) = kFalse;
                outcome.rejectedBy = Rejection::PressureDrop;
            }
            outcome.RE1 = dc_.RE1;
            outcome.RE2 = dc_.RE2;
            outcome.KT = dc_.KT;
            outcome.F_REQ = dc_.F_REQ;
            outcome.L_REQ = dc_.L_REQ;
            outcome.DP1 = dc_.DP1;
            outcome.DP2 = dc_.DP2;
        }
        outcome.accepted = dc_.OK_VAR(i) != kFalse;
        if (trace != nullptr) {
            trace->push_back(outcome);
        }
    }

    dc_.VARIANT_IDX = MAXINDEX(dc_.K_VAR, NVAR);

    // Without a result the report shows only Q, DT_MEAN and G2: a failure in what follows
    // (the final pass on the last pair, or the section count of a rejected exchanger) must not
    // replace the answer "no suitable exchanger".
    try {
        if (standard) {
            // Final pass: the pairs screened after the chosen one have overwritten its values,
            // so it is computed once more, as in its screening pass. Without a result the last
            // pair is recomputed, and may fail.
            HEATEXCHANGER(dc_.VARIANT_IDX);
            dc_.VARIANT_CUR = dc_.VARIANT_IDX;
            dc_.L_REQ = kStartingLength;
            flowAreasAndVelocities();
            thermalPass();
            for (int k = 0; k <= 3; ++k) {
                if (dc_.LS(k) > 0.0f) {
                    dc_.NSEC(k) = standardSectionCount(dc_.L_REQ, dc_.LS(k));
                }
            }
            pressureDrops();
        } else {
            dc_.NSEC(0) = nonStandardSectionCount(dc_.L_REQ, dc_.LS(0));
        }
    } catch (const CalculationError&) {
        if (hasResult()) {
            throw;
        }
    }
}

}  // namespace hx
