#pragma once

#include "core/design_case.h"
#include "study/round_scale.h"
#include "study/study_parameter.h"

namespace hx {

/// The span of `parameter` around its value in `inputs` where the case has a result, within
/// the range its row admits with the other values as they are: the recommended pair (the user's
/// exchanger suitable) where the calculated case has one; where it has none, the span where the
/// calculation runs to its end. Found with the study's own point run (runStudyPoint), stepping
/// out from the calculated value toward each bound of the row and halving the step across the
/// first point without a result; the bound itself where every step has one. Its ends are the
/// outermost values found with a result. `sectionLength` [m] as the study's.
RoundSpan resultSpan(const DesignCase& inputs, StudyParameter parameter, float sectionLength);

/// The span a study of `count` points starts with: `from` and `to` moved inward to round
/// values (roundInward), and a step further in where the row does not admit the value there
/// (a flow of 0, a temperature equal to the one that bounds it).
RoundSpan admittedRoundSpan(const StudyRange& range, float from, float to, int count);

/// The span a study of `parameter` starts with: the result span, on round values, admitted.
RoundSpan defaultStudySpan(const DesignCase& inputs, StudyParameter parameter, float sectionLength,
                           int count);

}  // namespace hx
