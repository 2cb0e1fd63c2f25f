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

}  // namespace hx::batch
