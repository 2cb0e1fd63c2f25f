#include "cases/row_values.h"

#include <array>
#include <string>

#include "cases/case_file.h"
#include "cases/case_file_texts.h"
#include "core/case_inputs.h"
#include "core/water.h"
#include "report/number_text.h"
#include "rules/input_quantities.h"
#include "rules/input_rows.h"
#include "rules/margin_rules.h"

namespace hx {

std::string_view rowKey(std::int16_t row) {
    return quantityText(quantityOfRow(row)).key;
}

void acceptRowValue(DesignCase& dc, std::int16_t row, float value, std::string_view valueText) {
    const RowRange range = rowRange(row, dc);
    if (!isAcceptedValue(value, range.lower, range.upper)) {
        const std::string_view key = rowKey(row);
        std::string message = std::string(case_text::kFieldOpen) + std::string(key) +
                              std::string(case_text::kFieldClose) + " = " +
                              (valueText.empty() ? ShortestText(value) : std::string(valueText)) +
                              std::string(case_text::kOutOfRange) + ShortestFixedText(range.lower) +
                              std::string(case_text::kAndBelow) + ShortestFixedText(range.upper) +
                              rowUnit(row) + std::string(case_text::kAndNotZero);
        if (!(range.lower < range.upper)) {
            message += case_text::kEmptyRange;
        }
        throw InputError(std::string(key), message, value);
    }
    rowField(dc, row) = value;
}

void acceptMarginValue(DesignCase& dc, Margin m, float value, std::string_view valueText) {
    if (!isAdmissibleMargin(m, value)) {
        const std::string_view key = marginKey(m);
        throw InputError(std::string(key),
                         std::string(case_text::kFieldOpen) + std::string(key) +
                             std::string(case_text::kFieldClose) + " = " +
                             (valueText.empty() ? ShortestText(value) : std::string(valueText)) +
                             std::string(case_text::kMarginOutOfRange) + marginRangeText(m) +
                             std::string(marginUnit(m)),
                         value);
    }
    marginField(dc, m) = value;
}

void recheckInputs(DesignCase& dc) {
    const std::int16_t lastRow = isStandard(dc) ? kLastStandardRow : kLastRow;
    for (std::int16_t row = kFirstRow; row <= lastRow; ++row) {
        // The ranges of a row depend only on rows before it, so checking the case in place
        // finds what reading it afresh finds.
        acceptRowValue(dc, row, rowValue(dc, row));
        if (row == kLastTemperatureRow) {  // the property temperatures follow the last one
            setPropertyTemperatures(dc);
        }
    }
    for (Margin m : kMargins) {
        acceptMarginValue(dc, m, marginValue(dc, m));
    }
}

}  // namespace hx
