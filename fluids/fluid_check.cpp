/*
 * Judges one temperature by checking the phase limits first, freezing before boiling, each
 * refusing outright. It then checks every property's range: within 10 K it warns, and beyond that
 * it refuses, or only marks the value for a fluid that does not refuse. checkFluidTemperatures
 * runs the check at TM1, then TM2, and merges the two results by the order of the verdict enum.
 */
#include "fluids/fluid_check.h"

#include <array>
#include <string_view>

#include "fluids/fluid_texts.h"
#include "fluids/message_fill.h"

namespace hx::fluids {
namespace {

/// How far outside a property's range the run still goes on with a warning [K].
constexpr double kWarningBand = 10.0;

/// How far `t` lies outside `range` [K]; 0 inside.
double distanceOutside(const TemperatureRange& range, double t) {
    // With a range of 0 to 100, t = -5 gives 5 K and t = 112 gives 12 K.
    if (t < range.low) {
        return range.low - t;
    }
    if (t > range.high) {
        return t - range.high;
    }
    return 0.0;
}

struct NamedRange {
    std::string_view name;
    TemperatureRange range;
};

std::string rangeText(std::string_view pattern, std::string_view property, double t,
                      const TemperatureRange& range) {
    return fillText(pattern, {{"property", std::string(property)},
                              {"t", numberForMessage(t)},
                              {"low", numberForMessage(range.low)},
                              {"high", numberForMessage(range.high)}});
}

std::string limitText(std::string_view pattern, double t, double limit) {
    return fillText(pattern, {{"t", numberForMessage(t)}, {"limit", numberForMessage(limit)}});
}

}  // namespace

FluidCheck checkFluidTemperature(const Fluid& fluid, double t) {
    FluidCheck check;
    const PhaseLimits limits = fluid.phaseLimits();
    // Comparisons are strict, so a temperature exactly at a limit passes.
    if (limits.freezing && t < *limits.freezing) {
        check.verdict = FluidVerdict::Refused;
        check.refusal = limitText(text::kFrozen, t, *limits.freezing);
        return check;
    }
    if (limits.boiling && t > *limits.boiling) {
        check.verdict = FluidVerdict::Refused;
        check.refusal = limitText(text::kBoiling, t, *limits.boiling);
        return check;
    }
    const PropertyRanges ranges = fluid.ranges();
    const std::array<NamedRange, 4> named{{{text::kCp, ranges.cp},
                                           {text::kMu, ranges.mu},
                                           {text::kLambda, ranges.lambda},
                                           {text::kRho, ranges.rho}}};
    for (const NamedRange& property : named) {
        const double distance = distanceOutside(property.range, t);
        if (distance == 0.0) {
            continue;
        }
        // Inclusive: with a range ending at 100, t = 110 warns and t = 110.1 goes on to the next
        // branch.
        if (distance <= kWarningBand) {
            // Only InRange is raised, so a FarExtrapolated set by an earlier property is never
            // lowered.
            if (check.verdict == FluidVerdict::InRange) {
                check.verdict = FluidVerdict::Extrapolated;
            }
            check.warnings.push_back(
                rangeText(text::kSlightlyOutside, property.name, t, property.range));
        } else if (fluid.refusesFarOutside()) {
            check.verdict = FluidVerdict::Refused;
            // Warnings of earlier properties are dropped, so a refusal comes alone.
            check.warnings.clear();
            check.refusal = rangeText(text::kFarOutside, property.name, t, property.range);
            return check;
        } else {
            // FarExtrapolated is the highest verdict short of a refusal, so setting it outright
            // never lowers the verdict.
            check.verdict = FluidVerdict::FarExtrapolated;
            check.warnings.push_back(
                rangeText(text::kOwnMediumFarOutside, property.name, t, property.range));
        }
    }
    return check;
}

FluidCheck checkFluidTemperatures(const Fluid& fluid, double tm1, double tm2) {
    FluidCheck merged = checkFluidTemperature(fluid, tm1);
    if (merged.verdict == FluidVerdict::Refused) {
        return merged;
    }
    FluidCheck second = checkFluidTemperature(fluid, tm2);
    if (second.verdict == FluidVerdict::Refused) {
        return second;
    }
    // Relies on the enum's declaration order InRange < Extrapolated < FarExtrapolated < Refused;
    // reordering the enum changes which verdict wins.
    if (static_cast<int>(second.verdict) > static_cast<int>(merged.verdict)) {
        merged.verdict = second.verdict;
    }
    for (std::string& warning : second.warnings) {
        merged.warnings.push_back(std::move(warning));
    }
    // Added once, after the warnings of both temperatures, and only when neither temperature was
    // refused.
    std::string state = fluid.stateWarning();
    if (!state.empty()) {
        merged.warnings.push_back(std::move(state));
    }
    return merged;
}

}  // namespace hx::fluids
