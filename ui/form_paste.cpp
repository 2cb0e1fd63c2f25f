#include "ui/input_form.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "rules/input_rows.h"
#include "ui/form_texts.h"

namespace hx {
namespace {

void addLabel(std::string& labels, std::int16_t row) {
    if (!labels.empty()) {
        labels += form_text::kBetweenRows;
    }
    labels += rowLabel(row);
}

/// " Вне диапазона: T1к, T2к." for a non-empty list.
void addSentence(std::string& text, std::string_view lead, const std::string& labels) {
    if (labels.empty()) {
        return;
    }
    text += lead;
    text += labels;
    text += form_text::kSentenceEnd;
}

}  // namespace

bool isBlankCell(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
}

std::vector<std::string> pastedValues(std::string_view text) {
    std::vector<std::string> values(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // A line ends with LF, CR LF or, from older spreadsheets, a lone CR.
        const bool lineEnd =
            c == '\n' || (c == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'));
        if (lineEnd || c == '\t') {
            values.emplace_back();
        } else if (c != '\r') {
            values.back() += c;
        }
    }
    while (!values.empty() && isBlankCell(values.back())) {
        values.pop_back();
    }
    return values;
}

std::string pasteSummary(const PasteOutcome& outcome) {
    std::string outOfRange;
    std::string notANumber;
    std::string waiting;
    for (const auto& [row, state] : outcome.refused) {
        addLabel(state == FormRowState::NotANumber ? notANumber
                 : state == FormRowState::Waiting  ? waiting
                                                   : outOfRange,
                 row);
    }
    std::string text(form_text::kPasted);
    text += std::to_string(outcome.values);
    text += form_text::kAcceptedCount;
    text += std::to_string(outcome.accepted.size());
    text += form_text::kSentenceEnd;
    addSentence(text, form_text::kOutOfRangeRows, outOfRange);
    addSentence(text, form_text::kNotANumberRows, notANumber);
    if (!waiting.empty()) {
        addSentence(text,
                    std::string(form_text::kWaitingRows) + rowLabel(outcome.waitingFor) +
                        std::string(form_text::kWaitingRowsColon),
                    waiting);
    }
    if (outcome.beyondLastRow > 0) {
        addSentence(text, form_text::kBeyondLastRow, std::to_string(outcome.beyondLastRow));
    }
    return text;
}

}  // namespace hx
