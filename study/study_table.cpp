#include "study/study_table.h"

#include "report/number_text.h"
#include "study/study_labels.h"
#include "study/study_texts.h"

namespace hx {
namespace {

namespace st = study_text;

ExportCell words(std::string text) {
    return {std::move(text), std::nullopt};
}

std::vector<ExportCell> rowOf(const StudyPoint& p, bool standard) {
    std::vector<ExportCell> row(kStudyColumns);
    const auto set = [&row](StudyColumn c, ExportCell cell) {
        row[static_cast<std::size_t>(c)] = std::move(cell);
    };
    set(StudyColumn::Parameter, quantityCell(ShortestFixedText(p.value), p.value));
    if (p.outcome == PointOutcome::Recommended) {
        set(StudyColumn::Pair, quantityCell(std::to_string(p.pair), p.pair));
        set(StudyColumn::InnerTube, words(tubeText(p.D1, p.DELTA1)));
        set(StudyColumn::OuterTube, words(tubeText(p.D2, p.DELTA2)));
    }
    for (StudyQuantity q : kAllStudyQuantities) {
        if (const std::optional<float>& x = p.result(q)) {
            // A count is a whole number; every other result in the report's short digits.
            set(columnOf(q),
                quantityCell(q == StudyQuantity::NSEC ? std::to_string(static_cast<int>(*x))
                                                      : FormatValue(*x),
                             *x));
        }
    }
    set(StudyColumn::Verdict, words(pointVerdict(p, standard)));
    return row;
}

}  // namespace

StudyColumn columnOf(StudyQuantity q) {
    return static_cast<StudyColumn>(static_cast<int>(StudyColumn::L_REQ) + static_cast<int>(q));
}

ExportTable studyTable(const std::vector<StudyPoint>& points, StudyParameter parameter,
                       bool standard, float sectionLength) {
    ExportTable table;
    table.name = st::kSheetName;
    table.headings.push_back(studyParameterLabel(parameter) + "," + studyParameterUnit(parameter));
    table.headings.emplace_back(st::kColumnPair);
    table.headings.emplace_back(st::kColumnInnerTube);
    table.headings.emplace_back(st::kColumnOuterTube);
    for (StudyQuantity q : kAllStudyQuantities) {
        table.headings.push_back(studyQuantityHeading(q, standard, sectionLength));
    }
    table.headings.emplace_back(st::kColumnVerdict);
    table.rows.reserve(points.size());
    for (const StudyPoint& p : points) {
        table.rows.push_back(rowOf(p, standard));
    }
    return table;
}

}  // namespace hx
