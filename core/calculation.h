#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/design_case.h"
#include "core/flow_regimes.h"
#include "core/numeric.h"

namespace hx {

/// Why a variant left the screening.
enum class Rejection : std::uint8_t {
    None,
    Velocity,      ///< a stream flows faster than its limit
    PressureDrop,  ///< a pressure drop exceeds half the allowed drop
    Failure,       ///< the pair could not be computed (standard mode only)
};

/// A failure that rejected one catalogue pair: what CalculationError said of it.
struct PairFailure {
    FailureKind kind = FailureKind::Overflow;
    FailureCause cause = FailureCause::None;
    std::string_view field;      ///< the quantity being computed or the input to correct
    std::optional<float> value;  ///< that quantity's value, where it has one
};

/// What the screening found for one examined variant (standard pair or the user's exchanger).
/// The values past the velocity test exist only when `rejectedBy` is None or PressureDrop.
struct VariantOutcome {
    std::int16_t index = 0;
    float D1 = 0, DELTA1 = 0, D2 = 0, DELTA2 = 0;  ///< [mm]
    float W1 = 0, W2 = 0;                          ///< [m/s]
    bool accepted = false;
    Rejection rejectedBy = Rejection::None;
    float RE1 = 0, RE2 = 0, KT = 0, F_REQ = 0, L_REQ = 0, DP1 = 0, DP2 = 0;
    PairFailure failure{};  ///< why the pair could not be computed (rejectedBy Failure)

    /// True when the pair got past the velocity test and was computed to its pressure drops.
    bool computed() const {
        return rejectedBy == Rejection::None || rejectedBy == Rejection::PressureDrop;
    }
};

/// The thermal and hydraulic calculation of a double-pipe water cooler over one design case.
///
/// Holds a reference to the design case, which it reads and writes directly, and the five
/// working fields the results window owns. Every operation may throw CalculationError.
class Calculation {
  public:
    /// Upper bound on the passes of KH; reaching it is a NoConvergence failure.
    static constexpr int kMaxPasses = 10000;
    /// Tube length the film coefficients start from in standard mode, before KH [m].
    static constexpr float kStartingLength = 6.0f;

    explicit Calculation(DesignCase& dc, int passLimit = kMaxPasses)
        : dc_(dc), passLimit_(passLimit) {}

    // Working fields of the results window.
    float S1 = 0;         ///< flow area of the annulus [m²]
    float S2 = 0;         ///< flow area of the inner tube [m²]
    float Cp1ст = 0;      ///< heat capacity of the cooled medium at the wall [kJ/(kg·K)]
    float LAMBDA1ст = 0;  ///< conductivity of the cooled medium at the wall [W/(m·K)]
    float KAPPA = 0;      ///< diameter ratio of the annulus D1 / (D2 − 2·DELTA2) [-]

    /// The whole calculation run: heat balance, screening of the 17 standard pairs (or of the
    /// user's exchanger), selection, final pass and section counts. When `trace` is given, one
    /// outcome per examined variant is appended to it.
    ///
    /// A standard pair that cannot be computed (a failure from its Reynolds numbers through its
    /// pressure drops) is rejected, and the screening goes on with the next one; the user's own
    /// exchanger, and every step outside the screening, fail the run.
    void run(std::vector<VariantOutcome>* trace = nullptr);

    /// True when the run found a result: OK_VAR(VARIANT_IDX).
    bool hasResult() const;

    // --- Heat balance ---
    /// Counter-current logarithmic mean temperature difference [K].
    float fDELTA_Tср() const;

    // --- Catalogue ---
    /// Loads standard pair I (1..17) into D1, DELTA1, D2, DELTA2 [mm] and LS(0..3) [m].
    void HEATEXCHANGER(std::int16_t I);

    // --- Flow numbers and film coefficients ---
    float fRe1() const;  ///< Reynolds number of the cooled medium in the annulus [-]
    float fRe2() const;  ///< Reynolds number of the water in the inner tube [-]
    /// Prandtl number C·MU/LAMBDA [-] with C in kJ/(kg·K), MU in cP, LAMBDA in W/(m·K).
    /// Inline: KH takes up to two per pass.
    static float Pr(const float& C, const float& MU, const float& LAMBDA) {
        // The 1000 of kJ and the 0.001 of cP cancel.
        return single(divide(double{C} * MU, LAMBDA));
    }
    /// Film coefficients [W/(m²·K)]. II = 1 evaluates (and stores) the Nusselt numbers, any
    /// other value reuses the stored ones; JJ = 1 applies the wall corrections.
    float ALFA1_lam(const std::int16_t& II, const std::int16_t& JJ);
    float ALFA1_turb(const std::int16_t& II, const std::int16_t& JJ);
    float ALFA2_lam(const std::int16_t& II, const std::int16_t& JJ);
    float ALFA2_turb(const std::int16_t& II, const std::int16_t& JJ);

    // --- Overall coefficient ---
    /// Iterates film coefficients, wall temperatures and required length until both film
    /// coefficients settle within 0.1 %; sets KT, ALFA1, ALFA2, T_ST1, T_ST2, the wall
    /// properties, F_REQ and L_REQ.
    void KH(const std::int16_t& J);

    // --- Selection ---
    /// Index 1..N of the largest of A(1..N); among equal largest values the highest index.
    static std::int16_t MAXINDEX(const BoundedArray<float, 1, 17>& A, std::int16_t N);

    /// True above the Reynolds number from which the power-law film coefficients and the wall
    /// heat capacity, conductivity and Prandtl number of a stream are needed (full turbulence).
    static bool fullyTurbulent(float RE) { return RE > kFullyTurbulentLimit; }

  private:
    /// Gnielinski's Nusselt number of the water in the inner tube but for its length term, the
    /// one part of it that changes from pass to pass of KH (see tubeGnielinski).
    struct TubeGnielinski {
        double d = 0;            ///< bore of the inner tube [mm]
        double numerator = 0;    ///< (Re − 1000)·ξ/8·Pr
        double denominator = 0;  ///< 1 + 12.7·(ξ/8)^0.5·(Pr^(2/3) − 1)
        /// The Nusselt number for a tube of length L [m] [-].
        float NU(float L) const;
    };

    // Nusselt numbers before the wall corrections, one correlation each [-]
    // (film_coefficients.cpp).
    float annulusLaminarNU() const;
    float annulusGnielinskiNU() const;
    float annulusPowerLawNU() const;
    float tubeLaminarNU() const;
    TubeGnielinski tubeGnielinski() const;
    float tubePowerLawNU() const;

    /// What the film coefficients do after their evaluation [W/(m²·K)]: with II = 1 and JJ = 1
    /// the wall corrections of the stored Nusselt numbers, then the coefficient from them; where
    /// the power law competes, the smaller of the two coefficients.
    float annulusCoefficient(const std::int16_t& II, const std::int16_t& JJ, bool powerLaw);
    float tubeCoefficient(const std::int16_t& II, const std::int16_t& JJ, bool powerLaw);

    DesignCase& dc_;
    int passLimit_;  ///< passes of KH before it gives up
};

}  // namespace hx
