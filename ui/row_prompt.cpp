#include "ui/row_prompt.h"

#include "rules/input_rows.h"
#include "session/session.h"

namespace hx {

PromptResult promptRow(Toolkit& toolkit, Session& session, std::int16_t row) {
    const DesignCase& dc = session.designCase();
    const RowRange range = rowRange(row, dc);
    float value = 0;
    const PromptResult result = PromptValue(toolkit, rowPrompt(row, dc), rowLabel(row),
                                            rowUnit(row), range.lower, range.upper, value);
    if (result == PromptResult::Accepted) {
        session.enterRow(row, value);
    }
    return result;
}

}  // namespace hx
