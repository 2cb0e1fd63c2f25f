#pragma once

#include <functional>
#include <vector>

namespace hx {

/// Is called now and then during a study with the number of points done; returning false stops
/// the study.
using StudyProgress = std::function<bool(int done)>;

/// Points between two calls of a study's progress: about a millisecond of work for a design
/// study, some tens for a rating's.
inline constexpr int kProgressStep = 64;

/// True unless `progress`, told every kProgressStep points, stops the study after `done`.
inline bool goOn(const StudyProgress& progress, int done) {
    return !progress || done % kProgressStep != 0 || progress(done);
}

/// The loop of every study, of a design case or of a rating: runs `run` at each of `values` in
/// turn and keeps the point `make` makes of each outcome in `points`, handing both to `heard`,
/// if given, with the point's number counted from 1. Returns true when every value ran, false
/// when `heard` stopped it.
template <class Outcome, class Point>
bool runEachPoint(const std::vector<float>& values, const std::function<Outcome(float)>& run,
                  const std::function<Point(float, const Outcome&)>& make,
                  const std::function<bool(int, const Outcome&, const Point&)>& heard,
                  std::vector<Point>& points) {
    points.reserve(points.size() + values.size());
    for (float value : values) {
        const Outcome outcome = run(value);
        points.push_back(make(value, outcome));
        const auto number = static_cast<int>(points.size());
        if (heard && !heard(number, outcome, points.back())) {
            return false;
        }
    }
    return true;
}

}  // namespace hx
