#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "fluids/fluid.h"

namespace hx::fluids::testing {

/// One tabulated point of a second source: the properties at a temperature [°C]; a property the
/// source does not give is 0 and not compared.
struct ReferencePoint {
    double t;
    double cp, mu, lambda, rho;  // [kJ/(kg·K)], [cP], [W/(m·K)], [kg/m³]
};

/// The largest relative deviations accepted from the second source.
struct Tolerances {
    double cp = 0.02, mu = 0.10, lambda = 0.05, rho = 0.01;
};

inline ::testing::AssertionResult within(const char* what, double actual, double expected,
                                         double tolerance) {
    if (expected == 0.0) {
        return ::testing::AssertionSuccess();
    }
    const double deviation = (actual - expected) / expected;
    if (std::fabs(deviation) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << what << " " << actual << " deviates " << deviation * 100 << " % from " << expected;
}

/// Compares the fluid at every point of the table with the source.
template <std::size_t N>
void expectMatches(const Fluid& fluid, const ReferencePoint (&table)[N],
                   const Tolerances& tolerance = {}) {
    for (const ReferencePoint& point : table) {
        const FluidProperties p = fluid.at(point.t);
        SCOPED_TRACE("t = " + std::to_string(point.t));
        EXPECT_TRUE(within("cp", p.cp, point.cp, tolerance.cp));
        EXPECT_TRUE(within("mu", p.mu, point.mu, tolerance.mu));
        EXPECT_TRUE(within("lambda", p.lambda, point.lambda, tolerance.lambda));
        EXPECT_TRUE(within("rho", p.rho, point.rho, tolerance.rho));
    }
}

/// A temperature given in kelvin, as the tables of gases and of Incropera's appendix are [°C].
constexpr double celsius(double kelvin) {
    return kelvin - kZeroCelsius;
}

}  // namespace hx::fluids::testing
