#include "study/study_axes.h"

#include <algorithm>
#include <utility>

#include "study/study_labels.h"
#include "study/study_texts.h"

namespace hx {

std::vector<StudyAxis> studyAxes(const std::vector<StudyQuantity>& chosen) {
    std::vector<StudyAxis> axes;
    for (StudyQuantity q : chosen) {
        const std::string_view unit = studyQuantityUnit(q);
        auto axis = axes.begin();
        while (axis != axes.end() && axis->unit != unit) {
            ++axis;
        }
        if (axis == axes.end()) {
            axes.push_back({unit, {q}});
        } else {
            axis->quantities.push_back(q);
        }
    }
    return axes;
}

std::optional<std::pair<double, double>> studyAxisSpan(const std::vector<StudyPoint>& points,
                                                       const StudyAxis& axis,
                                                       const std::vector<float>& keep) {
    std::vector<double> values;
    for (StudyQuantity q : axis.quantities) {
        for (const StudyPoint& p : points) {
            if (const std::optional<float>& x = p.result(q)) {
                values.push_back(*x);
            }
        }
    }
    return axisSpan(std::move(values), keep);
}

std::optional<std::pair<double, double>> axisSpan(std::vector<double> values,
                                                  const std::vector<float>& keep) {
    std::optional<std::pair<double, double>> span;
    if (!values.empty()) {
        std::sort(values.begin(), values.end());
        const std::size_t outer = values.size() * 2 / 100;  // 2 % at either end
        span = std::pair(values[outer], values[values.size() - 1 - outer]);
    }
    for (float x : keep) {
        if (!span) {
            span = std::pair(double{x}, double{x});
        }
        span->first = std::min(span->first, double{x});
        span->second = std::max(span->second, double{x});
    }
    return span;
}

bool studyAxisFromZero(const StudyAxis& axis) {
    return std::all_of(axis.quantities.begin(), axis.quantities.end(), [](StudyQuantity q) {
        return q == StudyQuantity::L_REQ || q == StudyQuantity::F_REQ || q == StudyQuantity::NSEC;
    });
}

std::string studyAxisTitle(const StudyAxis& axis) {
    std::string title;
    for (StudyQuantity q : axis.quantities) {
        title += studyQuantityName(q);
        title += study_text::kHeadingUnit;
    }
    title += axis.unit;
    return title;
}

}  // namespace hx
