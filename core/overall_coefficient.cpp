// Overall heat-transfer coefficient with wall temperatures, by fixed-point iteration.
//
// The wall corrections of the film coefficients need the wall temperatures, which need the film
// coefficients; the required length feeds the entry term of the water's coefficient. The passes
// repeat until both film coefficients change by less than 0.1 %.
#include <cmath>

#include "core/calculation.h"
#include "core/numeric.h"
#include "core/water.h"

namespace hx {
namespace {

constexpr double kPi = 3.1416;        // the program's value of π
constexpr double kTolerance = 0.001;  // relative change of a film coefficient [-]

}  // namespace

void Calculation::KH(const std::int16_t& J) {
    const std::int16_t noCorrection = 0;
    const std::int16_t withCorrection = 1;
    const double d = double{dc_.D1} - 2.0 * dc_.DELTA1;  // bore of the inner tube [mm]
    const bool turbulent1 = dc_.RE1 > kLaminarLimit;
    const bool turbulent2 = dc_.RE2 > kLaminarLimit;

    // First estimate, without wall corrections.
    float a1 = computing("ALFA1", [&] {
        return turbulent1 ? ALFA1_turb(J, noCorrection) : ALFA1_lam(J, noCorrection);
    });
    float a2 = computing("ALFA2", [&] {
        return turbulent2 ? ALFA2_turb(J, noCorrection) : ALFA2_lam(J, noCorrection);
    });

    // What the passes take over instead of evaluating it again: the Nusselt numbers before the
    // wall corrections that come from the pair, the flows and the properties at the mean
    // temperatures alone, none of which a pass changes. These are the annulus's (its entry
    // length is the family's section, not the required length) and both power laws, as the
    // first estimate left them, and the water's Gnielinski number but for its length term. Each
    // pass corrects them for its own wall.
    struct Unchanged {
        float NU1;
        float NU1_ALT;
        float NU2_ALT;
        TubeGnielinski tube;  // evaluated only for turbulent water (and J = 1)
    };
    const Unchanged unchanged{.NU1 = dc_.NU1,
                              .NU1_ALT = dc_.NU1_ALT,
                              .NU2_ALT = dc_.NU2_ALT,
                              .tube = J == 1 && turbulent2
                                          ? computing("ALFA2", [&] { return tubeGnielinski(); })
                                          : TubeGnielinski{}};

    // Conduction through the tube wall, referred to its outer surface: r·ln(D1/d)/λ_w with the
    // outer radius in m [m²·K/W before division by λ_w]; the same in every pass.
    const double wallLog = computing("KT", [&] { return ln(divide(dc_.D1, d)); });
    const double outerRadius = 0.001 * dc_.D1 / 2.0;  // [m]
    const double wallConductivity = dc_.LAMBDA_WALL;  // [W/(m·K)]
    InitWaterTables(dc_);

    for (int pass = 0; pass < passLimit_; ++pass) {
        // Overall resistance [m²·K/W]: outer film + wall + inner film referred to the outer
        // surface (the clean exchanger), then the fouling on each side: the medium's RF1 lies on
        // the outer surface, the water's RF2 on the bore, whose smaller area scales it by D1/d.
        // Without fouling both coefficients are the same.
        computing("KT", [&] {
            const double clean =
                divide(1.0, a1) + outerRadius / wallConductivity * wallLog + divide(dc_.D1, d * a2);
            const float R = single(clean + dc_.RF1 + divide(double{dc_.RF2} * dc_.D1, d));
            dc_.KT = single(divide(1.0, R));
            dc_.KT_CLEAN = single(divide(1.0, single(clean)));
        });

        // Temperatures [°C] of the surface the water touches, from the flux KT·ΔT scaled by D1/d
        // to the inner surface over the water film; and of the surface the medium touches, after
        // the rise across the wall and across both fouling layers.
        dc_.T_ST2 = computing("T_ST2", [&] {
            return single(dc_.TM2 + divide(double{dc_.DT_MEAN} * dc_.KT * dc_.D1, a2 * d));
        });
        dc_.T_ST1 = computing("T_ST1", [&] {
            return single(dc_.T_ST2 +
                          double{dc_.KT} * dc_.DT_MEAN * outerRadius * wallLog / wallConductivity +
                          double{dc_.KT} * dc_.DT_MEAN *
                              (dc_.RF1 + divide(double{dc_.RF2} * dc_.D1, d)));
        });

        // Water at the wall, from the table; its viscosity must stay positive before the wall
        // correction divides by it or raises it to a power.
        const std::int16_t bracket = FindBracket(dc_.T_TAB, dc_.T_ST2, 8);
        dc_.MU_W_ST = computing(
            "MU_W_ST", [&] { return waterPropertyAt(dc_, dc_.MU_W_TAB, bracket, dc_.T_ST2); });
        checkWallViscosity(dc_.MU_W_ST, dc_.T_ST2);
        if (fullyTurbulent(dc_.RE2)) {
            dc_.CP_W_ST = computing(
                "CP_W_ST", [&] { return waterPropertyAt(dc_, dc_.CP_W_TAB, bracket, dc_.T_ST2); });
            dc_.LAMBDA_W_ST = computing("LAMBDA_W_ST", [&] {
                return waterPropertyAt(dc_, dc_.LAMBDA_W_TAB, bracket, dc_.T_ST2);
            });
            dc_.PR2_ST =
                computing("PR2_ST", [&] { return Pr(dc_.CP_W_ST, dc_.MU_W_ST, dc_.LAMBDA_W_ST); });
        }

        // Cooled medium at the wall, on the straight line through its two given points. The
        // viscosity is taken at its own wall; heat capacity and conductivity at T_ST2.
        dc_.MU1_ST = computing(
            "MU1_ST", [&] { return Interpolate(dc_.MU1, dc_.MU2, dc_.TM1, dc_.TM2, dc_.T_ST1); });
        if (fullyTurbulent(dc_.RE1)) {
            Cp1ст = computing("Cp1ст", [&] {
                return Interpolate(dc_.Cp1, dc_.Cp2, dc_.TM1, dc_.TM2, dc_.T_ST2);
            });
            LAMBDA1ст = computing("LAMBDA1ст", [&] {
                return Interpolate(dc_.LAMBDA1, dc_.LAMBDA2, dc_.TM1, dc_.TM2, dc_.T_ST2);
            });
            dc_.PR1_ST = computing("PR1_ST", [&] { return Pr(Cp1ст, dc_.MU1_ST, LAMBDA1ст); });
        }

        // The film coefficients as ALFA1_lam or ALFA1_turb and ALFA2_lam or ALFA2_turb (J, 1)
        // give them.
        dc_.ALFA1 = computing("ALFA1", [&] {
            dc_.NU1 = unchanged.NU1;
            dc_.NU1_ALT = unchanged.NU1_ALT;
            return annulusCoefficient(J, withCorrection, fullyTurbulent(dc_.RE1));
        });
        dc_.ALFA2 = computing("ALFA2", [&] {
            if (J == 1) {
                // With the required length of the previous pass.
                dc_.NU2 = turbulent2 ? unchanged.tube.NU(dc_.L_REQ) : tubeLaminarNU();
            }
            dc_.NU2_ALT = unchanged.NU2_ALT;
            return tubeCoefficient(J, withCorrection, fullyTurbulent(dc_.RE2));
        });

        // Required area on the outer surface [m²] (Q in kW) and tube length [m] (D1 in mm).
        dc_.F_REQ = computing(
            "F_REQ", [&] { return single(divide(divide(dc_.Q * 1000.0, dc_.KT), dc_.DT_MEAN)); });
        dc_.L_REQ =
            computing("L_REQ", [&] { return single(divide(dc_.F_REQ * 1000.0 / kPi, dc_.D1)); });

        const float e1 = single(std::fabs(double{a1} - dc_.ALFA1));
        const float e2 = single(std::fabs(double{a2} - dc_.ALFA2));
        a1 = dc_.ALFA1;
        a2 = dc_.ALFA2;
        if (single(kTolerance * dc_.ALFA1) > e1 && single(kTolerance * dc_.ALFA2) > e2) {
            return;
        }
    }
    throw CalculationError(FailureKind::NoConvergence, FailureCause::NoConvergence, "KT");
}

}  // namespace hx
