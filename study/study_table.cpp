#include "study/study_table.h"

#include <array>
#include <cstdint>

#include "report/number_text.h"
#include "rules/input_rows.h"
#include "study/study_labels.h"
#include "study/study_texts.h"

namespace hx {
namespace {

namespace st = study_text;

// The input rows of the properties a study of a temperature moves: those given at TM1 (rows 6,
// 8, 10, 12) for the medium's temperatures, those at TM2 (rows 7, 9, 11) for the water's.
constexpr std::array<std::int16_t, 4> kRowsAtTM1{6, 8, 10, 12};
constexpr std::array<std::int16_t, 3> kRowsAtTM2{7, 9, 11};

bool movesTM1(StudyParameter parameter) {
    return parameter == StudyParameter::T1n || parameter == StudyParameter::T1k;
}

std::vector<std::int16_t> mediumRows(StudyParameter parameter) {
    if (!movesPropertyTemperatures(parameter)) {
        return {};
    }
    if (movesTM1(parameter)) {
        return {kRowsAtTM1.begin(), kRowsAtTM1.end()};
    }
    return {kRowsAtTM2.begin(), kRowsAtTM2.end()};
}

float propertyOfRow(const MediumProperties& p, std::int16_t row) {
    const std::array<float, 7> byRow{p.Cp1, p.Cp2, p.MU1, p.MU2, p.LAMBDA1, p.LAMBDA2, p.RO};
    return byRow[static_cast<std::size_t>(row - kRowsAtTM1.front())];
}

ExportCell words(std::string text) {
    return {std::move(text), std::nullopt};
}

/// The columns of the medium a study of a temperature adds after the verdict: the moving mean
/// temperature, the properties taken there, and the mark of an own medium extrapolated far.
void appendMedium(const StudyPoint& p, StudyParameter parameter, std::vector<ExportCell>& row) {
    const std::vector<std::int16_t> rows = mediumRows(parameter);
    if (rows.empty()) {
        return;
    }
    if (!p.medium) {
        row.resize(row.size() + rows.size() + 2);
        return;
    }
    const float t = movesTM1(parameter) ? p.medium->at.TM1 : p.medium->at.TM2;
    row.push_back(quantityCell(ShortestFixedText(t), t));
    for (std::int16_t r : rows) {
        const float x = propertyOfRow(p.medium->properties, r);
        row.push_back(quantityCell(FormatValue(x), x));
    }
    row.push_back(words(p.medium->farExtrapolated ? std::string(st::kExtrapolated) : ""));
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
    const std::vector<std::int16_t> rows = mediumRows(parameter);
    if (!rows.empty()) {
        table.headings.push_back(std::string(movesTM1(parameter) ? st::kTM1 : st::kTM2) + "," +
                                 std::string(report_text::kUnitCelsiusFull));
        for (std::int16_t r : rows) {
            table.headings.push_back(rowLabel(r) + "," + rowUnit(r));
        }
        table.headings.emplace_back(st::kColumnMedium);
    }
    for (const StudyPoint& p : points) {
        table.rows.push_back(rowOf(p, standard));
        appendMedium(p, parameter, table.rows.back());
    }
    return table;
}

}  // namespace hx
