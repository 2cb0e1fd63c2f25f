// A trade-off study as the study window runs it: 1 001 points of the water's outlet
// temperature, each a complete run of the standard screening with its row checks.
#include <benchmark/benchmark.h>

#include "bench/bench_duties.h"
#include "study/study_run.h"

namespace hx::bench {
namespace {

void StudyOf1001Points(benchmark::State& state) {
    const DesignCase dc = oilDuty();
    StudySettings settings;
    settings.parameter = StudyParameter::T2k;
    // 25 to 45 °C: every point finishes the screening of the 17 pairs with a result.
    settings.from = 25;
    settings.to = 45;
    settings.count = 1001;
    std::size_t recommended = 0;
    for (auto _ : state) {
        const StudyRun study = runStudy(dc, settings);
        recommended = 0;
        for (const StudyPoint& p : study.points) {
            recommended += p.outcome == PointOutcome::Recommended ? 1 : 0;
        }
        benchmark::DoNotOptimize(recommended);
    }
    state.counters["recommended"] = static_cast<double>(recommended);  // a glance: all 1001
}

BENCHMARK(StudyOf1001Points)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hx::bench
