#pragma once

#include <cstdint>
#include <string>

#include "core/bounded_array.h"

namespace hx {

/// Length of the fixed text `USER_NAME`, in characters.
inline constexpr int kUserNameLength = 30;
/// Length of the fixed catalogue texts `D1S`, `DELTA1S`, `D2S`, `DELTA2S`, in characters.
inline constexpr int kCatalogueTextLength = 3;

/// Flags are 16-bit values: -1 is true, 0 is false.
inline constexpr std::int16_t kTrue = -1;
inline constexpr std::int16_t kFalse = 0;

/// The calculation's working record: every input, table, intermediate value and result of a
/// calculation. The texts made from it (the prompts of the rows, the pieces of the report) are
/// not kept here: they are computed where they are needed (rules/, report/) and a run hands
/// them on in its outcome (run/case_run.h).
///
/// Plain data, zero at construction: every number 0 (but the wall's conductivity, whose default
/// is the stainless wall of 20 W/(m·K)), every fixed text made of zero characters. Nothing
/// resets it between the steps of a calculation, so a field a later step does not write keeps
/// its earlier value. Units are the record's own: mm, m, °C, kg/s, kJ/(kg·K), cP, W/(m·K), kg/m³,
/// at, kW, W/(m²·K). Index 1 is the cooled medium (annulus), 2 or W the water (inner tube),
/// ST a value at the wall. Texts are UTF-8.
struct DesignCase {
    // --- Mode and identity ---
    /// The exchanger's code: 1 the standard catalogue, anything else the user's own (Exchanger,
    /// exchangerOf in core/case_inputs.h).
    std::int16_t STANDARD = 0;
    std::int16_t MEDIUM = 0;  ///< the medium's code: 1 liquid, anything else gas (Medium)
    std::string USER_NAME = std::string(kUserNameLength, '\0');  ///< exactly 30 characters

    // --- User inputs ---
    float G1 = 0;       ///< mass flow of the cooled medium [kg/s]
    float T1n = 0;      ///< inlet temperature of the cooled medium [°C]
    float T2n = 0;      ///< inlet temperature of the water [°C]
    float T1k = 0;      ///< outlet temperature of the cooled medium [°C]
    float T2k = 0;      ///< outlet temperature of the water [°C]
    float Cp1 = 0;      ///< heat capacity of the cooled medium at TM1 [kJ/(kg·K)]
    float Cp2 = 0;      ///< heat capacity of the cooled medium at TM2 [kJ/(kg·K)]
    float MU1 = 0;      ///< viscosity of the cooled medium at TM1 [cP]
    float MU2 = 0;      ///< viscosity of the cooled medium at TM2 [cP]
    float LAMBDA1 = 0;  ///< conductivity of the cooled medium at TM1 [W/(m·K)]
    float LAMBDA2 = 0;  ///< conductivity of the cooled medium at TM2 [W/(m·K)]
    float RO = 0;       ///< density of the cooled medium at TM1 [kg/m³]
    float DELTAP1 = 0;  ///< largest allowed pressure drop of the cooled medium [at]
    float DELTAP2 = 0;  ///< largest allowed pressure drop of the water [at]

    // --- Design margins: optional inputs whose defaults change no result ---
    /// Fouling resistance on the medium's side, the outer surface of the inner tube [m²·K/W].
    float RF1 = 0;
    /// Fouling resistance on the water's side, the inner surface of the inner tube [m²·K/W].
    float RF2 = 0;
    /// Conductivity of the inner tube's wall [W/(m·K)]; 20 is stainless steel.
    float LAMBDA_WALL = 20.0f;

    // --- Geometry of the exchanger being computed (inputs in non-standard mode) ---
    float D1 = 0;                  ///< outer diameter of the inner tube [mm]
    float DELTA1 = 0;              ///< wall of the inner tube [mm]
    float D2 = 0;                  ///< outer diameter of the outer tube [mm]
    float DELTA2 = 0;              ///< wall of the outer tube [mm]
    BoundedArray<float, 0, 3> LS;  ///< section lengths [m]; 0 = no such length
    std::string D1S = std::string(kCatalogueTextLength, '\0');      ///< catalogue text of D1
    std::string DELTA1S = std::string(kCatalogueTextLength, '\0');  ///< catalogue text of DELTA1
    std::string D2S = std::string(kCatalogueTextLength, '\0');      ///< catalogue text of D2
    std::string DELTA2S = std::string(kCatalogueTextLength, '\0');  ///< catalogue text of DELTA2
    BoundedArray<std::string, 0, 3> LS_TEXT;  ///< catalogue texts of the section lengths

