#pragma once

#include <vector>

#include "study/study_parameter.h"
#include "study/study_point.h"
#include "tables/export_table.h"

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

/// The table of a study along `parameter` of a standard (or the user's own) exchanger, its
/// section count for sections of `sectionLength` [m], as it is shown, copied and saved: one row
/// per point with the parameter's value as the shortest text that reads back to it, without an
/// exponent ("0.0005"), the pair (number and tubes, as the variants table writes them), each
/// result in the report's digits (FormatValue; the count as it is) and the verdict
/// (pointVerdict). The parameter, the pair's number and every result are numbers too, each the
/// single itself (spreadsheetNumber: 0.7208087, not the 0.720 shown); the tubes and the verdict
/// are texts. The sheet is named "Исследование".
ExportTable studyTable(const std::vector<StudyPoint>& points, StudyParameter parameter,
                       bool standard, float sectionLength);

}  // namespace hx
