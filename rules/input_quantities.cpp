#include "rules/input_quantities.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "core/case_inputs.h"
#include "core/catalogue.h"
#include "core/numeric.h"
#include "rules/quantity_texts.h"

namespace hx {
namespace {

constexpr double kMinAnnulusGap = 6.0;  // D2 - D1 must exceed it [mm]
constexpr float kInfinity = std::numeric_limits<float>::infinity();

/// The fixed bounds of a quantity; the medium's properties have one pair for a liquid and one
/// for a gas.
struct Bounds {
    float lower;
    float upper;
    float gasLower;
    float gasUpper;
};

/// In the order of Quantity. T1k, T2k, D2 and DELTA2 take one bound from the case (see
/// quantityRange); the entry here is the other one. The margins' and the rating's own inputs'
/// bounds are read with their inclusions in quantityRange.
constexpr std::array<Bounds, kQuantityCount> kBounds{{
    {0, 100, 0, 100},            // G1 [kg/s]
    {30, 1000, 30, 1000},        // T1n [°C]
    {0, 100, 0, 100},            // T2n [°C]
    {0, 0, 0, 0},                // T1k [°C]: (T2n, T1n)
    {0, 100, 0, 100},            // T2k [°C]: (T2n, 100)
    {0, 20, 0, 20},              // Cp1 [kJ/(kg·K)]
    {0, 20, 0, 20},              // Cp2 [kJ/(kg·K)]
    {0.02F, 1000000, 0, 0.2F},   // MU1 [cP]
    {0.02F, 1000000, 0, 0.2F},   // MU2 [cP]
    {0.01F, 10, 0.0005F, 0.1F},  // LAMBDA1 [W/(m·K)]
    {0.01F, 10, 0.0005F, 0.1F},  // LAMBDA2 [W/(m·K)]
    {100, 10000, 0.01F, 100},    // RO [kg/m³]
    {0, 10, 0, 10},              // DELTAP1 [at]
    {0, 10, 0, 10},              // DELTAP2 [at]
    {2, 300, 2, 300},            // D1 [mm]
    {1, 20, 1, 20},              // DELTA1 [mm]
    {0, 500, 0, 500},            // D2 [mm]: (D1 + 6, 500)
    {1, 0, 1, 0},                // DELTA2 [mm]: (1, (D2 - D1) / 2)
    {0.1F, 30, 0.1F, 30},        // L [m]
    {kCleanSurface, kFoulingLimit, kCleanSurface, kFoulingLimit},  // RF1 [m²·K/W]: [0, 0.01)
    {kCleanSurface, kFoulingLimit, kCleanSurface, kFoulingLimit},  // RF2 [m²·K/W]: [0, 0.01)
    {kWallConductivityLower, kWallConductivityUpper, kWallConductivityLower,
     kWallConductivityUpper},                // LAMBDA_WALL [W/(m·K)]
    {1, kCatalogueSize, 1, kCatalogueSize},  // PAIR: [1, 17], whole
    {1, kMaxSections, 1, kMaxSections},      // N: [1, 1000], whole
    {0, kMaxWaterFlow, 0, kMaxWaterFlow},    // G2 [kg/s]: (0, 100]
}};

std::size_t indexOf(Quantity q) {
    return static_cast<std::size_t>(q);
}

}  // namespace

bool QuantityRange::admits(double value) const {
    const bool aboveLower = lowerIncluded ? value >= lower : value > lower;
    const bool belowUpper = upperIncluded ? value <= upper : value < upper;
    return aboveLower && belowUpper && (zeroAdmitted || value != 0.0) &&
           (!wholeOnly || value == std::trunc(value));
}

bool QuantityRange::contains(float value) const {
    return value >= lower && value <= upper;
}

float QuantityRange::inside(float value) const {
    if (admits(value) || !contains(value) || (wholeOnly && value != std::trunc(value))) {
        return value;  // a value beyond the bounds, or a broken count, stays for its check to
                       // refuse
    }
    // On a bound, or at 0: the next single towards the middle of the range.
    const float toward = value <= lower ? kInfinity : -kInfinity;
    float x = std::nextafter(value, toward);
    while (!admits(x) && contains(x)) {
        x = std::nextafter(x, toward);
    }
    return x;
}

const QuantityText& quantityText(Quantity q) {
    return quantity_text::kQuantities.at(indexOf(q));
}

std::optional<Quantity> quantityOfKey(std::string_view key) {
    for (std::size_t i = 0; i < kQuantityCount; ++i) {
        if (quantity_text::kQuantities[i].key == key) {
            return static_cast<Quantity>(i);
        }
    }
    return std::nullopt;
}

Quantity quantityOfRow(std::int16_t row) {
    if (row < 1 || row > 19) {
        throw std::out_of_range("input row out of 1..19");
    }
    return static_cast<Quantity>(row - 1);
}

std::int16_t rowOfQuantity(Quantity q) {
    return q <= Quantity::L ? static_cast<std::int16_t>(indexOf(q) + 1) : std::int16_t{0};
}

Quantity quantityOfMargin(Margin m) {
    switch (m) {
        case Margin::RF1:
            return Quantity::RF1;
        case Margin::RF2:
            return Quantity::RF2;
        case Margin::LAMBDA_WALL:
            break;
    }
    return Quantity::LAMBDA_WALL;
}

std::optional<Margin> marginOfQuantity(Quantity q) {
    for (Margin m : kMargins) {
        if (quantityOfMargin(m) == q) {
            return m;
        }
    }
    return std::nullopt;
}

QuantityRange quantityRange(Quantity q, const DesignCase& dc) {
    const Bounds& b = kBounds.at(indexOf(q));
    const bool liquid = mediumOf(dc) == Medium::Liquid;
    QuantityRange r{liquid ? b.lower : b.gasLower, liquid ? b.upper : b.gasUpper};
    switch (q) {
        case Quantity::T1k:  // the medium leaves warmer than the water enters and cooler than it
                             // came
            r.lower = dc.T2n;
            r.upper = dc.T1n;
            break;
        case Quantity::T2k:  // the water leaves warmer than it came
            r.lower = dc.T2n;
            break;
        case Quantity::D2:  // the outer tube wider than the inner one by more than 6 mm
            r.lower = single(static_cast<double>(dc.D1) + kMinAnnulusGap);
            break;
        case Quantity::DELTA2:  // the outer wall fits in the annulus
            r.upper = single((static_cast<double>(dc.D2) - dc.D1) / 2.0);
            break;
        case Quantity::RF1:  // a clean surface is a fouling of 0
        case Quantity::RF2:
            r.lowerIncluded = true;
            r.zeroAdmitted = true;
            break;
        case Quantity::LAMBDA_WALL:
            r.zeroAdmitted = true;  // the open bounds keep 0 out
            break;
        case Quantity::PAIR:
        case Quantity::N:
            r.lowerIncluded = true;
            r.upperIncluded = true;
            r.wholeOnly = true;
            break;
        case Quantity::G2:  // up to the bound itself
            r.upperIncluded = true;
            break;
        default:
            break;
    }
    return r;
}

}  // namespace hx
