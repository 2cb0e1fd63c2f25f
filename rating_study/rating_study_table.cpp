#include "rating_study/rating_study_table.h"

#include <string>
#include <string_view>

#include "rating_study/rating_quantity.h"
#include "rating_study/rating_study_texts.h"
#include "report/number_text.h"
#include "report/report_texts.h"
#include "study/study_texts.h"

namespace hx {
namespace {

namespace rs = rating_study_text;
namespace rt = report_text;

/// "T1k, гр.Цельс."; a count without a unit is its name alone.
std::string heading(std::string_view name, std::string_view unit) {
    return unit.empty() ? std::string(name) : std::string(name) + "," + std::string(unit);
}

std::string verdict(const RatingStudyPoint& p) {
    if (!p.ok()) {
        return p.failure.message;
    }
    if (p.warnings.empty()) {
        return std::string(rs::kVerdictRated);
    }
    std::string text;
    for (const Warning& w : p.warnings) {
        text += text.empty() ? "" : " ";
        text += w.message;
    }
    return text;
}

std::vector<ExportCell> rowOf(const RatingStudyPoint& p, bool withReserve) {
    std::vector<ExportCell> row;
    row.push_back(quantityCell(ShortestFixedText(p.value), p.value));
    for (RatingQuantity q : kRatingQuantities) {
        if (p.ok()) {
            const float x = ratingQuantityValue(*p.result, q);
            row.push_back(quantityCell(FormatValue(x), x));
        } else {
            row.emplace_back();
        }
    }
    if (withReserve) {
        if (p.ok() && p.result->required) {
            const float x = p.result->required->reserve;
            row.push_back(quantityCell(FormatValue(x), x));
        } else {
            row.emplace_back();
        }
    }
    row.push_back({verdict(p), std::nullopt});
    return row;
}

}  // namespace

ExportTable ratingStudyTable(const std::vector<RatingStudyPoint>& points, RatingParameter parameter,
                             bool withReserve) {
    ExportTable table;
    table.name = rs::kSheetName;
    table.headings.push_back(
        heading(ratingParameterLabel(parameter), ratingParameterUnit(parameter)));
    for (RatingQuantity q : kRatingQuantities) {
        table.headings.push_back(heading(ratingQuantityName(q), ratingQuantityUnit(q)));
    }
    if (withReserve) {
        table.headings.push_back(heading(rs::kColumnReserve, rt::kUnitPercent));
    }
    table.headings.emplace_back(study_text::kColumnVerdict);
    table.rows.reserve(points.size());
    for (const RatingStudyPoint& p : points) {
        table.rows.push_back(rowOf(p, withReserve));
    }
    return table;
}

}  // namespace hx
