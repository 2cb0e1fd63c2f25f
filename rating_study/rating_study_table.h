#pragma once

#include <vector>

#include "rating_study/rating_parameter.h"
#include "rating_study/rating_study.h"
#include "tables/export_table.h"

namespace hx {

/// The columns of a rating study's table, left to right; RESERVE only where the rating has a
/// required outlet.
enum class RatingColumn : int { Parameter, T1k, T2k, Q, KT, DP1, DP2, RESERVE, Verdict };

/// The table of a rating study along `parameter`, as it is shown, copied and saved: one row per
/// point with the parameter's value as the shortest text that reads back to it, the outlets, Q,
/// KT and the drops over the installed length in the report's digits (FormatValue), with
/// `withReserve` the surface to spare for the required outlet [%], and the verdict: "рассчитан",
/// the warnings' messages, or the failure's. The results are numbers too, each the single itself
/// (spreadsheetNumber).
ExportTable ratingStudyTable(const std::vector<RatingStudyPoint>& points, RatingParameter parameter,
                             bool withReserve);

}  // namespace hx
