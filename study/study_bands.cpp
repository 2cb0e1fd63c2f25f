#include "study/study_bands.h"

#include "study/study_labels.h"

namespace hx {

std::vector<StudyBand> studyBands(const std::vector<StudyPoint>& points, bool standard) {
    std::vector<StudyBand> bands;
    for (std::size_t i = 0; i < points.size(); ++i) {
        std::string label = bandLabel(points[i], standard);
        if (!bands.empty() && bands.back().label == label) {
            bands.back().last = i;
            continue;
        }
        bands.push_back({i, i, points[i].outcome, std::move(label)});
    }
    return bands;
}

}  // namespace hx
