// The calculation run as the results window starts it, on three duties. The run reads only the
// inputs of the design case and overwrites its results, so one design case serves every
// iteration, as a second press of the calculation button would.
#include <benchmark/benchmark.h>

#include "bench/bench_duties.h"
#include "core/calculation.h"

namespace hx::bench {
namespace {

void runDuty(benchmark::State& state, DesignCase dc) {
    Calculation calc(dc);
    for (auto _ : state) {
        calc.run();
        benchmark::DoNotOptimize(dc.KT);
        benchmark::ClobberMemory();
    }
    state.counters["KT"] = dc.KT;  // a glance that the run found its result
}

void StandardRunLiquid(benchmark::State& state) {
    runDuty(state, oilDuty());
}
void StandardRunGas(benchmark::State& state) {
    runDuty(state, airDuty());
}
void NonStandardRun(benchmark::State& state) {
    runDuty(state, oilInOwnExchanger());
}

BENCHMARK(StandardRunLiquid)->Unit(benchmark::kMicrosecond);
BENCHMARK(StandardRunGas)->Unit(benchmark::kMicrosecond);
BENCHMARK(NonStandardRun)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hx::bench
