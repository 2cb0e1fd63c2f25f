/*
 * Computes liquid-water properties as free functions. Density and heat capacity come from
 * derivatives of the IF97 region-1 Gibbs sum, the saturation temperature from the region-4
 * backward equation, and viscosity and conductivity from temperature and density. The transport
 * functions take ρ as an input, so a caller first gets it from densityRegion1 and then passes it
 * on. integerPower and doubleSum are the shared evaluators for the fixed coefficient tables. No
 * function checks its arguments against the validity ranges.
 */
#include "fluids/iapws.h"

#include <array>
#include <cmath>

namespace hx::fluids::iapws {
namespace {

/// x^n for a small integer n, by repeated squaring (the region-1 sum has 34 such powers).
double integerPower(double x, int n) {
    // Negative exponents (J goes down to −41) go through the reciprocal of the positive power.
    // With x = 0 and n < 0 the result is infinite.
    if (n < 0) {
        return 1.0 / integerPower(x, -n);
    }
    double result = 1.0;
    // Binary exponentiation. For n = 5 (binary 101), result picks up x on the first pass and x⁴ on
    // the third, giving x⁵ in three passes.
    while (n > 0) {
        if (n & 1) {
            result *= x;
        }
        x *= x;
        n >>= 1;
    }
    return result;
}

// --- IAPWS-IF97, region 1: the dimensionless Gibbs free energy γ(π, τ) = Σ n·(7.1 − π)^I·(τ −
//     1.222)^J, Table 2 of the release ---
struct Region1Term {
    int I, J;
    double n;
};
constexpr std::array<Region1Term, 34> kRegion1{{
    {0, -2, 0.14632971213167},        {0, -1, -0.84548187169114},
    {0, 0, -0.37563603672040e1},      {0, 1, 0.33855169168385e1},
    {0, 2, -0.95791963387872},        {0, 3, 0.15772038513228},
    {0, 4, -0.16616417199501e-1},     {0, 5, 0.81214629983568e-3},
    {1, -9, 0.28319080123804e-3},     {1, -7, -0.60706301565874e-3},
    {1, -1, -0.18990068218419e-1},    {1, 0, -0.32529748770505e-1},
    {1, 1, -0.21841717175414e-1},     {1, 3, -0.52838357969930e-4},
    {2, -3, -0.47184321073267e-3},    {2, 0, -0.30001780793026e-3},
    {2, 1, 0.47661393906987e-4},      {2, 3, -0.44141845330846e-5},
    {2, 17, -0.72694996297594e-15},   {3, -4, -0.31679644845054e-4},
    {3, 0, -0.28270797985312e-5},     {3, 6, -0.85205128120103e-9},
    {4, -5, -0.22425281908000e-5},    {4, -2, -0.65171222895601e-6},
    {4, 10, -0.14341729937924e-12},   {5, -8, -0.40516996860117e-6},
    {8, -11, -0.12734301741641e-8},   {8, -6, -0.17424871230634e-9},
    {21, -29, -0.68762131295531e-18}, {23, -31, 0.14478307828521e-19},
    {29, -38, 0.26335781662795e-22},  {30, -39, -0.11947622640071e-22},
    {31, -40, 0.18228094581404e-23},  {32, -41, -0.93537087292458e-25},
}};
constexpr double kR = 0.461526;     // specific gas constant of water [kJ/(kg·K)]
constexpr double kPStar1 = 16.53;   // reducing pressure of region 1 [MPa]
constexpr double kTStar1 = 1386.0;  // reducing temperature of region 1 [K]

/// γπ = ∂γ/∂π.
double gammaPi(double pi, double tau) {
    const double a = 7.1 - pi;
    const double b = tau - 1.222;
    double sum = 0.0;
    for (const Region1Term& term : kRegion1) {
        // Terms with I = 0 do not depend on π and drop out of the derivative. The minus sign comes
        // from d(7.1 − π)/dπ = −1. Because I ≥ 1 here, the exponent I − 1 is never negative.
        if (term.I != 0) {
            sum -= term.n * term.I * integerPower(a, term.I - 1) * integerPower(b, term.J);
        }
    }
    return sum;
}

/// γττ = ∂²γ/∂τ².
double gammaTauTau(double pi, double tau) {
    const double a = 7.1 - pi;
    const double b = tau - 1.222;
    double sum = 0.0;
    for (const Region1Term& term : kRegion1) {
        // Terms with J = 0 or 1 vanish in the second derivative. J(J − 1) stays positive for
        // negative J: J = −2 gives the factor 6 and the power b^−4.
        if (term.J != 0 && term.J != 1) {
            sum += term.n * integerPower(a, term.I) * term.J * (term.J - 1) *
                   integerPower(b, term.J - 2);
        }
    }
    return sum;
}

// --- IAPWS-IF97, region 4: the saturation line, Table 34 of the release ---
constexpr std::array<double, 10> kSaturation{
    0.11670521452767e4,  -0.72421316598380e6, -0.17073846940092e2, 0.12020824702470e5,
    -0.32325550322333e7, 0.14915108613530e2,  -0.48232657361591e4, 0.40511340542057e6,
    -0.23855557567849,   0.65017534844798e3};

// --- IAPWS 2008 viscosity ---
constexpr double kTCritical = 647.096;  // [K]
// Reducing density ρ̄ = ρ/322 used by both transport correlations.
constexpr double kRhoCritical = 322.0;  // [kg/m³]
// Coefficients of the μ0 denominator, Σ H_i/T̄^i for i = 0..3.
constexpr std::array<double, 4> kViscosityH0{1.67752, 2.20462, 0.6366564, -0.241605};
/// H_ij, i = 0..5 (powers of 1/T̄ − 1), j = 0..6 (powers of ρ̄ − 1); Table 2 of the release.
constexpr std::array<std::array<double, 7>, 6> kViscosityH1{{
    {5.20094e-1, 2.22531e-1, -2.81378e-1, 1.61913e-1, -3.25372e-2, 0.0, 0.0},
    {8.50895e-2, 9.99115e-1, -9.06851e-1, 2.57399e-1, 0.0, 0.0, 0.0},
    {-1.08374, 1.88797, -7.72479e-1, 0.0, 0.0, 0.0, 0.0},
    {-2.89555e-1, 1.26613, -4.89837e-1, 0.0, 6.98452e-2, 0.0, -4.35673e-3},
    {0.0, 0.0, -2.57040e-1, 0.0, 0.0, 8.72102e-3, 0.0},
    {0.0, 1.20573e-1, 0.0, 0.0, 0.0, 0.0, -5.93264e-4},
}};

// --- IAPWS 2011 thermal conductivity ---
constexpr std::array<double, 5> kConductivityL0{2.443221e-3, 1.323095e-2, 6.770357e-3, -3.454586e-3,
                                                4.096266e-4};
/// L_ij, i = 0..4 (powers of 1/T̄ − 1), j = 0..5 (powers of ρ̄ − 1); Table 2 of the release.
constexpr std::array<std::array<double, 6>, 5> kConductivityL1{{
    {1.60397357, -0.646013523, 0.111443906, 0.102997357, -0.0504123634, 0.00609859258},
    {2.33771842, -2.78843778, 1.53616167, -0.463045512, 0.0832827019, -0.00719201245},
    {2.19650529, -4.54580785, 3.55777244, -1.40944978, 0.275418278, -0.0205938816},
    {-1.21051378, 1.60812989, -0.621178141, 0.0716373224, 0.0, 0.0},
    {-2.7203370, 4.57586331, -3.18369245, 1.1168348, -0.19268305, 0.012913842},
}};

/// Σ_i Σ_j c_ij·x^i·y^j.
template <std::size_t Rows, std::size_t Columns>
double doubleSum(const std::array<std::array<double, Columns>, Rows>& c, double x, double y) {
    double sum = 0.0;
    double xi = 1.0;
    // Row i is multiplied by x^i and its columns are summed with y^j. Zero entries are still
    // evaluated. Rows and Columns are deduced from the array, so the 6×7 and 5×6 tables share this
    // code.
    for (std::size_t i = 0; i < Rows; ++i) {
        double inner = 0.0;
        double yj = 1.0;
        for (std::size_t j = 0; j < Columns; ++j) {
            inner += c[i][j] * yj;
            yj *= y;
        }
        sum += xi * inner;
        xi *= x;
    }
    return sum;
}

}  // namespace

double densityRegion1(double T, double p) {
    // π and τ are the pressure and inverse temperature reduced by region 1's reference values.
    const double pi = p / kPStar1;
    const double tau = kTStar1 / T;
    // v = R·T/p·π·γπ; with R in kJ/(kg·K) and p in MPa, R·T/p is in 1e-3 m³/kg.
    const double v = kR * T / (p * 1000.0) * pi * gammaPi(pi, tau);
    return 1.0 / v;
}

double heatCapacityRegion1(double T, double p) {
    const double pi = p / kPStar1;
    const double tau = kTStar1 / T;
    // kR is in kJ/(kg·K), so the result is too. Pressure enters only through π inside γττ.
    return -kR * tau * tau * gammaTauTau(pi, tau);
}

double saturationTemperature(double p) {
    const auto& n = kSaturation;
    // β = p^¼ with p in MPa. E, F, G and D are the auxiliary quantities of the region-4 backward
    // equation, and the root in the return value is T in K.
    const double beta = std::pow(p, 0.25);
    const double E = beta * beta + n[2] * beta + n[5];
    const double F = n[0] * beta * beta + n[3] * beta + n[6];
    const double G = n[1] * beta * beta + n[4] * beta + n[7];
    const double D = 2.0 * G / (-F - std::sqrt(F * F - 4.0 * E * G));
    return (n[9] + D - std::sqrt((n[9] + D) * (n[9] + D) - 4.0 * (n[8] + n[9] * D))) / 2.0;
}

double viscosity(double T, double rho) {
    const double Tr = T / kTCritical;
    const double rhor = rho / kRhoCritical;
    double denominator = 0.0;
    for (std::size_t i = 0; i < kViscosityH0.size(); ++i) {
        // The i = 0 term is H0 itself, since T̄^0 = 1.
        denominator += kViscosityH0[i] / integerPower(Tr, static_cast<int>(i));
    }
    const double mu0 = 100.0 * std::sqrt(Tr) / denominator;
    // μ1 = exp(ρ̄·Σ H_ij(1/T̄ − 1)^i(ρ̄ − 1)^j). At T̄ = 1 and ρ̄ = 1 only H_00 remains, so μ1 =
    // exp(0.520094).
    const double mu1 = std::exp(rhor * doubleSum(kViscosityH1, 1.0 / Tr - 1.0, rhor - 1.0));
    return mu0 * mu1;  // [µPa·s]
}

double thermalConductivity(double T, double rho) {
    const double Tr = T / kTCritical;
    const double rhor = rho / kRhoCritical;
    double denominator = 0.0;
    for (std::size_t k = 0; k < kConductivityL0.size(); ++k) {
        denominator += kConductivityL0[k] / integerPower(Tr, static_cast<int>(k));
    }
    // λ0 = √T̄ / Σ L_k/T̄^k, with no scale factor, unlike the 100 of μ0.
    const double lambda0 = std::sqrt(Tr) / denominator;
    // λ1 has the same form as μ1 with the 5×6 table.
    const double lambda1 = std::exp(rhor * doubleSum(kConductivityL1, 1.0 / Tr - 1.0, rhor - 1.0));
    return lambda0 * lambda1;  // [mW/(m·K)]
}

}  // namespace hx::fluids::iapws
