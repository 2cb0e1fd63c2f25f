// The seven properties of the cooled medium at a pair of temperatures (TM1, TM2), for one fluid
// of each family of the databank and for the values typed: what every run at new temperatures
// asks of the fluid.
#include <benchmark/benchmark.h>

#include <memory>

#include "fluids/databank.h"
#include "fluids/own_medium.h"
#include "run/case_fluid.h"

namespace hx::bench {
namespace {

void sevenProperties(benchmark::State& state, const fluids::Fluid& fluid, float TM1, float TM2) {
    for (auto _ : state) {
        fluids::MediumProperties p = fluids::mediumProperties(fluid, TM1, TM2);
        benchmark::DoNotOptimize(p);
    }
}

void databankFluid(benchmark::State& state, const char* id, float TM1, float TM2) {
    const fluids::MadeFluid made = fluids::makeDatabankFluid(id, {});
    sevenProperties(state, *made.fluid, TM1, TM2);
}

void OwnMedium(benchmark::State& state) {
    const fluids::OwnMedium medium({2.1f, 2.0f, 1.2f, 2.5f, 0.14f, 0.145f, 870}, 65, 25, false);
    sevenProperties(state, medium, 70, 30);
}

/// What a point of a study of a temperature asks: both temperatures checked against the
/// fluid's ranges and limits, then the seven properties (the slowest fluid, IAPWS water).
void MediumAtADuty(benchmark::State& state) {
    const fluids::MadeFluid water = fluids::makeDatabankFluid("water", {});
    const Duty duty{1.5f, 150, 20, 30, 40};  // TM1 = 90, TM2 = 30 °C
    for (auto _ : state) {
        MediumAtDuty medium = mediumAt(*water.fluid, duty);
        benchmark::DoNotOptimize(medium);
    }
}

BENCHMARK(OwnMedium);
BENCHMARK(MediumAtADuty);
BENCHMARK_CAPTURE(databankFluid, MineralOil, "iso_vg_46", 65, 25);
BENCHMARK_CAPTURE(databankFluid, GlycolWater, "ethylene_glycol_water", 45, 25);
BENCHMARK_CAPTURE(databankFluid, Water, "water", 90, 30);
BENCHMARK_CAPTURE(databankFluid, PureLiquid, "toluene", 80, 30);
BENCHMARK_CAPTURE(databankFluid, Gas, "air", 200, 40);

}  // namespace
}  // namespace hx::bench
