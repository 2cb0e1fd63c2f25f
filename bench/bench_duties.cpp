#include "bench/bench_duties.h"

#include "tests/core/duties.h"

// The benchmarks time the same duties the calculation tests check.
namespace hx::bench {

DesignCase oilDuty() {
    return testing::designCaseOf(testing::kOil);
}

DesignCase airDuty() {
    return testing::designCaseOf(testing::kAir);
}

DesignCase oilInOwnExchanger() {
    return testing::designCaseOf(testing::nonStandard(testing::kOil, 57, 4, 89, 5, 6));
}

}  // namespace hx::bench
