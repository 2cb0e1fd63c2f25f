// A trade-off study as the study window runs it: 1 001 points of the water's outlet
// temperature, each a complete run of the standard screening with its row checks, the medium's
// properties taken at each point's TM2 from the values typed or from a databank oil.
#include <benchmark/benchmark.h>

#include "bench/bench_duties.h"
#include "fluids/databank.h"
#include "study/study_run.h"

namespace hx::bench {
namespace {

void study1001Points(benchmark::State& state, const fluids::Fluid* fluid) {
    const DesignCase dc = oilDuty();
    StudySettings settings;
    settings.parameter = StudyParameter::T2k;
    // 25 to 45 °C: every point finishes the screening of the 17 pairs with a result.
    settings.from = 25;
    settings.to = 45;
    settings.count = 1001;
    std::size_t recommended = 0;
    for (auto _ : state) {
        const StudyRun study = fluid ? runStudy(dc, *fluid, settings) : runStudy(dc, settings);
        recommended = 0;
        for (const StudyPoint& p : study.points) {
            recommended += p.outcome == PointOutcome::Recommended ? 1 : 0;
        }
        benchmark::DoNotOptimize(recommended);
    }
    state.counters["recommended"] = static_cast<double>(recommended);  // a glance: all 1001
}

void StudyOf1001Points(benchmark::State& state) {
    study1001Points(state, nullptr);
}

void StudyOf1001PointsDatabankOil(benchmark::State& state) {
    const fluids::MadeFluid oil = fluids::makeDatabankFluid("iso_vg_46", {});
    study1001Points(state, oil.fluid.get());
}

BENCHMARK(StudyOf1001Points)->Unit(benchmark::kMillisecond);
BENCHMARK(StudyOf1001PointsDatabankOil)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hx::bench
