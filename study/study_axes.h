#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "study/study_point.h"

namespace hx {

/// One value axis of a study's chart: the chosen results of one unit.
struct StudyAxis {
    std::string_view unit;
    std::vector<StudyQuantity> quantities;  ///< in the order they were chosen
};

/// The value axes of the chosen results: one per unit, in the order in which each unit first
/// appears among them, so that results of different units never share a scale.
std::vector<StudyAxis> studyAxes(const std::vector<StudyQuantity>& chosen);

/// The span of values an axis shows for the points of a study: from the smallest to the largest
/// value of its results, but for the outermost 2 % of them at either end, so that a point or two
/// near a bound of the parameter's range (the water flow as T2k nears T2n) cannot flatten the
/// rest of the curve; the values `keep` (the calculated point's) are always inside. None when no
/// point and nothing to keep has a value.
std::optional<std::pair<double, double>> studyAxisSpan(const std::vector<StudyPoint>& points,
                                                       const StudyAxis& axis,
                                                       const std::vector<float>& keep = {});

/// The same for the values of any study's results on one axis, in any order.
std::optional<std::pair<double, double>> axisSpan(std::vector<double> values,
                                                  const std::vector<float>& keep = {});

/// True when every result on the axis is a size of the exchanger (L_REQ, F_REQ, NSEC): its
/// scale starts at zero, so that sizes proportional to each other draw proportional curves.
bool studyAxisFromZero(const StudyAxis& axis);

/// The title of an axis: its results' names and their unit, "DP1, DP2, ат".
std::string studyAxisTitle(const StudyAxis& axis);

}  // namespace hx
