#pragma once

#include <string>
#include <utility>
#include <vector>

namespace hx {

/// A fluid of the databank as a case chooses it: its id ("iso_vg_46", "air") and the values of
/// its parameters given ("NU40", "X", "P"), in the order given; those not given take their
/// defaults. The case's seven property rows are then the fluid's values at TM1 and TM2.
struct FluidChoice {
    std::string id;
    std::vector<std::pair<std::string, double>> parameters;

    bool operator==(const FluidChoice&) const = default;
};

}  // namespace hx
