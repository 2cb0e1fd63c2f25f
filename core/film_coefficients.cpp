// Reynolds and Prandtl numbers and the film coefficients of both streams.
//
// Water in the inner tube: laminar, Nu = 3.66 + 0.19·Gz^0.8/(1 + 0.117·Gz^0.467) (thermal entry
// length, constant wall temperature); transition and turbulent, Gnielinski (1976) with the
// length term (1 + (d/L)^(2/3)), and above Re = 10 000 also Mikheev's
// Nu = 0.021·Re^0.8·Pr^0.43·(Pr/Pr_w)^0.25, of which the smaller coefficient is taken.
// Cooled medium in the annulus, heat transferred at the inner wall: laminar, the annulus form
// 3.66 + 1.2·(D/d1)^0.8 + entry term (Gnielinski's annulus correlation); turbulent, Gnielinski
// with the annulus factor 0.86·(d1/D)^−0.16 and above Re = 10 000 the power law
// Nu = 0.017·Re^0.8·Pr^0.4·(D/d1)^0.18·(Pr/Pr_w)^0.25. Viscosity correction (μ/μ_w)^0.14
// (Sieder–Tate) on the main correlations.
//
// Units: diameters in mm (hence the 1000 and 0.001 factors), lengths in m, viscosities in cP,
// conductivities in W/(m·K), heat capacities in kJ/(kg·K), flows in kg/s, results in W/(m²·K).
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/calculation.h"
#include "core/catalogue.h"
#include "core/numeric.h"
#include "core/precomputed_powers.h"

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

/// Powers in the correlations whose bases depend on the tube pair alone: κ^−0.16, (de/Lv)^(2/3)
/// and (D/d1)^0.18 of the annulus, and the water's (d/L)^(2/3) at the starting length, which
/// the first estimate and the first pass of KH take. For the 17 standard pairs they are the
/// same in every run and are computed once per program; a standard run needs about seventy.
struct PairPowers {
    PrecomputedPowers kappa;           ///< κ^−0.16
    PrecomputedPowers length;          ///< (de/Lv)^(2/3), de and Lv in m
    PrecomputedPowers ratio;           ///< (D/d1)^0.18
    PrecomputedPowers startingLength;  ///< (d/L)^(2/3) at L = kStartingLength, d and L in m
};

const PairPowers& standardPairPowers() {
    static const PairPowers powers = [] {
        // The bases as the run forms them for each standard pair.
        std::vector<double> kappas, lengths, ratios, startingLengths;
        DesignCase dc;
        Calculation calc(dc);
        for (std::int16_t i = 1; i <= kCatalogueSize; ++i) {
            calc.HEATEXCHANGER(i);
            dc.VARIANT_CUR = i;
            const Bores b = boresOf(dc);
            kappas.push_back(single(divide(dc.D1, double{dc.D2} - 2.0 * dc.DELTA2)));
            lengths.push_back(divide(b.de / 1000.0, annulusLength(dc)));
            ratios.push_back(divide(b.D, dc.D1));
            startingLengths.push_back(
                divide(b.d / 1000.0, static_cast<double>(Calculation::kStartingLength)));
        }
        return PairPowers{PrecomputedPowers(-0.16, kappas), PrecomputedPowers(kTwoThirds, lengths),
                          PrecomputedPowers(0.18, ratios),
                          PrecomputedPowers(kTwoThirds, startingLengths)};
    }();
    return powers;
}

/// A term of the running KH call's invariants: the one in `slot` once filled, else computed and
/// kept there. Without invariants (outside KH, or plain evaluation) it is computed afresh.
template <typename Invariants, typename T, typename Compute>
T kept(std::optional<Invariants>& invariants, std::optional<T> Invariants::*slot, Compute compute) {
    if (!invariants) {
        return compute();
    }
    std::optional<T>& term = (*invariants).*slot;
    if (!term) {
        term = compute();
    }
    return *term;
}

