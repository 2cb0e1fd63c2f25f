#include "bench/bench_duties.h"

#include "core/water.h"

namespace hx::bench {

DesignCase oilDuty() {
    DesignCase dc;
    dc.STANDARD = 1;
    dc.MEDIUM = 1;
    dc.G1 = 1.5f;  // [kg/s]
    dc.T1n = 90;   // [°C]
    dc.T1k = 50;
    dc.T2n = 20;
    dc.T2k = 35;
    dc.Cp1 = 2.2f;  // [kJ/(kg·K)]
    dc.Cp2 = 2.1f;
    dc.MU1 = 1.0f;  // [cP]
    dc.MU2 = 1.6f;
    dc.LAMBDA1 = 0.14f;  // [W/(m·K)]
    dc.LAMBDA2 = 0.145f;
    dc.RO = 850;     // [kg/m³]
    dc.DELTAP1 = 1;  // [at]
    dc.DELTAP2 = 1;
    setPropertyTemperatures(dc);
    return dc;
}

DesignCase airDuty() {
    DesignCase dc;
    dc.STANDARD = 1;
    dc.MEDIUM = 2;
    dc.G1 = 0.2f;
    dc.T1n = 150;
    dc.T1k = 40;
    dc.T2n = 20;
    dc.T2k = 40;
    dc.Cp1 = 1.05f;
    dc.Cp2 = 1.01f;
    dc.MU1 = 0.022f;
    dc.MU2 = 0.019f;
    dc.LAMBDA1 = 0.03f;
    dc.LAMBDA2 = 0.027f;
    dc.RO = 1.5f;
    dc.DELTAP1 = 0.5f;
    dc.DELTAP2 = 1;
    setPropertyTemperatures(dc);
    return dc;
}

DesignCase oilInOwnExchanger() {
    DesignCase dc = oilDuty();
    dc.STANDARD = 0;
    dc.D1 = 57;  // [mm]
    dc.DELTA1 = 4;
    dc.D2 = 89;
    dc.DELTA2 = 5;
    dc.LS(0) = 6;  // [m]
    return dc;
}

}  // namespace hx::bench
