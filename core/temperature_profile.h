#pragma once

#include <optional>
#include <vector>

#include "core/design_case.h"

namespace hx {

/// The temperatures of both streams at one place along the exchanger.
struct ProfilePoint {
    double x = 0;   ///< distance from the end where the medium enters and the water leaves [m]
    double T1 = 0;  ///< cooled medium [°C]
    double T2 = 0;  ///< water [°C]
};

/// The temperatures of the two streams along a counter-current exchanger of length L, from the
/// end temperatures, for constant heat-capacity rates C1 = G1·Cp1 and C2 = G2·CP_W and a
/// constant overall coefficient.
///
/// The heat balance of each stream over the part of the exchanger from its hot end to x,
/// q(x) = C1·(T1n − T1(x)) = C2·(T2k − T2(x)), makes the difference θ = T1 − T2 a straight
/// line in q: θ = dA − q·(1/C1 − 1/C2). Heat passes at the rate K·θ per unit area, so
/// dθ/dx ∝ θ and θ changes exponentially along the length, from dA = T1n − T2k at x = 0 to
/// dB = T1k − T2n at x = L: θ(x) = dA·(dB/dA)^(x/L). Its mean over the length is the
/// logarithmic mean (dA − dB)/ln(dA/dB). The share of the duty passed by x is then
/// (dA − θ(x))/(dA − dB), and each stream's temperature follows from its own heat balance.
/// With equal rates θ stays dA, the share grows in proportion to x and both lines are straight.
///
/// The rates enter through their ratio, which the heat balance that fixed G2 makes equal to
/// (T2k − T2n)/(T1n − T1k). Taken from the end temperatures, the ratio keeps the ends exact and
/// the balanced case straight; taken from the two rounded rates, nearly equal rates would cancel
/// to noise.
class TemperatureProfile {
  public:
    /// The profile of the duty T1n → T1k (medium), T2n → T2k (water) [°C] over L [m]; none when
    /// the streams cross or touch at an end (dA or dB not positive) or L is not positive.
    static std::optional<TemperatureProfile> of(float T1n, float T1k, float T2n, float T2k,
                                                float L);
    /// The profile of the exchanger the design case holds: its end temperatures over L_REQ.
    static std::optional<TemperatureProfile> of(const DesignCase& dc);

    /// The temperatures at x [m], 0 ≤ x ≤ L.
    ProfilePoint at(double x) const;
    /// intervals + 1 points, equally spaced from 0 to L.
    std::vector<ProfilePoint> points(int intervals) const;
    /// Where both streams are at their mean temperatures (T1n + T1k)/2 and (T2n + T2k)/2, the
    /// temperatures the wall temperatures T_ST1, T_ST2 are computed for [m]: the place where
    /// half the duty has passed.
    double meanPlace() const;
    /// Length of the exchanger [m].
    double length() const { return L_; }

  private:
    TemperatureProfile(double T1n, double T1k, double T2n, double T2k, double L);

    /// The share of the duty passed between x = 0 and x = t·L, 0 ≤ t ≤ 1 [-].
    double dutyShare(double t) const;

    double T1n_, T1k_, T2n_, T2k_;  ///< [°C]
    double L_;                      ///< [m]
    double lnRatio_;                ///< ln(dB/dA) [-]; 0 for equal rates
};

/// The first section length of the exchanger the design case holds, LS(k) > 0 in the order
/// k = 0..3 [m]; 0 when it has none.
float firstSectionLength(const DesignCase& dc);

/// How many sections of length `section` [m] one division of a length axis from 0 to L [m]
/// spans, so that the axis has at most `maxDivisions` divisions: 1 where every section boundary
/// fits.
int sectionsPerDivision(double L, double section, int maxDivisions);

}  // namespace hx