/// The same for a term that depends on the required length too: kept with the length it was
/// computed for, and computed afresh for any other length (bit for bit: the same float).
template <typename Invariants, typename Entry, typename Compute>
double keptForLength(std::optional<Invariants>& invariants, std::optional<Entry> Invariants::*slot,
                     float L_REQ, Compute compute) {
    if (!invariants) {
        return compute();
    }
    std::optional<Entry>& term = (*invariants).*slot;
    if (!term || std::bit_cast<std::uint32_t>(term->L_REQ) != std::bit_cast<std::uint32_t>(L_REQ)) {
        term = Entry{L_REQ, compute()};
    }
    return term->value;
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

// --- Terms that the passes of KH do not change (see PassInvariants) ---

double Calculation::repeatedPower(RememberedPower& remembered, double base) {
    return evaluation_ == Evaluation::Plain ? power(base, remembered.exponent()) : remembered(base);
}

/// base to the power of `powers`: precomputed in the cached evaluation, afresh in the plain.
/// The entries are in catalogue order, so the pair being computed names its own.
double Calculation::pairPower(const PrecomputedPowers& powers, double base) const {
    if (evaluation_ == Evaluation::Plain) {
        return power(base, powers.exponent());
    }
    return powers(base, static_cast<std::size_t>(dc_.VARIANT_CUR - 1));
}

float Calculation::annulusNU() {
    // Gnielinski with the annulus factor 0.86·κ^−0.16 for heat transferred at the inner wall,
    // and the entry term over the family's longest section.
    const Bores b = boresOf(dc_);
    const float x = single(dc_.LAMBDA_TR(0) / 8.0);  // ξ/8 of Gnielinski
    const double re = dc_.RE1;
    const double pr = dc_.PR(0);
    const PairPowers& pair = standardPairPowers();
    const double lengthTerm =
        1.0 + pairPower(pair.length, divide(b.de / 1000.0, annulusLength(dc_)));
    return single(
        divide(0.86 * pairPower(pair.kappa, KAPPA) * x * (re - 1000.0) * pr * lengthTerm,
               1.0 + 12.7 * power(x, 0.5) * (repeatedPower(repeatedPowers_.medium2_3, pr) - 1.0)));
}

float Calculation::annulusNU_ALT() {
    const Bores b = boresOf(dc_);
    const double re = dc_.RE1;
    const double pr = dc_.PR(0);
    return single(0.017 * power(re, 0.8) * repeatedPower(repeatedPowers_.medium0_4, pr) *
                  pairPower(standardPairPowers().ratio, divide(b.D, dc_.D1)));
}

float Calculation::annulusLaminarNU(float Pe) const {
    const Bores b = boresOf(dc_);
    const double X = divide(b.de * Pe / 1000.0, annulusLength(dc_));
    const double ratio = divide(b.D, dc_.D1);  // D/d1 of the annulus
    return single(3.66 + 1.2 * power(ratio, 0.8) +
                  divide(0.19 * (1.0 + 0.14 * power(divide(dc_.D1, b.D), 0.5)) * power(X, 0.8),
                         1.0 + 0.117 * power(X, 0.467)));
}

Calculation::TubeGnielinski Calculation::tubeGnielinski() {
    const float x = single(dc_.LAMBDA_TR(1) / 8.0);  // ξ/8 of Gnielinski
    const double re = dc_.RE2;
    const double pr = dc_.PR(1);
    // The numerator is multiplied by the length term last, as in the whole expression.
    return {.numerator = (re - 1000.0) * x * pr,
            .denominator = 1.0 + 12.7 * repeatedPower(repeatedPowers_.waterXi0_5, x) *
                                     (repeatedPower(repeatedPowers_.water2_3, pr) - 1.0)};
}

float Calculation::tubeNU_ALT() {
    const double re = dc_.RE2;
    const double pr = dc_.PR(1);
    return single(0.021 * repeatedPower(repeatedPowers_.waterRe0_8, re) *
                  repeatedPower(repeatedPowers_.water0_43, pr));
}

double Calculation::tubeLengthTerm() const {
    const Bores b = boresOf(dc_);
    return 1.0 + pairPower(standardPairPowers().startingLength, divide(b.d / 1000.0, dc_.L_REQ));
}

float Calculation::tubeLaminarNU(float Pe) const {
    const Bores b = boresOf(dc_);
    const double Gz = divide(b.d * Pe / 1000.0, dc_.L_REQ);  // bore in m · Pe / length
    return single(3.66 + divide(0.19 * power(Gz, 0.8), 1.0 + 0.117 * power(Gz, 0.467)));
}

// --- Film coefficients ---

float Calculation::ALFA2_lam(const std::int16_t& II, const std::int16_t& JJ) {
    const Bores b = boresOf(dc_);
    const float Pe = single(double{dc_.PR(1)} * dc_.RE2);  // Péclet number
    if (II == 1) {
        dc_.NU2 =
            static_cast<float>(keptForLength(invariants_, &PassInvariants::tubeLaminarNU, dc_.L_REQ,
                                             [this, Pe] { return tubeLaminarNU(Pe); }));
        if (JJ == 1) {
            dc_.NU2 = single(dc_.NU2 * power(divide(dc_.MU_W, dc_.MU_W_ST), 0.14));
        }
    }
    return single(divide(dc_.NU2 * 1000.0 * dc_.LAMBDA_W, b.d));
}

float Calculation::ALFA2_turb(const std::int16_t& II, const std::int16_t& JJ) {
    const Bores b = boresOf(dc_);
    const bool powerLaw = fullyTurbulent(dc_.RE2);  // Mikheev's correlation competes
    const double pr = dc_.PR(1);
    if (II == 1) {
        const double lengthTerm = keptForLength(invariants_, &PassInvariants::tubeLengthTerm,
                                                dc_.L_REQ, [this] { return tubeLengthTerm(); });
        const TubeGnielinski g =
            kept(invariants_, &PassInvariants::tubeGnielinski, [this] { return tubeGnielinski(); });
        dc_.NU2 = single(divide(g.numerator * lengthTerm, g.denominator));
        if (powerLaw) {
            dc_.NU2_ALT =
                kept(invariants_, &PassInvariants::tubeNU_ALT, [this] { return tubeNU_ALT(); });
        }
        if (JJ == 1) {
            dc_.NU2 = single(dc_.NU2 * power(divide(dc_.MU_W, dc_.MU_W_ST), 0.14));
            if (powerLaw) {
                dc_.NU2_ALT = single(dc_.NU2_ALT * power(divide(pr, dc_.PR2_ST), 0.25));
            }
        }
    }
    const float alphaG = single(divide(dc_.NU2 * 1000.0 * dc_.LAMBDA_W, b.d));
    if (powerLaw) {
        const float alphaP = single(divide(dc_.NU2_ALT * 1000.0 * dc_.LAMBDA_W, b.d));
        if (alphaP < alphaG) {
            return alphaP;
        }
    }
    return alphaG;
}

float Calculation::ALFA1_turb(const std::int16_t& II, const std::int16_t& JJ) {
    const Bores b = boresOf(dc_);
    const bool powerLaw = fullyTurbulent(dc_.RE1);  // the annulus power law competes
    const double pr = dc_.PR(0);
    if (II == 1) {
        dc_.NU1 = kept(invariants_, &PassInvariants::annulusNU, [this] { return annulusNU(); });
        if (powerLaw) {
            dc_.NU1_ALT = kept(invariants_, &PassInvariants::annulusNU_ALT,
                               [this] { return annulusNU_ALT(); });
        }
        if (JJ == 1) {
            dc_.NU1 = single(dc_.NU1 * power(divide(dc_.MU1, dc_.MU1_ST), 0.14));
            if (powerLaw) {
                dc_.NU1_ALT = single(dc_.NU1_ALT * power(divide(pr, dc_.PR1_ST), 0.25));
            }
        }
    }
    const float alphaG = single(divide(dc_.NU1 * 1000.0 * dc_.LAMBDA1, b.de));
    if (powerLaw) {
        const float alphaP = single(divide(dc_.NU1_ALT * 1000.0 * dc_.LAMBDA1, b.de));
        if (alphaP < alphaG) {
            return alphaP;
        }
    }
    return alphaG;
}

float Calculation::ALFA1_lam(const std::int16_t& II, const std::int16_t& JJ) {
    const Bores b = boresOf(dc_);
    const float Pe = single(double{dc_.PR(0)} * dc_.RE1);  // Péclet number
    if (II == 1) {
        dc_.NU1 = kept(invariants_, &PassInvariants::annulusLaminarNU,
                       [this, Pe] { return annulusLaminarNU(Pe); });
        if (JJ == 1) {
            dc_.NU1 = single(dc_.NU1 * power(divide(dc_.MU1, dc_.MU1_ST), 0.14));
        }
    }
    return single(divide(dc_.NU1 * 1000.0 * dc_.LAMBDA1, b.de));
}

}  // namespace hx
