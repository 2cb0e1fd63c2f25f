#pragma once

#include <optional>
#include <string>
#include <vector>

#include "study/study_parameter.h"
#include "study/study_point.h"

namespace hx {

/// The columns of a study's table, left to right.
enum class StudyColumn : int {
    Parameter,  ///< the parameter's value [its row's unit]
    Pair,       ///< the recommended pair's catalogue number (1 for the user's exchanger)
    InnerTube,  ///< D1×DELTA1 [mm]
    OuterTube,  ///< D2×DELTA2 [mm]
    L_REQ,
    F_REQ,
    G2,
    KT,
    DP1,
    DP2,
    DT_MEAN,
    NSEC,
    Verdict,
};
inline constexpr int kStudyColumns = 13;

/// The column of a result.
StudyColumn columnOf(StudyQuantity q);

/// One cell: its text as the window shows it, and, for a value or a count, the number itself
/// (the single as it is, not the digits shown). An empty cell has neither.
struct StudyCell {
    std::string text;
    std::optional<double> number;
};

/// The points of a study as a table: the headings with their units, and one row per point.
struct StudyTable {
    std::vector<std::string> headings;
    std::vector<std::vector<StudyCell>> rows;
};

/// The table of a study along `parameter` of a standard (or the user's own) exchanger, its
/// section count for sections of `sectionLength` [m]: the parameter's value as the shortest
/// text that reads back to it, the pair (number and tubes, as the variants table writes them),
/// each result in the report's digits (FormatValue; the count as it is) and the verdict
/// (pointVerdict).
StudyTable studyTable(const std::vector<StudyPoint>& points, StudyParameter parameter,
                      bool standard, float sectionLength);

}  // namespace hx
