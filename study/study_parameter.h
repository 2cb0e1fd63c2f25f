#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/case_inputs.h"
#include "core/design_case.h"
#include "rules/input_quantities.h"

namespace hx {

// The inputs a trade-off study varies, one at a time: each is an input row of the design case,
// with the row's key, label, unit and range, or one of its design margins.

/// The inputs a study can vary, in the order they are offered.
enum class StudyParameter : int {
    G1,           ///< flow of the cooled medium [kg/s]
    T1n,          ///< inlet temperature of the medium [°C]
    T1k,          ///< outlet temperature of the medium [°C]
    T2n,          ///< inlet temperature of the water [°C]
    T2k,          ///< outlet temperature of the water [°C]
    DELTAP1,      ///< allowed pressure drop of the medium [at]
    DELTAP2,      ///< allowed pressure drop of the water [at]
    RF1,          ///< fouling on the medium's side [m²·K/W]
    RF2,          ///< fouling on the water's side [m²·K/W]
    LAMBDA_WALL,  ///< conductivity of the inner tube's wall [W/(m·K)]
    L,            ///< section length of the user's own exchanger [m]
};
inline constexpr std::array<StudyParameter, 11> kStudyParameters{
    StudyParameter::G1,  StudyParameter::T1n,         StudyParameter::T1k,     StudyParameter::T2n,
    StudyParameter::T2k, StudyParameter::DELTAP1,     StudyParameter::DELTAP2, StudyParameter::RF1,
    StudyParameter::RF2, StudyParameter::LAMBDA_WALL, StudyParameter::L,
};

/// The input quantity a parameter is, which gives its key, texts and range.
Quantity studyParameterQuantity(StudyParameter p);

/// The key of a parameter in a design case object, which names it on the batch tool's command
/// line too: "G1", "T1n", ..., "RF1", "LAMBDA_WALL", "L".
std::string_view studyParameterKey(StudyParameter p);

/// Every parameter's key in the order they are offered, comma-separated: "G1, T1n, ..., L".
std::string studyParameterKeyList();

/// The parameter of a key, exactly as the design case object spells it; none for another text.
std::optional<StudyParameter> studyParameterOfKey(std::string_view key);

/// The label of its input row ("T2к"; a margin's key, "RF1") and its unit with the leading
/// blank (" гр.Цельс.", " м2*К/Вт").
std::string studyParameterLabel(StudyParameter p);
std::string studyParameterUnit(StudyParameter p);

/// What the parameter is, in a few words: "конечная температура воды".
std::string_view studyParameterWhat(StudyParameter p);

/// True when a case can be studied along the parameter: the section length L only for the
/// user's own exchanger (STANDARD 0), every other parameter always.
bool isStudyParameterOf(StudyParameter p, const DesignCase& dc);

/// True for the parameters that move TM1 or TM2, the temperatures the medium's properties are
/// taken at: T1n, T1k, T2n, T2k.
bool movesPropertyTemperatures(StudyParameter p);

/// The parameter's value in a design case.
float studyParameterValue(const DesignCase& dc, StudyParameter p);
/// Sets the parameter in the inputs of a case.
void setStudyParameter(CaseInputs& inputs, StudyParameter p, float value);

/// The values a study may take a parameter to: its input quantity's range. A study runs from
/// one value to another within the bounds, the bounds included: a point on a bound that is not
/// admitted is taken at the nearest value inside (QuantityRange::inside).
using StudyRange = QuantityRange;

/// The range of the parameter's row with the other values of `dc` as they are (the rows before
/// it set the bounds of T1k and T2k); a margin's own range.
StudyRange studyParameterRange(StudyParameter p, const DesignCase& dc);

}  // namespace hx
