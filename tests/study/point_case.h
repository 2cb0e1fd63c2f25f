#pragma once

// The case a study's point is, as a case object of the batch tool: the studied value changed,
// and for a temperature the medium's properties at the point's TM1 and TM2.

#include <string>

#include <nlohmann/json.hpp>

#include "fluids/own_medium.h"
#include "study/study_parameter.h"

namespace hx::testing {

using nlohmann::json;

/// The mean of two temperatures of a stream in single precision [°C], as TM1 and TM2 are.
inline float meanOf(const json& object, const char* inlet, const char* outlet) {
    return static_cast<float>((object[inlet].get<double>() + object[outlet].get<double>()) / 2);
}

/// The case's object with one value changed, as a study runs its point. A temperature of a case
/// with the values typed takes, as a study does, the properties the own medium (the values typed,
/// at the case's TM1 and TM2) gives at the point's TM1 and TM2; a case with FLUID computes its own.
inline json pointCase(json object, StudyParameter p, float value) {
    const json typed = object;
    object[std::string(studyParameterKey(p))] = double{value};
    if (movesPropertyTemperatures(p) && !object.contains("FLUID")) {
        const auto get = [&typed](const char* key) { return typed[key].get<float>(); };
        const fluids::OwnMedium own({get("Cp1"), get("Cp2"), get("MU1"), get("MU2"), get("LAMBDA1"),
                                     get("LAMBDA2"), get("RO")},
                                    meanOf(typed, "T1n", "T1k"), meanOf(typed, "T2n", "T2k"),
                                    typed["MEDIUM"] == 2);
        const fluids::MediumProperties at = fluids::mediumProperties(
            own, meanOf(object, "T1n", "T1k"), meanOf(object, "T2n", "T2k"));
        object.update({{"Cp1", at.Cp1},
                       {"Cp2", at.Cp2},
                       {"MU1", at.MU1},
                       {"MU2", at.MU2},
                       {"LAMBDA1", at.LAMBDA1},
                       {"LAMBDA2", at.LAMBDA2},
                       {"RO", at.RO}});
    }
    return object;
}

}  // namespace hx::testing
