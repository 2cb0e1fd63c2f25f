#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/design_case.h"
#include "core/numeric.h"
#include "core/precomputed_powers.h"
#include "core/remembered_power.h"

namespace hx {

/// Why a variant left the screening.
enum class Rejection : std::uint8_t { None, Velocity, PressureDrop };

/// What the screening found for one examined variant (standard pair or the user's exchanger).
/// Values past the velocity test exist only when `rejectedBy` is not Velocity.
struct VariantOutcome {
    std::int16_t index = 0;
    float D1 = 0, DELTA1 = 0, D2 = 0, DELTA2 = 0;  ///< [mm]
    float W1 = 0, W2 = 0;                          ///< [m/s]
    bool accepted = false;
    Rejection rejectedBy = Rejection::None;
    float RE1 = 0, RE2 = 0, KT = 0, F_REQ = 0, L_REQ = 0, DP1 = 0, DP2 = 0;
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

    /// How KH evaluates the film coefficients. Cached: once per KH call, what its passes do not
    /// change (see PassInvariants). Plain: every correlation from scratch in every pass, the
    /// straightforward reference the tests hold the cached evaluation to. Both give the same
    /// bits in every field.
    enum class Evaluation : std::uint8_t { Cached, Plain };

    explicit Calculation(DesignCase& dc, int passLimit = kMaxPasses,
                         Evaluation evaluation = Evaluation::Cached)
        : dc_(dc), passLimit_(passLimit), evaluation_(evaluation) {}

    // Working fields of the results window.
    float S1 = 0;         ///< flow area of the annulus [m²]
    float S2 = 0;         ///< flow area of the inner tube [m²]
    float Cp1ст = 0;      ///< heat capacity of the cooled medium at the wall [kJ/(kg·K)]
    float LAMBDA1ст = 0;  ///< conductivity of the cooled medium at the wall [W/(m·K)]
    float KAPPA = 0;      ///< diameter ratio of the annulus D1 / (D2 − 2·DELTA2) [-]

    /// The whole calculation run: heat balance, screening of the 17 standard pairs (or of the
    /// user's exchanger), selection, final pass and section counts. When `trace` is given, one
    /// outcome per examined variant is appended to it.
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
    static bool fullyTurbulent(float RE) { return RE > 10000.0; }

  private:
    /// The numbers of standard pair I (geometry and section lengths) without its texts.
    void loadPairNumbers(std::int16_t I);

    /// Every field the thermal pass of one pair writes (areas and velocities, flow numbers,
    /// friction factors and all that KH leaves), as the screening pass of that pair left them.
    /// The final pass of a standard run restores them instead of recomputing the same values.
    /// The fields KH writes only above full turbulence are kept with the condition: where it
    /// did not hold, the final pass leaves those fields as the later pairs left them, exactly
    /// as the recomputation would.
    struct ThermalPassRecord {
        std::int16_t index = 0;  ///< the pair recorded; 0 = none
        float S1 = 0, S2 = 0, W1 = 0, W2 = 0;
        float RE1 = 0, RE2 = 0, PR0 = 0, PR1 = 0, KAPPA = 0, LAMBDA_TR0 = 0, LAMBDA_TR1 = 0;
        float KT = 0, ALFA1 = 0, ALFA2 = 0, T_ST1 = 0, T_ST2 = 0, MU_W_ST = 0, MU1_ST = 0;
        float F_REQ = 0, L_REQ = 0, NU1 = 0, NU2 = 0;
        // Written only when the water is fully turbulent (RE2).
        float CP_W_ST = 0, LAMBDA_W_ST = 0, PR2_ST = 0, NU2_ALT = 0;
        // Written only when the cooled medium is fully turbulent (RE1).
        float Cp1ст = 0, LAMBDA1ст = 0, PR1_ST = 0, NU1_ALT = 0;
    };
    ThermalPassRecord recordThermalPass(std::int16_t index) const;
    void replayThermalPass(const ThermalPassRecord& record);

    /// The parts of the water's Gnielinski Nusselt number that do not depend on the tube
    /// length: (Re − 1000)·ξ/8·Pr and 1 + 12.7·(ξ/8)^0.5·(Pr^(2/3) − 1).
    struct TubeGnielinski {
        double numerator = 0;
        double denominator = 0;
    };
    /// A term that depends on the required length only, with the length it was computed for.
    /// A single-precision term is kept as a double too: the conversion back gives its bits.
    struct ForLength {
        float L_REQ = 0;  ///< [m]
        double value = 0;
    };

    /// What the film coefficients take from the pair, the flows and the properties at the mean
    /// temperatures, none of which the passes of KH change. Each term is filled by the first
    /// coefficient that needs it, in the order the plain evaluation computes it, and reused by
    /// the later passes; the water's terms that depend on the required length are kept with
    /// that length (the first estimate and the first pass share the starting length). A pass
    /// then costs five powers instead of sixteen. The kept values are the very doubles
    /// and singles the plain evaluation computes, from the same expressions, so every result
    /// keeps its bits.
    struct PassInvariants {
        std::optional<float> annulusNU;         ///< uncorrected Gnielinski NU1
        std::optional<float> annulusNU_ALT;     ///< uncorrected power-law NU1_ALT (RE1 > 10 000)
        std::optional<float> annulusLaminarNU;  ///< uncorrected laminar NU1
        std::optional<TubeGnielinski> tubeGnielinski;
        std::optional<float> tubeNU_ALT;          ///< uncorrected NU2_ALT (RE2 > 10 000)
        std::optional<ForLength> tubeLengthTerm;  ///< 1 + (d/L)^(2/3)
        std::optional<ForLength> tubeLaminarNU;   ///< uncorrected laminar NU2
    };

    /// Keeps PassInvariants for the length of one KH call (Cached evaluation only).
    class PassInvariantsScope;

    /// Powers in the Gnielinski and power-law correlations whose bases repeat from one pair of
    /// a run to the next. The Prandtl numbers at the mean temperatures are the same for every
    /// pair; the water's Reynolds number and friction factor depend on the inner tube alone,
    /// which the catalogue's pairs share two or three at a time.
    struct RepeatedPowers {
        RememberedPower medium2_3{2.0 / 3.0};  ///< PR(0)^(2/3)
        RememberedPower medium0_4{0.4};        ///< PR(0)^0.4
        RememberedPower water2_3{2.0 / 3.0};   ///< PR(1)^(2/3)
        RememberedPower water0_43{0.43};       ///< PR(1)^0.43
        RememberedPower waterRe0_8{0.8};       ///< RE2^0.8
        RememberedPower waterXi0_5{0.5};       ///< (ξ/8)^0.5 of the water
    };

    /// base to the power of `remembered`: remembered in the cached evaluation, afresh in the
    /// plain.
    double repeatedPower(RememberedPower& remembered, double base);

    /// base to the power of `powers`: precomputed for the standard pairs in the cached
    /// evaluation, afresh in the plain.
    double pairPower(const PrecomputedPowers& powers, double base) const;

    // The invariant terms evaluated from the design case (film_coefficients.cpp).
    float annulusNU();
    float annulusNU_ALT();
    float annulusLaminarNU(float Pe) const;
    TubeGnielinski tubeGnielinski();
    float tubeNU_ALT();
    double tubeLengthTerm() const;
    float tubeLaminarNU(float Pe) const;

    DesignCase& dc_;
    int passLimit_;  ///< passes of KH before it gives up
    Evaluation evaluation_;
    std::optional<PassInvariants> invariants_;  ///< engaged only while KH runs
    RepeatedPowers repeatedPowers_;
};

}  // namespace hx
