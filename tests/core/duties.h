#pragma once

// Real duties for whole calculation runs: the inputs the input window collects, and a design
// case filled from them as the input window leaves it.
#include <vector>

#include "core/calculation.h"
#include "core/design_case.h"
#include "core/water.h"

namespace hx::testing {

/// Inputs of one duty as the input window collects them.
struct Duty {
    std::int16_t STANDARD = 1, MEDIUM = 1;
    float G1, T1n, T2n, T1k, T2k, Cp1, Cp2, MU1, MU2, LAMBDA1, LAMBDA2, RO, DELTAP1, DELTAP2;
    float D1 = 0, DELTA1 = 0, D2 = 0, DELTA2 = 0, L = 0;  // non-standard exchanger only
};

/// A light oil cooled from 90 to 50 °C by water warming from 20 to 35 °C, 1 at allowed each.
inline constexpr Duty kOil{.G1 = 1.5f,
                           .T1n = 90,
                           .T2n = 20,
                           .T1k = 50,
                           .T2k = 35,
                           .Cp1 = 2.2f,
                           .Cp2 = 2.1f,
                           .MU1 = 1.0f,
                           .MU2 = 1.6f,
                           .LAMBDA1 = 0.14f,
                           .LAMBDA2 = 0.145f,
                           .RO = 850,
                           .DELTAP1 = 1,
                           .DELTAP2 = 1};

/// Compressed air cooled from 150 to 40 °C.
inline constexpr Duty kAir{.MEDIUM = 2,
                           .G1 = 0.2f,
                           .T1n = 150,
                           .T2n = 20,
                           .T1k = 40,
                           .T2k = 40,
                           .Cp1 = 1.05f,
                           .Cp2 = 1.01f,
                           .MU1 = 0.022f,
                           .MU2 = 0.019f,
                           .LAMBDA1 = 0.03f,
                           .LAMBDA2 = 0.027f,
                           .RO = 1.5f,
                           .DELTAP1 = 0.5f,
                           .DELTAP2 = 1};

inline Duty nonStandard(Duty d, float D1, float DELTA1, float D2, float DELTA2, float L) {
    d.STANDARD = 0;
    d.D1 = D1;
    d.DELTA1 = DELTA1;
    d.D2 = D2;
    d.DELTA2 = DELTA2;
    d.L = L;
    return d;
}

/// A design case filled from a duty as the input window leaves it (property temperatures and
/// the water at TM2 included).
inline DesignCase designCaseOf(const Duty& d) {
    DesignCase dc;
    dc.STANDARD = d.STANDARD;
    dc.MEDIUM = d.MEDIUM;
    dc.G1 = d.G1;
    dc.T1n = d.T1n;
    dc.T2n = d.T2n;
    dc.T1k = d.T1k;
    dc.T2k = d.T2k;
    dc.Cp1 = d.Cp1;
    dc.Cp2 = d.Cp2;
    dc.MU1 = d.MU1;
    dc.MU2 = d.MU2;
    dc.LAMBDA1 = d.LAMBDA1;
    dc.LAMBDA2 = d.LAMBDA2;
    dc.RO = d.RO;
    dc.DELTAP1 = d.DELTAP1;
    dc.DELTAP2 = d.DELTAP2;
    if (d.STANDARD != 1) {
        dc.D1 = d.D1;
        dc.DELTA1 = d.DELTA1;
        dc.D2 = d.D2;
        dc.DELTA2 = d.DELTA2;
        dc.LS(0) = d.L;
    }
    setPropertyTemperatures(dc);
    return dc;
}

/// Fills a design case as the input window does and runs the calculation on it.
class DutyRun {
  public:
    explicit DutyRun(const Duty& d) : dc(designCaseOf(d)), calc(dc) {}
    void run() { calc.run(&trace); }

    DesignCase dc;
    Calculation calc;
    std::vector<VariantOutcome> trace;
};

inline Duty withTemperatures(Duty d, float T1n, float T1k, float T2n, float T2k) {
    d.T1n = T1n;
    d.T1k = T1k;
    d.T2n = T2n;
    d.T2k = T2k;
    return d;
}

inline Duty viscousTrickle() {
    Duty d = kOil;
    d.G1 = 1e-36f;  // a flow the prompt accepts: its Reynolds number underflows friction
    d.MU1 = d.MU2 = 100000;
    return d;
}

inline Duty hotGas() {
    // Flue gas at 1000 °C: the water-side wall runs so hot that the table's viscosity,
    // extrapolated, turns negative.
    return Duty{.MEDIUM = 2,
                .G1 = 0.5f,
                .T1n = 1000,
                .T2n = 20,
                .T1k = 300,
                .T2k = 95,
                .Cp1 = 1.2f,
                .Cp2 = 1.1f,
                .MU1 = 0.04f,
                .MU2 = 0.03f,
                .LAMBDA1 = 0.07f,
                .LAMBDA2 = 0.05f,
                .RO = 0.5f,
                .DELTAP1 = 9,
                .DELTAP2 = 9};
}

inline Duty endlessGasCooler() {
    // A poorly conducting gas brought within 1.2 K of the water inlet: pair 13 is accepted
    // but needs about 100 km of tube, more sections than a 16-bit count holds.
    return Duty{.MEDIUM = 2,
                .G1 = 0.087f,
                .T1n = 84.1f,
                .T2n = 5.2f,
                .T1k = 6.4f,
                .T2k = 83.5f,
                .Cp1 = 9.66f,
                .Cp2 = 9.66f,
                .MU1 = 0.15f,
                .MU2 = 0.079f,
                .LAMBDA1 = 0.00126f,
                .LAMBDA2 = 0.00126f,
                .RO = 6.8f,
                .DELTAP1 = 9.9f,
                .DELTAP2 = 9.9f};
}

}  // namespace hx::testing
