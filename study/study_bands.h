#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "study/study_point.h"

namespace hx {

/// A stretch of neighbouring points of a study with one recommended pair, or with one reason
/// for having none.
struct StudyBand {
    std::size_t first = 0;  ///< index of its first point
    std::size_t last = 0;   ///< index of its last point
    PointOutcome outcome = PointOutcome::Recommended;
    std::string label;  ///< bandLabel of its points
};

/// The bands of a study's points, in their order: each maximal run of neighbours with the same
/// label (the same pair, or the same reason for none). Empty for no points.
std::vector<StudyBand> studyBands(const std::vector<StudyPoint>& points, bool standard);

}  // namespace hx
