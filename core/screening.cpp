// The calculation run: heat balance, screening of the standard pairs (or of the user's
// exchanger), selection of the pair with the largest overall coefficient, and section counts.
#include "core/calculation.h"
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

Calculation::ThermalPassRecord Calculation::recordThermalPass(std::int16_t index) const {
    ThermalPassRecord r{.index = index,
                        .S1 = S1,
                        .S2 = S2,
                        .W1 = dc_.W1,
                        .W2 = dc_.W2,
                        .RE1 = dc_.RE1,
                        .RE2 = dc_.RE2,
                        .PR0 = dc_.PR(0),
                        .PR1 = dc_.PR(1),
                        .KAPPA = KAPPA,
                        .LAMBDA_TR0 = dc_.LAMBDA_TR(0),
                        .LAMBDA_TR1 = dc_.LAMBDA_TR(1),
                        .KT = dc_.KT,
                        .ALFA1 = dc_.ALFA1,
                        .ALFA2 = dc_.ALFA2,
                        .T_ST1 = dc_.T_ST1,
                        .T_ST2 = dc_.T_ST2,
                        .MU_W_ST = dc_.MU_W_ST,
                        .MU1_ST = dc_.MU1_ST,
                        .F_REQ = dc_.F_REQ,
                        .L_REQ = dc_.L_REQ,
                        .NU1 = dc_.NU1,
                        .NU2 = dc_.NU2};
    if (fullyTurbulent(dc_.RE2)) {
        r.CP_W_ST = dc_.CP_W_ST;
        r.LAMBDA_W_ST = dc_.LAMBDA_W_ST;
        r.PR2_ST = dc_.PR2_ST;
        r.NU2_ALT = dc_.NU2_ALT;
    }
    if (fullyTurbulent(dc_.RE1)) {
        r.Cp1ст = Cp1ст;
        r.LAMBDA1ст = LAMBDA1ст;
        r.PR1_ST = dc_.PR1_ST;
        r.NU1_ALT = dc_.NU1_ALT;
    }
    return r;
}

void Calculation::replayThermalPass(const ThermalPassRecord& r) {
    S2 = r.S2;
    S1 = r.S1;
    dc_.W1 = r.W1;
    dc_.W2 = r.W2;
    dc_.RE1 = r.RE1;
    dc_.RE2 = r.RE2;
    dc_.PR(0) = r.PR0;
    dc_.PR(1) = r.PR1;
    KAPPA = r.KAPPA;
    dc_.LAMBDA_TR(1) = r.LAMBDA_TR1;
    dc_.LAMBDA_TR(0) = r.LAMBDA_TR0;
    // What KH leaves: the water table it stores, its results, the Nusselt numbers of the last
    // pass, and the wall properties that their stream's regime asks for.
    InitWaterTables(dc_);
    dc_.KT = r.KT;
    dc_.ALFA1 = r.ALFA1;
    dc_.ALFA2 = r.ALFA2;
    dc_.T_ST1 = r.T_ST1;
    dc_.T_ST2 = r.T_ST2;
    dc_.MU_W_ST = r.MU_W_ST;
    dc_.MU1_ST = r.MU1_ST;
    dc_.F_REQ = r.F_REQ;
    dc_.L_REQ = r.L_REQ;
    dc_.NU1 = r.NU1;
    dc_.NU2 = r.NU2;
    if (fullyTurbulent(r.RE2)) {
        dc_.CP_W_ST = r.CP_W_ST;
        dc_.LAMBDA_W_ST = r.LAMBDA_W_ST;
        dc_.PR2_ST = r.PR2_ST;
        dc_.NU2_ALT = r.NU2_ALT;
    }
    if (fullyTurbulent(r.RE1)) {
        Cp1ст = r.Cp1ст;
        LAMBDA1ст = r.LAMBDA1ст;
        dc_.PR1_ST = r.PR1_ST;
        dc_.NU1_ALT = r.NU1_ALT;
    }
}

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
    const bool standard = dc_.STANDARD == 1;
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

    // Screening. A pair's texts are not needed until its numbers are final: the final pass
    // loads the chosen pair whole, so the screening loads only the numbers, and writes the
    // texts of the pair it was on if it fails, where a whole load would have left them.
    // `leader` records the thermal pass of the pair that leads so far, by the rule of MAXINDEX
    // (ties to the later pair), for the final pass to restore.
    ThermalPassRecord leader;
    std::int16_t i = 1;
    try {
        for (; i <= NVAR; ++i) {
            if (standard) {
                loadPairNumbers(i);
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
                thermalPass();
                pressureDrops();
                if (DP_OK(dc_)) {
                    dc_.K_VAR(i) = dc_.KT;
                    if (leader.index == 0 || !(dc_.K_VAR(leader.index) > dc_.K_VAR(i))) {
                        leader = recordThermalPass(i);  // the pressure drops changed none of it
                    }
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
    } catch (...) {
        if (standard) {
            LoadCatalogueEntry(dc_, i);
        }
        throw;
    }

    dc_.VARIANT_IDX = MAXINDEX(dc_.K_VAR, NVAR);

    // Without a result the report shows only Q, DT_MEAN and G2: a failure in what follows
    // (the final pass on the last pair, or the section count of a rejected exchanger) must not
    // replace the answer "no suitable exchanger".
    try {
        if (standard) {
            // Final pass: reproduce the chosen pair's values in the design case. Its screening
            // pass computed them already from the same inputs; the cached evaluation restores
            // them (the same bits), the plain one recomputes them as the reference. Without a
            // result the last pair is recomputed whatever it was, and may fail.
            HEATEXCHANGER(dc_.VARIANT_IDX);
            dc_.VARIANT_CUR = dc_.VARIANT_IDX;
            dc_.L_REQ = kStartingLength;
            if (evaluation_ == Evaluation::Cached && hasResult() &&
                leader.index == dc_.VARIANT_IDX) {
                replayThermalPass(leader);
            } else {
                flowAreasAndVelocities();
                thermalPass();
            }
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
