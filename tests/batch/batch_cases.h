#pragma once

#include <nlohmann/json.hpp>

namespace hx::batch {

/// A liquid duty that the input window accepts: 1.5 kg/s from 90 to 40 °C, water 20 to 35 °C,
/// 1 at allowed on each side. In standard mode; catalogue pair 8 is recommended.
inline nlohmann::json liquidDuty() {
    return {{"STANDARD", 1},   {"MEDIUM", 1},      {"USER_NAME", "Петров П.П."},
            {"G1", 1.5},       {"T1n", 90},        {"T2n", 20},
            {"T1k", 40},       {"T2k", 35},        {"Cp1", 2.1},
            {"Cp2", 1.95},     {"MU1", 1.1},       {"MU2", 2.2},
            {"LAMBDA1", 0.13}, {"LAMBDA2", 0.135}, {"RO", 800},
            {"DELTAP1", 1},    {"DELTAP2", 1}};
}

/// The same duty through the user's 38 × 3.5 tube in a 57 × 4 tube, sections of 6 m.
inline nlohmann::json nonStandardDuty() {
    nlohmann::json j = liquidDuty();
    j["STANDARD"] = 0;
    j["D1"] = 38;
    j["DELTA1"] = 3.5;
    j["D2"] = 57;
    j["DELTA2"] = 4;
    j["L"] = 6;
    return j;
}

inline nlohmann::json with(nlohmann::json j, const char* key, const nlohmann::json& value) {
    j[key] = value;
    return j;
}

inline nlohmann::json without(nlohmann::json j, const char* key) {
    j.erase(key);
    return j;
}

/// The user's own exchanger of given tubes [mm] and sections [m] for a standard duty.
inline nlohmann::json ownExchanger(nlohmann::json j, double D1, double DELTA1, double D2,
                                   double DELTA2, double L) {
    j["STANDARD"] = 0;
    j.update({{"D1", D1}, {"DELTA1", DELTA1}, {"D2", D2}, {"DELTA2", DELTA2}, {"L", L}});
    return j;
}

/// Flue gas from 900 to 300 °C, water 20 -> 90 °C: in catalogue pair 17's tubes the wall runs
/// far hotter than the water table reaches; pairs 13, 15 and 16 carry it, and 13 is
/// recommended.
inline nlohmann::json flueGas() {
    nlohmann::json j = liquidDuty();
    j.update({{"MEDIUM", 2},
              {"G1", 0.5},
              {"T1n", 900},
              {"T1k", 300},
              {"T2k", 90},
              {"Cp1", 1.2},
              {"Cp2", 1.1},
              {"MU1", 0.04},
              {"MU2", 0.03},
              {"LAMBDA1", 0.07},
              {"LAMBDA2", 0.05},
              {"RO", 0.5},
              {"DELTAP1", 9},
              {"DELTAP2", 9}});
    return j;
}

/// A poorly conducting gas brought within 1.2 K of the water inlet in 89 x 5 / 159 x 4.5 mm
/// tubes: about 100 km of tube, too long for 3 m sections.
inline nlohmann::json endlessGasCooler() {
    return {{"STANDARD", 0},      {"MEDIUM", 2},
            {"USER_NAME", ""},    {"G1", 0.087},
            {"T1n", 84.1},        {"T2n", 5.2},
            {"T1k", 6.4},         {"T2k", 83.5},
            {"Cp1", 9.66},        {"Cp2", 9.66},
            {"MU1", 0.15},        {"MU2", 0.079},
            {"LAMBDA1", 0.00126}, {"LAMBDA2", 0.00126},
            {"RO", 6.8},          {"DELTAP1", 9.9},
            {"DELTAP2", 9.9},     {"D1", 89},
            {"DELTA1", 5},        {"D2", 159},
            {"DELTA2", 4.5},      {"L", 3}};
}

}  // namespace hx::batch
