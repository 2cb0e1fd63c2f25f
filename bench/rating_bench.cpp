// The rating of an existing exchanger: one run (a bisection of some thirty design runs of the
// user's own exchanger), a 1 001-point sweep of the water's flow by hand, and the same sweep as
// the study of a rating runs it (runRatingStudy: the points' values, the loop, the points kept).
#include <memory>

#include <benchmark/benchmark.h>

#include "fluids/databank.h"
#include "rating/rate_exchanger.h"
#include "rating_study/rating_study.h"

namespace hx::bench {
namespace {

/// ISO VG 46 oil, 1.5 kg/s from 90 °C, against water from 20 °C in 6 sections of 6 m of
/// catalogue pair 8, with a required outlet: the surface to spare is rated too.
RatingInputs oilCooler() {
    RatingInputs in;
    in.exchanger = {.pair = 8, .L = 6, .N = 6};
    in.G1 = 1.5f;
    in.T1n = 90;
    in.G2 = 3;
    in.T2n = 20;
    in.fluid = std::move(fluids::makeDatabankFluid("iso_vg_46", {}).fluid);
    in.drops = AllowedDrops{1, 1};
    in.requiredT1k = 85;
    return in;
}

void RatingRun(benchmark::State& state) {
    const RatingInputs in = oilCooler();
    for (auto _ : state) {
        const RatingOutcome out = rateExchanger(in);
        benchmark::DoNotOptimize(out.result.T1k);
    }
}

void RatingSweepOf1001Points(benchmark::State& state) {
    RatingInputs in = oilCooler();
    int rated = 0;
    for (auto _ : state) {
        rated = 0;
        for (int k = 0; k <= 1000; ++k) {
            in.G2 = 1.0f + 4.0f * static_cast<float>(k) / 1000.0f;  // 1 to 5 kg/s
            rated += rateExchanger(in).ok() ? 1 : 0;
        }
        benchmark::DoNotOptimize(rated);
    }
    state.counters["rated"] = rated;  // a glance: all 1001
}

void RatingStudyOf1001Points(benchmark::State& state) {
    const RatingInputs in = oilCooler();
    const RatingStudySettings settings{RatingParameter::G2, 1, 5, 1001};  // 1 to 5 kg/s
    std::size_t rated = 0;
    for (auto _ : state) {
        const RatingStudyRun study = runRatingStudy(in, settings, [](int) { return true; });
        rated = 0;
        for (const RatingStudyPoint& p : study.points) {
            rated += p.ok() ? 1 : 0;
        }
        benchmark::DoNotOptimize(rated);
    }
    state.counters["rated"] = static_cast<double>(rated);  // a glance: all 1001
}

BENCHMARK(RatingRun)->Unit(benchmark::kMicrosecond);
BENCHMARK(RatingSweepOf1001Points)->Unit(benchmark::kMillisecond);
BENCHMARK(RatingStudyOf1001Points)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hx::bench
