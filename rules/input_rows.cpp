#include "rules/input_rows.h"

#include <stdexcept>

#include "core/case_inputs.h"
#include "core/numeric.h"
#include "report/number_text.h"
#include "rules/input_quantities.h"
#include "rules/quantity_texts.h"
#include "rules/row_texts.h"

namespace hx {
namespace {

// Row numbers named where a rule singles them out.
constexpr std::int16_t kRowT1n = 2;              // inlet temperature of the cooled medium
constexpr std::int16_t kRowT2n = 3;              // inlet temperature of the water
constexpr std::int16_t kRowT1k = 4;              // outlet temperature of the cooled medium
constexpr std::int16_t kRowT2k = 5;              // outlet temperature of the water
constexpr std::int16_t kRowCp1 = 6;              // first property row
constexpr std::int16_t kRowRO = 12;              // last property row
constexpr std::int16_t kRowDeltaP1 = 13;         // allowed drop of the cooled medium
constexpr std::int16_t kRowDeltaP2 = 14;         // allowed drop of the water
constexpr std::int16_t kRowD1 = 15;              // first size row
constexpr std::int16_t kRowD2 = 17;              // outer tube diameter
constexpr std::int16_t kRowDelta2 = 18;          // outer tube wall
constexpr double kKgfPerSquareMetrePerAt = 1e4;  // 1 at = 10000 kgf/m²

void checkRow(std::int16_t row) {
    if (row < kFirstRow || row > kLastRow) {
        throw std::out_of_range("input row out of 1..19");
    }
}

const QuantityText& textsOf(std::int16_t row) {
    return quantityText(quantityOfRow(row));
}

/// First row of each list, in the order of InputList.
constexpr std::int16_t kFirstRowOfList[4] = {kFirstRow, kRowCp1, kRowDeltaP1, kRowD1};
constexpr std::int16_t kLastRowOfList[4] = {kRowT2k, kRowRO, kRowDeltaP2, kLastRow};

}  // namespace

std::string rowLabel(std::int16_t row) {
    return std::string(textsOf(row).label);
}

std::string rowUnit(std::int16_t row) {
    return std::string(textsOf(row).unit);
}

bool isPropertyAtTM1(std::int16_t row) {
    return row >= kRowCp1 && row <= kRowRO && (row - kRowCp1) % 2 == 0;
}

std::string rowPrompt(std::int16_t row, const DesignCase& dc) {
    std::string prompt(textsOf(row).prompt);
    if (row < kRowCp1 || row > kRowRO) {
        return prompt;
    }
    prompt += FormatValue(isPropertyAtTM1(row) ? dc.TM1 : dc.TM2);
    if (row == kRowCp1) {
        prompt += quantity_text::kUnitTemperature;
    }
    return prompt;
}

float& rowField(DesignCase& dc, std::int16_t row) {
    checkRow(row);
    float* const fields[20] = {
        nullptr,     &dc.G1,  &dc.T1n,    &dc.T2n,     &dc.T1k,     &dc.T2k,   &dc.Cp1,
        &dc.Cp2,     &dc.MU1, &dc.MU2,    &dc.LAMBDA1, &dc.LAMBDA2, &dc.RO,    &dc.DELTAP1,
        &dc.DELTAP2, &dc.D1,  &dc.DELTA1, &dc.D2,      &dc.DELTA2,  &dc.LS(0),
    };
    return *fields[row];
}

float rowValue(const DesignCase& dc, std::int16_t row) {
    // The same table of fields, read through a copy of the one field.
    return rowField(const_cast<DesignCase&>(dc), row);
}

RowRange rowRange(std::int16_t row, const DesignCase& dc) {
    const QuantityRange r = quantityRange(quantityOfRow(row), dc);
    return {r.lower, r.upper};
}

bool isAcceptedValue(float value, float lower, float upper) {
    return value > lower && value < upper && value != 0.0F;
}

std::string rangeText(float lower, float upper) {
    // NumberText puts a blank before a number that is not negative; a negative bound gets the
    // blank before its sign.
    const auto bound = [](float x) {
        std::string text = NumberText(x);
        if (text.empty() || text.front() != ' ') {
            text.insert(text.begin(), ' ');
        }
        return text;
    };
    return std::string(row_text::kRangeLead) + bound(lower) + std::string(row_text::kRangeAnd) +
           bound(upper);
}

std::string rangeLine(float lower, float upper) {
    return std::string(row_text::kAdmissible) + rangeText(lower, upper);
}

std::vector<std::int16_t> rowsRangeReads(std::int16_t row) {
    checkRow(row);
    switch (row) {
        case kRowT1k:
            return {kRowT1n, kRowT2n};
        case kRowT2k:
            return {kRowT2n};
        case kRowD2:
            return {kRowD1};
        case kRowDelta2:
            return {kRowD1, kRowD2};
        default:
            return {};
    }
}

std::int16_t lastRowOfRange(std::int16_t row) {
    const std::vector<std::int16_t> reads = rowsRangeReads(row);
    return reads.empty() ? std::int16_t{0} : reads.back();
}

std::string rowRangeText(std::int16_t row, const DesignCase& dc, std::int16_t lastRowWithValue) {
    if (lastRowWithValue < lastRowOfRange(row)) {
        return std::string(row_text::kRangeFormulas[static_cast<std::size_t>(row)]);
    }
    const RowRange range = rowRange(row, dc);
    return rangeText(range.lower, range.upper);
}

InputList listOfRow(std::int16_t row) {
    checkRow(row);
    for (int list = 0; list < 4; ++list) {
        if (row <= kLastRowOfList[list]) {
            return static_cast<InputList>(list);
        }
    }
    throw std::out_of_range("input row out of 1..19");  // not reached: row <= kLastRow
}

std::int16_t numberInList(std::int16_t row) {
    const auto list = static_cast<std::size_t>(listOfRow(row));
    return static_cast<std::int16_t>(row - kFirstRowOfList[list] + 1);
}

std::int16_t rowOfListPosition(InputList list, int position) {
    const auto l = static_cast<std::size_t>(list);
    if (l >= 4 || position < 0 || position > kLastRowOfList[l] - kFirstRowOfList[l]) {
        throw std::out_of_range("list position out of its list");
    }
    return static_cast<std::int16_t>(kFirstRowOfList[l] + position);
}

std::string listEntry(std::int16_t row, float value, const DesignCase& dc) {
    const QuantityText& t = textsOf(row);
    std::string entry(row_text::kEntryLead);
    entry += NumberText(numberInList(row));
    entry += row_text::kEntryNumberEnd;
    entry += t.label;
    entry += row_text::kEntryEquals;
    entry += NumberText(value);
    entry += row_text::kEntryBeforeUnit;
    entry += t.unit;
    if (row == kRowDeltaP1 || row == kRowDeltaP2) {
        // The allowed drop as the height of a column of the stream's own fluid [m]:
        // H = DELTAP [at] * 10000 [kgf/m² per at] / rho [kg/m³].
        const float rho = row == kRowDeltaP1 ? dc.RO : dc.RO_W;
        const float head =
            single(divide(static_cast<double>(value) * kKgfPerSquareMetrePerAt, rho));
        entry += row_text::kHeadOpen;
        entry += FormatValue(head);
        entry += row_text::kHeadClose;
    }
    return entry;
}

}  // namespace hx
