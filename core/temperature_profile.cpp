// The temperatures of the cooled medium and the water along a counter-current exchanger.
#include "core/temperature_profile.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace hx {

TemperatureProfile::TemperatureProfile(double T1n, double T1k, double T2n, double T2k, double L)
    : T1n_(T1n), T1k_(T1k), T2n_(T2n), T2k_(T2k), L_(L) {
    // The differences of two single values are exact in double.
    const double dA = T1n_ - T2k_;
    const double dB = T1k_ - T2n_;
    // Exactly 0 when dA = dB, that is when the two rates are equal.
    lnRatio_ = std::log(dB / dA);
}

std::optional<TemperatureProfile> TemperatureProfile::of(float T1n, float T1k, float T2n, float T2k,
                                                         float L) {
    const double dA = double{T1n} - T2k;
    const double dB = double{T1k} - T2n;
    if (!(dA > 0.0 && dB > 0.0 && L > 0.0f && std::isfinite(L))) {
        return std::nullopt;
    }
    return TemperatureProfile(T1n, T1k, T2n, T2k, L);
}

std::optional<TemperatureProfile> TemperatureProfile::of(const DesignCase& dc) {
    return of(dc.T1n, dc.T1k, dc.T2n, dc.T2k, dc.L_REQ);
}

double TemperatureProfile::dutyShare(double t) const {
    // (dA − θ)/(dA − dB) with θ = dA·(dB/dA)^t, written with expm1 so that it stays exact as
    // the two rates approach each other; the limit for equal rates is t.
    if (lnRatio_ == 0.0) {
        return t;
    }
    return std::expm1(t * lnRatio_) / std::expm1(lnRatio_);
}

ProfilePoint TemperatureProfile::at(double x) const {
    const double share = dutyShare(x / L_);
    // Each stream's heat balance from the hot end: the medium has given, the water will still
    // take, that share of its whole change.
    return {.x = x, .T1 = T1n_ - share * (T1n_ - T1k_), .T2 = T2k_ - share * (T2k_ - T2n_)};
}

std::vector<ProfilePoint> TemperatureProfile::points(int intervals) const {
    std::vector<ProfilePoint> result;
    result.reserve(static_cast<std::size_t>(intervals) + 1);
    for (int i = 0; i <= intervals; ++i) {
        // t = i/intervals is exactly 1 at the last point, so x is exactly L there.
        result.push_back(at(static_cast<double>(i) / intervals * L_));
    }
    return result;
}

double TemperatureProfile::meanPlace() const {
    if (lnRatio_ == 0.0) {
        return 0.5 * L_;
    }
    // dutyShare(t) = 1/2 solved for t.
    return std::log1p(0.5 * std::expm1(lnRatio_)) / lnRatio_ * L_;
}

float firstSectionLength(const DesignCase& dc) {
    for (float length : dc.LS) {
        if (length > 0.0f) {
            return length;
        }
    }
    return 0.0f;
}

int sectionsPerDivision(double L, double section, int maxDivisions) {
    const double sections = std::ceil(L / section);
    const double perDivision = std::max(1.0, std::ceil(sections / maxDivisions));
    return perDivision < std::numeric_limits<int>::max() ? static_cast<int>(perDivision)
                                                         : std::numeric_limits<int>::max();
}

}  // namespace hx
