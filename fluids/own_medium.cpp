#include "fluids/own_medium.h"

#include <algorithm>
#include <cmath>

#include "core/numeric.h"
#include "fluids/fluid_texts.h"

namespace hx::fluids {

MediumProperties mediumProperties(const Fluid& fluid, float TM1, float TM2) {
    const FluidProperties at1 = fluid.at(TM1);
    const FluidProperties at2 = fluid.at(TM2);
    MediumProperties p;
    p.Cp1 = single(at1.cp);
    p.Cp2 = single(at2.cp);
    p.MU1 = single(at1.mu);
    p.MU2 = single(at2.mu);
    p.LAMBDA1 = single(at1.lambda);
    p.LAMBDA2 = single(at2.lambda);
    p.RO = single(at1.rho);
    return p;
}

OwnMedium::OwnMedium(const MediumProperties& typed, float TM1, float TM2, bool gas)
    : typed_(typed), t1_(TM1), t2_(TM2), gas_(gas) {}

FluidProperties OwnMedium::at(double t) const {
    // The weight of the second point: 0 at TM1 and 1 at TM2 exactly, so that the values there
    // are the typed ones (a float difference is exact in double). One temperature gives the
    // values at TM1 everywhere.
    const bool onePoint = t1_ == t2_;
    const double w = onePoint ? 0.0 : (t - t1_) / (t2_ - t1_);
    const double T = t + kZeroCelsius;  // [K]
    const double T1 = t1_ + kZeroCelsius;
    const double T2 = t2_ + kZeroCelsius;

    FluidProperties p;
    p.cp = typed_.Cp1 + (double{typed_.Cp2} - typed_.Cp1) * w;
    p.lambda = typed_.LAMBDA1 + (double{typed_.LAMBDA2} - typed_.LAMBDA1) * w;
    const double lnMu1 = std::log(double{typed_.MU1});
    const double lnMu2 = std::log(double{typed_.MU2});
    if (gas_) {
        // μ = μ1·(T/T1)^n with n from the two points.
        const double n = onePoint ? 0.0 : (lnMu2 - lnMu1) / std::log(T2 / T1);
        p.mu = std::exp(lnMu1 + n * std::log(T / T1));
        // Ideal gas at the pressure of TM1: ρ·T constant.
        p.rho = typed_.RO * T1 / T;
    } else {
        // Andrade: ln μ = A + B/T.
        const double wInverse = onePoint ? 0.0 : (1.0 / T - 1.0 / T1) / (1.0 / T2 - 1.0 / T1);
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
