#include "fluids/pure_substances.h"

namespace hx::fluids::substance {

// Columns of each DIPPR fit: C1, C2, C3, C4, C5, Tmin [K], Tmax [K]. Density: Perry's Table
// 2-32 (eq. 105, C1 in kmol/m³); heat capacity: Table 2-153 (eq. 100 in J/(kmol·K), or eq. 114
// for n-heptane with Tc = 540.2 K from Table 2-141); viscosity: Table 2-313 (eq. 101, Pa·s);
// conductivity: Table 2-315 (eq. 100, W/(m·K)). Molar masses [kg/kmol]; melting and normal
// boiling points [°C] from the CRC Handbook of Chemistry and Physics.

const DipprLiquidData kEthyleneGlycol{
    62.068,
    {1.315, 0.25125, 720.0, 0.21868, 0.0, 260.15, 720.0},
    {35540.0, 436.78, -0.18486, 0.0, 0.0, 260.15, 493.15},
    0.0,
    {-20.515, 2468.5, 1.2435, 2.4998e12, -5.0, 260.15, 576.0},
    {0.088067, 0.00094712, -1.3114e-6, 0.0, 0.0, 260.15, 470.45},
    -12.9,
    197.3,
};

// 1,2-propanediol. It does not crystallise on cooling but turns glassy: the melting point is
// the bottom of Perry's tables.
const DipprLiquidData kPropyleneGlycol{
    76.094,
    {1.0923, 0.26106, 626.0, 0.20459, 0.0, 213.15, 626.0},
    {58080.0, 445.2, 0.0, 0.0, 0.0, 213.15, 460.75},
    0.0,
    {-804.54, 30487.0, 130.79, -0.15449, 1.0, 213.15, 500.8},
    {0.2152, -4.97e-5, 0.0, 0.0, 0.0, 213.15, 460.75},
    -60.0,
    187.6,
};

const DipprLiquidData kMethanol{
    32.042,
    {2.3267, 0.27073, 512.5, 0.24713, 0.0, 175.47, 512.5},
    {105800.0, -362.23, 0.9379, 0.0, 0.0, 175.47, 400.0},
    0.0,
    {-25.317, 1789.2, 2.069, 0.0, 0.0, 175.47, 337.85},
    {0.2837, -0.000281, 0.0, 0.0, 0.0, 175.47, 337.85},
    -97.6,
    64.7,
};

const DipprLiquidData kEthanol{
    46.068,
    {1.6288, 0.27469, 514.0, 0.23178, 0.0, 159.05, 514.0},
    {102640.0, -139.63, -0.030341, 0.0020386, 0.0, 159.05, 390.0},
    0.0,
    {7.875, 781.98, -3.0418, 0.0, 0.0, 200.0, 440.0},
    {0.2468, -0.000264, 0.0, 0.0, 0.0, 159.05, 353.15},
    -114.1,
    78.29,
};

const DipprLiquidData kAcetone{
    58.079,
    {1.2332, 0.25886, 508.2, 0.2913, 0.0, 178.45, 508.2},
    {135600.0, -177.0, 0.2837, 0.000689, 0.0, 178.45, 329.44},
    0.0,
    {-14.918, 1023.4, 0.5961, 0.0, 0.0, 190.0, 329.44},
    {0.2878, -0.000427, 0.0, 0.0, 0.0, 178.45, 343.15},
    -94.7,
    56.05,
};

const DipprLiquidData kToluene{
    92.138,
    {0.8792, 0.27136, 591.75, 0.29241, 0.0, 178.18, 591.75},
    {140140.0, -152.3, 0.695, 0.0, 0.0, 178.18, 500.0},
    0.0,
    {-226.08, 6805.7, 37.542, -0.060853, 1.0, 178.18, 383.78},
    {0.20463, -0.00024252, 0.0, 0.0, 0.0, 178.18, 474.85},
    -95.0,
    110.6,
};

const DipprLiquidData kHeptane{
    100.202,
    {0.61259, 0.26211, 540.2, 0.28141, 0.0, 182.57, 540.2},
    {61.26, 314410.0, 1824.6, -2547.9, 0.0, 182.57, 520.0},
    540.2,
    {-9.4622, 877.07, -0.23445, 1.4022e22, -10.0, 180.15, 432.16},
    {0.215, -0.000303, 0.0, 0.0, 0.0, 182.57, 371.58},
    -90.6,
    98.4,
};

// Gases. Heat capacity: Poling, Prausnitz, O'Connell (2001), Appendix A, Cp/R polynomials,
// 50–1000 K. Viscosity and conductivity of the dilute gas: DIPPR eq. 102 with Perry's Tables
// 2-312 and 2-314 (C1, C2, C3, C4, -, Tmin, Tmax); air by the U.S. Standard Atmosphere 1976.
constexpr TemperatureRange kPolingRange{50.0 - kZeroCelsius, 1000.0 - kZeroCelsius};
constexpr const char* kGasSource =
    "Теплоемкость: B. E. Poling, J. M. Prausnitz, J. P. O'Connell, The Properties of Gases and "
    "Liquids, 5th ed. (2001), прил. A; вязкость и теплопроводность: Perry's Chemical Engineers' "
    "Handbook, 8th ed. (2008), уравнение DIPPR 102, таблицы 2-312, 2-314; плотность идеального "
    "газа.";

const GasData kAir{
    28.9644,  // U.S. Standard Atmosphere 1976, sea-level mean molar mass
    airCpOverR(),
    kPolingRange,
    GasTransport::StandardAtmosphere,
    {},
    {},
    // Sutherland's form holds for air from about 100 K to well above 1000 K.
    {100.0 - kZeroCelsius, 1000.0 - kZeroCelsius},
    "Вязкость и теплопроводность: U.S. Standard Atmosphere 1976 (NOAA-S/T 76-1562); "
    "теплоемкость: полиномы B. E. Poling et al., The Properties of Gases and Liquids, 5th ed. "
    "(2001), для N2, O2, Ar, CO2 по составу воздуха; плотность идеального газа.",
};

const GasData kNitrogen{
    28.0134,
    {3.539, -0.261e-3, 0.007e-5, 0.157e-8, -0.099e-11},
    kPolingRange,
    GasTransport::Dippr102,
    {6.5592e-7, 0.6081, 54.714, 0.0, 0.0, 63.15, 1970.0},
    {3.3143e-4, 0.7722, 16.323, 373.72, 0.0, 63.15, 2000.0},
    {},
    kGasSource,
};

const GasData kOxygen{
    31.9988,
    {3.630, -1.794e-3, 0.658e-5, -0.601e-8, 0.179e-11},
    kPolingRange,
    GasTransport::Dippr102,
    {1.101e-6, 0.5634, 96.3, 0.0, 0.0, 54.35, 1500.0},
    {4.4994e-4, 0.7456, 56.699, 0.0, 0.0, 80.0, 2000.0},
    {},
    kGasSource,
};

const GasData kCarbonDioxide{
    44.0095,
    {3.259, 1.356e-3, 1.502e-5, -2.374e-8, 1.056e-11},
    kPolingRange,
    GasTransport::Dippr102,
    {2.148e-6, 0.46, 290.0, 0.0, 0.0, 194.67, 1500.0},
    {3.69, -0.3838, 964.0, 1.86e6, 0.0, 194.67, 1500.0},
    {},
    kGasSource,
};

const GasData kMethane{
    16.0425,
    {4.568, -8.975e-3, 3.631e-5, -3.407e-8, 1.091e-11},
    kPolingRange,
    GasTransport::Dippr102,
    {5.2546e-7, 0.59006, 105.67, 0.0, 0.0, 90.69, 1000.0},
    {8.3983e-6, 1.4268, -49.654, 0.0, 0.0, 111.63, 600.0},
    {},
    kGasSource,
};

const GasData kHydrogen{
    2.01588,
    {2.883, 3.681e-3, -0.772e-5, 0.692e-8, -0.213e-11},
    kPolingRange,
    GasTransport::Dippr102,
    {1.797e-7, 0.685, -0.59, 140.0, 0.0, 13.95, 3000.0},
    {2.653e-3, 0.7452, 12.0, 0.0, 0.0, 22.0, 1600.0},
    {},
    kGasSource,
};

const GasData kArgon{
    39.948,
    {2.5, 0.0, 0.0, 0.0, 0.0},  // a monatomic gas: Cp = 5/2·R at every temperature
    kPolingRange,
    GasTransport::Dippr102,
    {9.2121e-7, 0.60529, 83.24, 0.0, 0.0, 83.78, 3273.1},
    {6.33e-4, 0.6221, 70.0, 0.0, 0.0, 90.0, 3273.1},
    {},
    kGasSource,
};

}  // namespace hx::fluids::substance
