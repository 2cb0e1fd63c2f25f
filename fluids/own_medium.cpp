#include "fluids/own_medium.h"

#include <algorithm>
#include <cmath>

#include "fluids/fluid_texts.h"

namespace hx::fluids {

MediumProperties mediumProperties(const Fluid& fluid, float TM1, float TM2) {
    const FluidProperties at1 = fluid.at(TM1);
    const FluidProperties at2 = fluid.at(TM2);
    MediumProperties p;
    p.Cp1 = static_cast<float>(at1.cp);
    p.Cp2 = static_cast<float>(at2.cp);
    p.MU1 = static_cast<float>(at1.mu);
    p.MU2 = static_cast<float>(at2.mu);
    p.LAMBDA1 = static_cast<float>(at1.lambda);
    p.LAMBDA2 = static_cast<float>(at2.lambda);
    p.RO = static_cast<float>(at1.rho);
    return p;
}

OwnMedium::OwnMedium(const MediumProperties& typed, float TM1, float TM2, bool gas)
    : typed_(typed), t1_(TM1), t2_(TM2), gas_(gas) {}

FluidProperties OwnMedium::at(double t) const {
    const double T = t + kZeroCelsius;  // [K]
    const double T1 = t1_ + kZeroCelsius;
    const double T2 = t2_ + kZeroCelsius;
    // At its two points the medium is what was typed there, whatever the rounding of the forms
    // below would give (the density at TM2 is not typed: a gas's follows from the one at TM1).
    // One temperature gives the values at TM1 everywhere.
    if (t == t1_ || t1_ == t2_) {
        return {typed_.Cp1, typed_.MU1, typed_.LAMBDA1, typed_.RO};
    }
    if (t == t2_) {
        return {typed_.Cp2, typed_.MU2, typed_.LAMBDA2, gas_ ? typed_.RO * T1 / T : typed_.RO};
    }
    // The weight of the second point: 0 at TM1, 1 at TM2.
    const double w = (t - t1_) / (t2_ - t1_);

    FluidProperties p;
    p.cp = typed_.Cp1 + (double{typed_.Cp2} - typed_.Cp1) * w;
    p.lambda = typed_.LAMBDA1 + (double{typed_.LAMBDA2} - typed_.LAMBDA1) * w;
    const double lnMu1 = std::log(double{typed_.MU1});
    const double lnMu2 = std::log(double{typed_.MU2});
    if (gas_) {
        // μ = μ1·(T/T1)^n with n from the two points.
        const double n = (lnMu2 - lnMu1) / std::log(T2 / T1);
        p.mu = std::exp(lnMu1 + n * std::log(T / T1));
        // Ideal gas at the pressure of TM1: ρ·T constant.
        p.rho = typed_.RO * T1 / T;
    } else {
        // Andrade: ln μ = A + B/T.
        const double wInverse = (1.0 / T - 1.0 / T1) / (1.0 / T2 - 1.0 / T1);
        p.mu = std::exp(lnMu1 + (lnMu2 - lnMu1) * wInverse);
        p.rho = typed_.RO;
    }
    return p;
}

PropertyRanges OwnMedium::ranges() const {
    const TemperatureRange between{std::min(t1_, t2_), std::max(t1_, t2_)};
    return {between, between, between, between};
}

std::string OwnMedium::source() const {
    return std::string(text::kOwnMediumSource);
}

}  // namespace hx::fluids
