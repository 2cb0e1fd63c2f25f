// The results report after a standard run, and the short display text of numbers.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "bench/bench_duties.h"
#include "core/calculation.h"
#include "report/number_text.h"
#include "report/report.h"

namespace hx::bench {
namespace {

void BuildReportAfterStandardRun(benchmark::State& state) {
    DesignCase dc = oilDuty();
    Calculation calc(dc);
    calc.run();
    for (auto _ : state) {
        ReportPieces report = BuildReport(dc);
        benchmark::DoNotOptimize(report.screen.data());
        benchmark::ClobberMemory();
    }
}

/// Positive values over twelve decades (1e-5 .. 1e7), seven per decade, the spread of the
/// quantities the report and the prompts show.
std::vector<float> valueSpread() {
    std::vector<float> values;
    for (int i = 0; i < 12 * 7; ++i) {
        values.push_back(static_cast<float>(std::pow(10.0, -5.0 + i / 7.0) * 1.2345));
    }
    return values;
}

void FormatValueSpread(benchmark::State& state) {
    const std::vector<float> values = valueSpread();
    for (auto _ : state) {
        for (const float& x : values) {
            std::string text = FormatValue(x);
            benchmark::DoNotOptimize(text.data());
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}

BENCHMARK(BuildReportAfterStandardRun)->Unit(benchmark::kMicrosecond);
BENCHMARK(FormatValueSpread)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hx::bench
