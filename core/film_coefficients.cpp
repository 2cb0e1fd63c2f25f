// Reynolds and Prandtl numbers and the film coefficients of both streams.
//
// Each Nusselt correlation is one function below, written in the order of its formula; the film
// coefficients evaluate them, correct them for the properties at the wall and turn them into
// coefficients. Units: diameters in mm (hence the 1000 and 0.001 factors), lengths in m,
// viscosities in cP, conductivities in W/(m·K), heat capacities in kJ/(kg·K), flows in kg/s,
// coefficients in W/(m²·K).
#include "core/calculation.h"
#include "core/numeric.h"

namespace hx {
namespace {

constexpr double kPi = 3.1416;  // the program's value of π
constexpr double kTwoThirds = 2.0 / 3.0;

/// Tube geometry of the pair in the design case [mm].
struct Bores {
    double d;   // bore of the inner tube
    double D;   // bore of the outer tube
    double de;  // annular gap, the hydraulic diameter of the annulus
};

Bores boresOf(const DesignCase& dc) {
    const double d = double{dc.D1} - 2.0 * dc.DELTA1;
    const double D = double{dc.D2} - 2.0 * dc.DELTA2;
    return {d, D, D - dc.D1};
}

/// Flow length of the annulus entry term [m]: the longest standard section of the family.
double annulusLength(const DesignCase& dc) {
    return dc.VARIANT_CUR >= 10 ? 12.0 : 6.0;
}

}  // namespace

float Calculation::fRe1() const {
    // w·de·ρ/μ for the annulus of area π/4·(D² − d1²); 4e6 folds in mm and cP.
    const Bores b = boresOf(dc_);
    return single(divide(4000000.0 * dc_.G1, (b.D + dc_.D1) * dc_.MU1 * kPi));
}

float Calculation::fRe2() const {
    const Bores b = boresOf(dc_);
    return single(divide(4000000.0 * dc_.G2, b.d * dc_.MU_W * kPi));
}

// --- Nusselt numbers before the wall corrections ---

/// Water in the inner tube, laminar, thermal entry length at constant wall temperature:
/// Nu = 3.66 + 0.19·Gz^0.8 / (1 + 0.117·Gz^0.467), Gz = d·Pe/L with the bore d and the tube
/// length L in m.
float Calculation::tubeLaminarNU() const {
    const Bores b = boresOf(dc_);
    const float Pe = single(double{dc_.PR(1)} * dc_.RE2);  // Péclet number
    const double Gz = divide(b.d * Pe / 1000.0, dc_.L_REQ);
    return single(3.66 + divide(0.19 * power(Gz, 0.8), 1.0 + 0.117 * power(Gz, 0.467)));
}

/// Water in the inner tube, transition and turbulent, Gnielinski (1976) with the length term:
/// Nu = (Re − 1000)·ξ/8·Pr·(1 + (d/L)^(2/3)) / (1 + 12.7·(ξ/8)^0.5·(Pr^(2/3) − 1)), for
/// 2300 < Re < 10^6; ξ the friction factor of the tube, d and L in m. The length term is
/// applied by TubeGnielinski::NU, as the tube length changes from pass to pass of KH.
Calculation::TubeGnielinski Calculation::tubeGnielinski() const {
    const double re = dc_.RE2;
    const double pr = dc_.PR(1);
    const float x = single(dc_.LAMBDA_TR(1) / 8.0);  // ξ/8
    return {.d = boresOf(dc_).d,
            .numerator = (re - 1000.0) * x * pr,
            .denominator = 1.0 + 12.7 * power(x, 0.5) * (power(pr, kTwoThirds) - 1.0)};
}

float Calculation::TubeGnielinski::NU(float L) const {
    const double lengthTerm = 1.0 + power(divide(d / 1000.0, L), kTwoThirds);
    return single(divide(numerator * lengthTerm, denominator));
}

/// Water in the inner tube, fully turbulent (Re > 10 000), Mikheev: Nu = 0.021·Re^0.8·Pr^0.43.
float Calculation::tubePowerLawNU() const {
    const double re = dc_.RE2;
    const double pr = dc_.PR(1);
    return single(0.021 * power(re, 0.8) * power(pr, 0.43));
}

/// Cooled medium in the annulus, heat transferred at the inner wall, laminar (Gnielinski's
/// annulus form): Nu = 3.66 + 1.2·(D/d1)^0.8 + 0.19·(1 + 0.14·(d1/D)^0.5)·X^0.8 / (1 +
/// 0.117·X^0.467), X = de·Pe/Lv with the gap de and the family's section length Lv in m.
float Calculation::annulusLaminarNU() const {
    const Bores b = boresOf(dc_);
    const float Pe = single(double{dc_.PR(0)} * dc_.RE1);  // Péclet number
    const double X = divide(b.de * Pe / 1000.0, annulusLength(dc_));
    const double ratio = divide(b.D, dc_.D1);  // D/d1
    return single(3.66 + 1.2 * power(ratio, 0.8) +
                  divide(0.19 * (1.0 + 0.14 * power(divide(dc_.D1, b.D), 0.5)) * power(X, 0.8),
                         1.0 + 0.117 * power(X, 0.467)));
}

/// Cooled medium in the annulus, transition and turbulent: Gnielinski with the annulus factor
/// 0.86·κ^−0.16 for heat transferred at the inner wall and the entry term over the family's
/// section length Lv: Nu = 0.86·κ^−0.16·ξ/8·(Re − 1000)·Pr·(1 + (de/Lv)^(2/3)) / (1 +
/// 12.7·(ξ/8)^0.5·(Pr^(2/3) − 1)); ξ the friction factor of the annulus, de and Lv in m.
float Calculation::annulusGnielinskiNU() const {
    const Bores b = boresOf(dc_);
    const double re = dc_.RE1;
    const double pr = dc_.PR(0);
    const float x = single(dc_.LAMBDA_TR(0) / 8.0);  // ξ/8
    const double lengthTerm = 1.0 + power(divide(b.de / 1000.0, annulusLength(dc_)), kTwoThirds);
    return single(divide(0.86 * power(KAPPA, -0.16) * x * (re - 1000.0) * pr * lengthTerm,
                         1.0 + 12.7 * power(x, 0.5) * (power(pr, kTwoThirds) - 1.0)));
}

/// Cooled medium in the annulus, fully turbulent (Re > 10 000), power law:
/// Nu = 0.017·Re^0.8·Pr^0.4·(D/d1)^0.18.
float Calculation::annulusPowerLawNU() const {
    const Bores b = boresOf(dc_);
    const double re = dc_.RE1;
    const double pr = dc_.PR(0);
    return single(0.017 * power(re, 0.8) * power(pr, 0.4) * power(divide(b.D, dc_.D1), 0.18));
}

// --- Film coefficients ---

float Calculation::tubeCoefficient(const std::int16_t& II, const std::int16_t& JJ, bool powerLaw) {
    if (II == 1 && JJ == 1) {
        // Sieder–Tate (μ/μ_w)^0.14 on the main correlation, (Pr/Pr_w)^0.25 on the power law.
        dc_.NU2 = single(dc_.NU2 * power(divide(dc_.MU_W, dc_.MU_W_ST), 0.14));
        if (powerLaw) {
            dc_.NU2_ALT = single(dc_.NU2_ALT * power(divide(double{dc_.PR(1)}, dc_.PR2_ST), 0.25));
        }
    }
    const double d = boresOf(dc_).d;
    const float alphaG = single(divide(dc_.NU2 * 1000.0 * dc_.LAMBDA_W, d));
    if (powerLaw) {
        const float alphaP = single(divide(dc_.NU2_ALT * 1000.0 * dc_.LAMBDA_W, d));
        if (alphaP < alphaG) {
            return alphaP;
        }
    }
    return alphaG;
}

float Calculation::annulusCoefficient(const std::int16_t& II, const std::int16_t& JJ,
                                      bool powerLaw) {
    if (II == 1 && JJ == 1) {
        dc_.NU1 = single(dc_.NU1 * power(divide(dc_.MU1, dc_.MU1_ST), 0.14));
        if (powerLaw) {
            dc_.NU1_ALT = single(dc_.NU1_ALT * power(divide(double{dc_.PR(0)}, dc_.PR1_ST), 0.25));
        }
    }
    const double de = boresOf(dc_).de;
    const float alphaG = single(divide(dc_.NU1 * 1000.0 * dc_.LAMBDA1, de));
    if (powerLaw) {
        const float alphaP = single(divide(dc_.NU1_ALT * 1000.0 * dc_.LAMBDA1, de));
        if (alphaP < alphaG) {
            return alphaP;
        }
    }
    return alphaG;
}

float Calculation::ALFA2_lam(const std::int16_t& II, const std::int16_t& JJ) {
    if (II == 1) {
        dc_.NU2 = tubeLaminarNU();
    }
    return tubeCoefficient(II, JJ, false);
}

float Calculation::ALFA2_turb(const std::int16_t& II, const std::int16_t& JJ) {
    const bool powerLaw = fullyTurbulent(dc_.RE2);  // Mikheev's correlation competes
    if (II == 1) {
        dc_.NU2 = tubeGnielinski().NU(dc_.L_REQ);
        if (powerLaw) {
            dc_.NU2_ALT = tubePowerLawNU();
        }
    }
    return tubeCoefficient(II, JJ, powerLaw);
}

float Calculation::ALFA1_lam(const std::int16_t& II, const std::int16_t& JJ) {
    if (II == 1) {
        dc_.NU1 = annulusLaminarNU();
    }
    return annulusCoefficient(II, JJ, false);
}

float Calculation::ALFA1_turb(const std::int16_t& II, const std::int16_t& JJ) {
    const bool powerLaw = fullyTurbulent(dc_.RE1);  // the annulus power law competes
    if (II == 1) {
        dc_.NU1 = annulusGnielinskiNU();
        if (powerLaw) {
            dc_.NU1_ALT = annulusPowerLawNU();
        }
    }
    return annulusCoefficient(II, JJ, powerLaw);
}

}  // namespace hx