    // --- Property temperatures and water properties at TM2 ---
    float TM1 = 0;       ///< mean temperature of the cooled medium [°C]
    float TM2 = 0;       ///< mean temperature of the water [°C]
    float CP_W = 0;      ///< heat capacity of water at TM2 [kJ/(kg·K)]
    float MU_W = 0;      ///< viscosity of water at TM2 [cP]
    float LAMBDA_W = 0;  ///< conductivity of water at TM2 [W/(m·K)]
    float RO_W = 0;      ///< density of water at TM2 [kg/m³]

    // --- Water property tables, 0..80 °C ---
    BoundedArray<float, 0, 8> T_TAB;         ///< [°C]
    BoundedArray<float, 0, 8> CP_W_TAB;      ///< [kJ/(kg·K)]
    BoundedArray<float, 0, 8> MU_W_TAB;      ///< [cP]
    BoundedArray<float, 0, 8> RO_W_TAB;      ///< [kg/m³]
    BoundedArray<float, 0, 8> LAMBDA_W_TAB;  ///< [W/(m·K)]

    // --- Heat balance ---
    float Q = 0;        ///< heat load [kW]
    float G2 = 0;       ///< water mass flow [kg/s]
    float DT_MEAN = 0;  ///< logarithmic mean temperature difference [K]

    // --- Flow and heat transfer ---
    float W1 = 0;                         ///< velocity of the cooled medium in the annulus [m/s]
    float W2 = 0;                         ///< velocity of the water in the inner tube [m/s]
    float RE1 = 0;                        ///< Reynolds number of the cooled medium [-]
    float RE2 = 0;                        ///< Reynolds number of the water [-]
    BoundedArray<float, 0, 1> PR;         ///< Prandtl numbers: medium at TM1, water at TM2 [-]
    BoundedArray<float, 0, 1> LAMBDA_TR;  ///< friction factors: annulus, inner tube [-]
    float NU1 = 0;                        ///< Nusselt number of the medium, main correlation
    float NU2 = 0;                        ///< Nusselt number of the water, main correlation
    float NU1_ALT = 0;                    ///< Nusselt number of the medium, power law
    float NU2_ALT = 0;                    ///< Nusselt number of the water, power law
    float ALFA1 = 0;                      ///< film coefficient of the medium [W/(m²·K)]
    float ALFA2 = 0;                      ///< film coefficient of the water [W/(m²·K)]
    float KT = 0;  ///< overall coefficient on the outer surface of the inner tube [W/(m²·K)]
    float KT_CLEAN = 0;     ///< the same pass's overall coefficient without fouling [W/(m²·K)]
    float T_ST1 = 0;        ///< wall temperature on the medium side, on its fouling [°C]
    float T_ST2 = 0;        ///< wall temperature on the water side, on its fouling [°C]
    float MU1_ST = 0;       ///< viscosity of the medium at T_ST1 [cP]
    float MU_W_ST = 0;      ///< viscosity of water at T_ST2 [cP]
    float CP_W_ST = 0;      ///< heat capacity of water at T_ST2 [kJ/(kg·K)]
    float LAMBDA_W_ST = 0;  ///< conductivity of water at T_ST2 [W/(m·K)]
    float PR1_ST = 0;       ///< Prandtl number of the medium at the wall [-]
    float PR2_ST = 0;       ///< Prandtl number of the water at the wall [-]
    float F_REQ = 0;        ///< required heat-transfer area [m²]
    float L_REQ = 0;        ///< starting, then required tube length [m]
    float DP1 = 0;          ///< pressure drop of the medium [at]
    float DP2 = 0;          ///< pressure drop of the water [at]

    // --- Screening bookkeeping ---
    BoundedArray<float, 1, 17> K_VAR;          ///< KT of each accepted variant, else 0
    BoundedArray<std::int16_t, 1, 17> OK_VAR;  ///< -1 while a candidate, 0 once rejected
    std::int16_t VARIANT_CUR = 0;              ///< variant being computed
    std::int16_t VARIANT_IDX = 0;              ///< chosen variant
    BoundedArray<std::int16_t, 0, 3> NSEC;     ///< section count for each LS(k)
};

}  // namespace hx
