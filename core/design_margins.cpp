#include "core/design_margins.h"

namespace hx {

std::string_view marginKey(Margin m) {
    switch (m) {
        case Margin::RF1:
            return "RF1";
        case Margin::RF2:
            return "RF2";
        case Margin::LAMBDA_WALL:
            break;
    }
    return "LAMBDA_WALL";
}

namespace {

/// The field of a margin in a design case or in a constant one.
template <typename Case>
auto& fieldOf(Case& dc, Margin m) {
    switch (m) {
        case Margin::RF1:
            return dc.RF1;
        case Margin::RF2:
            return dc.RF2;
        case Margin::LAMBDA_WALL:
            break;
    }
    return dc.LAMBDA_WALL;
}

}  // namespace

float& marginField(DesignCase& dc, Margin m) {
    return fieldOf(dc, m);
}

float marginValue(const DesignCase& dc, Margin m) {
    return fieldOf(dc, m);
}

float marginDefault(Margin m) {
    return m == Margin::LAMBDA_WALL ? kStainlessWallConductivity : kCleanSurface;
}

MarginRange marginRange(Margin m) {
    if (m == Margin::LAMBDA_WALL) {
        return {kWallConductivityLower, kWallConductivityUpper, false};
    }
    return {kCleanSurface, kFoulingLimit, true};
}

bool isAdmissibleMargin(Margin m, float value) {
    const MarginRange range = marginRange(m);
    const bool aboveLower = range.lowerIncluded ? value >= range.lower : value > range.lower;
    return aboveLower && value < range.upper;
}

bool differsFromDefault(const DesignCase& dc, Margin m) {
    return marginValue(dc, m) != marginDefault(m);
}

bool hasDesignMargins(const DesignCase& dc) {
    for (Margin m : kMargins) {
        if (differsFromDefault(dc, m)) {
            return true;
        }
    }
    return false;
}

}  // namespace hx
