#include "core/design_margins.h"

namespace hx {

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
