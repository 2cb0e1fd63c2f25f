#include "core/water.h"

#include <array>

#include "core/numeric.h"

namespace hx {
namespace {

/// Saturated liquid water at 0..80 °C in steps of 10 K; standard engineering tables of
/// water properties (heat capacity, viscosity, density, thermal conductivity).
struct WaterRow {
    float t;       // [°C]
    float cp;      // [kJ/(kg·K)]
    float mu;      // [cP]
    float ro;      // [kg/m³]
    float lambda;  // [W/(m·K)]
};

constexpr std::array<WaterRow, 9> kWater{{
    {0.0f, 4.21f, 1.79f, 1000.0f, 0.551f},
    {10.0f, 4.19f, 1.31f, 1000.0f, 0.574f},
    {20.0f, 4.18f, 1.00f, 998.0f, 0.599f},
    {30.0f, 4.17f, 0.802f, 996.0f, 0.618f},
    {40.0f, 4.17f, 0.653f, 992.0f, 0.635f},
    {50.0f, 4.17f, 0.549f, 988.0f, 0.648f},
    {60.0f, 4.18f, 0.470f, 983.0f, 0.659f},
    {70.0f, 4.19f, 0.406f, 978.0f, 0.668f},
    {80.0f, 4.20f, 0.355f, 972.0f, 0.674f},
}};

static_assert(kWater.front().t == kWaterTableFirst && kWater.back().t == kWaterTableLast);

/// The table in the design case's layout, one array per property. The calculation stores it
/// at the start of every overall-coefficient iteration; whole arrays copy faster than rows.
struct WaterTables {
    BoundedArray<float, 0, 8> t, cp, mu, ro, lambda;
};

constexpr WaterTables kTables = [] {
    WaterTables tables;
    for (int i = 0; i < static_cast<int>(kWater.size()); ++i) {
        const WaterRow& row = kWater[static_cast<std::size_t>(i)];
        tables.t(i) = row.t;
        tables.cp(i) = row.cp;
        tables.mu(i) = row.mu;
        tables.ro(i) = row.ro;
        tables.lambda(i) = row.lambda;
    }
    return tables;
}();

}  // namespace

void InitWaterTables(DesignCase& dc) {
    dc.T_TAB = kTables.t;
    dc.CP_W_TAB = kTables.cp;
    dc.MU_W_TAB = kTables.mu;
    dc.RO_W_TAB = kTables.ro;
    dc.LAMBDA_W_TAB = kTables.lambda;
}

float meanTemperature(float inlet, float outlet) {
    return single((double{outlet} + inlet) / 2.0);
}

void setPropertyTemperatures(DesignCase& dc) {
    dc.TM2 = meanTemperature(dc.T2n, dc.T2k);
    dc.TM1 = meanTemperature(dc.T1n, dc.T1k);
    InitWaterTables(dc);
    const std::int16_t bracket = FindBracket(dc.T_TAB, dc.TM2, 8);
    dc.CP_W = waterPropertyAt(dc, dc.CP_W_TAB, bracket, dc.TM2);
    dc.MU_W = waterPropertyAt(dc, dc.MU_W_TAB, bracket, dc.TM2);
    dc.LAMBDA_W = waterPropertyAt(dc, dc.LAMBDA_W_TAB, bracket, dc.TM2);
    dc.RO_W = waterPropertyAt(dc, dc.RO_W_TAB, bracket, dc.TM2);
}

float waterProperty(const DesignCase& dc, const BoundedArray<float, 0, 8>& property, float t) {
    return waterPropertyAt(dc, property, FindBracket(dc.T_TAB, t, 8), t);
}

void checkWallViscosity(float MU_W_ST, float T_ST2) {
    if (!(MU_W_ST > 0.0f)) {
        throw CalculationError(FailureKind::OutOfRange, FailureCause::WallBeyondWaterTable, "T_ST2",
                               T_ST2);
    }
}

}  // namespace hx
