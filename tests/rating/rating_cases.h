#pragma once

// Exchangers the rating tests rate: liquid and gas, laminar and turbulent, a catalogue pair and
// the user's tubes, a databank fluid and the values typed.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "fluids/databank.h"
#include "rating/rating_inputs.h"

namespace hx {

inline std::shared_ptr<const fluids::Fluid> databankFluid(
    const std::string& id, const std::vector<std::pair<std::string, double>>& given = {}) {
    fluids::MadeFluid made = fluids::makeDatabankFluid(id, given);
    return std::shared_ptr<const fluids::Fluid>(std::move(made.fluid));
}

/// ISO VG 46 oil, 1.5 kg/s from 90 °C, against 3 kg/s of water from 20 °C in 6 sections of
/// catalogue pair 8 (57x4 in 89x5), 6 m each.
inline RatingInputs oilCooler() {
    RatingInputs in;
    in.exchanger = {.pair = 8, .L = 6, .N = 6};
    in.G1 = 1.5f;
    in.T1n = 90;
    in.G2 = 3;
    in.T2n = 20;
    in.fluid = databankFluid("iso_vg_46");
    return in;
}

/// The values typed for a light liquid at the two inlets (60 and 15 °C), flowing turbulent.
inline RatingInputs ownLiquid() {
    RatingInputs in;
    in.exchanger = {.pair = 0, .D1 = 38, .DELTA1 = 3, .D2 = 57, .DELTA2 = 3.5f, .L = 4, .N = 5};
    in.G1 = 2;
    in.T1n = 60;
    in.G2 = 2.5f;
    in.T2n = 15;
    in.fluid = ownMediumAtInlets({2.3f, 2.2f, 0.9f, 1.6f, 0.15f, 0.16f, 850}, in.T1n, in.T2n,
                                 Medium::Liquid);
    return in;
}

/// Air at 0.6 MPa from 150 °C in a long run of pair 3.
inline RatingInputs air() {
    RatingInputs in;
    in.medium = Medium::Gas;
    in.exchanger = {.pair = 3, .L = 6, .N = 12};
    in.G1 = 0.3f;
    in.T1n = 150;
    in.G2 = 1.0f;
    in.T2n = 25;
    in.fluid = databankFluid("air", {{"P", 0.6}});
    return in;
}

/// Water cooled by water with equal heat-capacity rates: a light liquid whose Cp the user
/// gives as the cooling water's, 4.18 at both inlets, at the water's flow.
inline RatingInputs equalRates() {
    RatingInputs in = ownLiquid();
    in.G1 = 1.2f;
    in.G2 = 1.2f;
    in.fluid = ownMediumAtInlets({4.18f, 4.18f, 0.5f, 1.1f, 0.65f, 0.6f, 990}, in.T1n, in.T2n,
                                 Medium::Liquid);
    return in;
}

/// Viscous oil in laminar flow through the user's tubes, fouled on both sides.
inline RatingInputs laminarFouled() {
    RatingInputs in;
    in.exchanger = {.pair = 0, .D1 = 25, .DELTA1 = 2.5f, .D2 = 48, .DELTA2 = 3, .L = 3, .N = 8};
    in.G1 = 0.4f;
    in.T1n = 80;
    in.G2 = 0.8f;
    in.T2n = 25;
    in.fluid = databankFluid("iso_vg_220");
    in.margins = {0.0004f, 0.0002f, 45};
    return in;
}

}  // namespace hx
