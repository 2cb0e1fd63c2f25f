#include "session/enter_again_text.h"

#include "report/number_text.h"
#include "rules/input_rows.h"
#include "session/session.h"
#include "session/session_texts.h"

namespace hx {
namespace {

bool isProperty(std::int16_t row) {
    return row > kLastTemperatureRow && row <= kLastPropertyRow;
}

/// One line of the notice: its lead, the items joined, the request to enter them again.
void addLine(std::string& notice, std::string_view lead, const std::string& items) {
    if (items.empty()) {
        return;
    }
    if (!notice.empty()) {
        notice += session_text::kLineEnd;
    }
    notice += lead;
    notice += items;
    notice += session_text::kEnterThemAgain;
}

void addItem(std::string& items, std::string_view separator, const std::string& item) {
    if (!items.empty()) {
        items += separator;
    }
    items += item;
}

}  // namespace

std::string enterAgainNotice(const Session& session) {
    const DesignCase& dc = session.designCase();
    std::string oldTemperatures;
    std::string outOfRange;
    std::string listed;
    for (std::int16_t row : session.rowsToEnterAgain()) {
        const EnterAgainReasons why = session.reasons(row);
        if (why.outOfRange) {
            const RowRange range = rowRange(row, dc);
            addItem(outOfRange, session_text::kBetweenValues,
                    rowLabel(row) + std::string(session_text::kValueEquals) +
                        NumberText(session.value(row)) + std::string(session_text::kRangeOpen) +
                        rangeLine(range.lower, range.upper) +
                        std::string(session_text::kRangeClose));
        }
        if (why.earlier) {
            addItem(isProperty(row) ? oldTemperatures : listed, session_text::kBetweenRows,
                    rowLabel(row));
        }
    }
    std::string notice;
    if (!oldTemperatures.empty()) {
        const std::string lead =
            std::string(session_text::kNewMeanTemperatures) + FormatValue(dc.TM1) +
            std::string(session_text::kNewMeanWaterTemperature) + FormatValue(dc.TM2) +
            std::string(session_text::kPropertiesAtOldTemperatures);
        addLine(notice, lead, oldTemperatures);
    }
    addLine(notice, session_text::kOutOfRange, outOfRange);
    addLine(notice, session_text::kListedInFile, listed);
    return notice;
}

std::string calculationRefusal(const Session& session) {
    std::string labels;
    for (std::int16_t row : session.rowsToEnterAgain()) {
        addItem(labels, session_text::kBetweenRows, rowLabel(row));
    }
    return std::string(session_text::kCalculationRefused) + labels +
           std::string(session_text::kRefusalEnd) + std::string(session_text::kLineEnd) +
           enterAgainNotice(session);
}

}  // namespace hx
