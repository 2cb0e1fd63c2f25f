#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <string>

namespace hx::testing {

/// True when `actual` rounds to `expected` at four significant figures, the precision the
/// worked examples are printed with.
inline ::testing::AssertionResult FourFigures(double actual, double expected) {
    const double unit = std::pow(10.0, std::floor(std::log10(std::fabs(expected))) - 3);
    if (std::fabs(actual - expected) <= 0.5 * unit * (1 + 1e-9)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << actual << " is not " << expected << " to 4 figures";
}

/// A test name made of the letters and digits of a description ("no bore: wall" -> "noborewall").
inline std::string testNameOf(const char* description) {
    std::string name;
    for (const char* c = description; *c != '\0'; ++c) {
        if (std::isalnum(static_cast<unsigned char>(*c))) {
            name.push_back(*c);
        }
    }
    return name;
}

}  // namespace hx::testing
