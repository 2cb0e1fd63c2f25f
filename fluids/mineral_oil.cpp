#include "fluids/mineral_oil.h"

#include <cmath>

namespace hx::fluids {
namespace {

/// ASTM D341-09: Z from ν [mm²/s], valid down to 0.21 mm²/s.
double waltherZ(double nu) {
    return nu + 0.7 + std::exp(-1.47 - 1.84 * nu - 0.51 * nu * nu);
}

/// ASTM D341-09: ν [mm²/s] back from Z.
double viscosityFromZ(double Z) {
    const double z = Z - 0.7;
    return z - std::exp(-0.7487 - 3.295 * z + 0.6119 * z * z - 0.3193 * z * z * z);
}

double logLog(double Z) {
    return std::log10(std::log10(Z));
}

// ASTM D1250-80, Tables 54B and 54D: α15 = K0/ρ15² + K1/ρ15 [1/K], ρ15 in kg/m³.
struct ExpansionConstants {
    double K0, K1;
};
constexpr ExpansionConstants kFuelOils{186.9696, 0.4862};    // Table 54B, 839–1075 kg/m³
constexpr ExpansionConstants kLubricatingOils{0.0, 0.6278};  // Table 54D

constexpr double kT40 = 40.0 + kZeroCelsius;    // [K]
constexpr double kT100 = 100.0 + kZeroCelsius;  // [K]

/// Water at 60 °F [kg/m³]: the reference of the relative density 60/60 °F Cragoe's equations use.
constexpr double kWaterAt60F = 999.016;

/// 1 Btu/(lb·°F) in kJ/(kg·K).
constexpr double kBtuPerLbF = 4.1868;
/// 1 Btu·in/(h·ft²·°F) in W/(m·K).
constexpr double kBtuInchPerHourFt2F = 0.1442279;

// Where the correlations were fitted: Cragoe's heat capacity 0–400 °F and conductivity
// 32–392 °F; the Walther line is used from a little below the cloud point of common oils to
// 150 °C. Below that, the data sheet's pour point decides (not given here).
constexpr TemperatureRange kOilRange{-10.0, 150.0};

}  // namespace

MineralOil::MineralOil(const OilDataSheet& sheet, PetroleumClass kind)
    : sheet_(sheet), kind_(kind) {
    const double y40 = logLog(waltherZ(sheet.NU40));
    const double y100 = logLog(waltherZ(sheet.NU100));
    B_ = (y40 - y100) / (std::log10(kT100) - std::log10(kT40));
    A_ = y40 + B_ * std::log10(kT40);
    const ExpansionConstants k = kind == PetroleumClass::FuelOil ? kFuelOils : kLubricatingOils;
    alpha15_ = k.K0 / (sheet.RO15 * sheet.RO15) + k.K1 / sheet.RO15;
}

double MineralOil::kinematicViscosity(double t) const {
    const double T = t + kZeroCelsius;
    const double Z = std::pow(10.0, std::pow(10.0, A_ - B_ * std::log10(T)));
    return viscosityFromZ(Z);
}

double MineralOil::density(double t) const {
    const double dt = t - 15.0;
    return sheet_.RO15 * std::exp(-alpha15_ * dt * (1.0 + 0.8 * alpha15_ * dt));
}

FluidProperties MineralOil::at(double t) const {
    FluidProperties p;
    p.rho = density(t);
    // ν [mm²/s]·ρ [kg/m³] = 1e-6 Pa·s = 1e-3 cP.
    p.mu = kinematicViscosity(t) * p.rho / 1000.0;
    // Cragoe's equations in their own units: t in °F, s the relative density 60/60 °F (ρ at
    // 15.56 °C; the 0.05 % between 15 and 15.56 °C is well within their accuracy).
    const double tF = 1.8 * t + 32.0;
    const double s = sheet_.RO15 / kWaterAt60F;
    p.cp = kBtuPerLbF * (0.388 + 0.00045 * tF) / std::sqrt(s);
    p.lambda = kBtuInchPerHourFt2F * (0.813 / s) * (1.0 - 0.0003 * (tF - 32.0));
    return p;
}

PropertyRanges MineralOil::ranges() const {
    return {kOilRange, kOilRange, kOilRange, kOilRange};
}

std::string MineralOil::source() const {
    return std::string(
               "Вязкость: ASTM D341-09, уравнение Вальтера через две точки паспорта; "
               "плотность: ASTM D1250-80 / API MPMS 11.1, таблица ") +
           (kind_ == PetroleumClass::FuelOil ? "54B" : "54D") +
           "; теплоемкость и теплопроводность: C. S. Cragoe, Thermal Properties of Petroleum "
           "Products, NBS Misc. Publ. 97 (1929).";
}

}  // namespace hx::fluids
