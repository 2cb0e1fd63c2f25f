#include "ui/input_form.h"

#include <algorithm>

#include "report/number_text.h"
#include "rules/margin_rules.h"
#include "session/session.h"
#include "ui/form_texts.h"
#include "ui/value_prompt.h"

namespace hx {
namespace {

std::size_t at(std::int16_t row) {
    return static_cast<std::size_t>(row);
}

/// A text without the blanks it begins with: units and prompts are kept with a leading blank
/// for the line they stand in.
std::string withoutLeadingBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    return std::string(first == std::string_view::npos ? std::string_view() : text.substr(first));
}

/// The words of a state that needs no more than its name; the others (Waiting, EnterAgain)
/// add the row they wait for or the reasons.
std::string stateWords(FormRowState state) {
    switch (state) {
        case FormRowState::NotEntered:
            return std::string(form_text::kNotEntered);
        case FormRowState::Accepted:
            return std::string(form_text::kAccepted);
        case FormRowState::OutOfRange:
            return std::string(form_text::kOutOfRange);
        case FormRowState::NotANumber:
            return std::string(form_text::kNotANumber);
        case FormRowState::Unconfirmed:
            return std::string(form_text::kUnconfirmed);
        case FormRowState::Waiting:
            return std::string(form_text::kWaitingFor);
        case FormRowState::EnterAgain:
            return std::string(form_text::kEnterAgain);
    }
    return {};
}

bool isProperty(std::int16_t row) {
    return row > kLastTemperatureRow && row <= kLastPropertyRow;
}

/// Marks the form as the one changing the session for as long as it lives.
class Acting {
  public:
    explicit Acting(bool& flag) : flag_(flag) { flag_ = true; }
    ~Acting() { flag_ = false; }
    Acting(const Acting&) = delete;
    Acting& operator=(const Acting&) = delete;

  private:
    bool& flag_;
};

}  // namespace

InputForm::InputForm(Session& session, std::function<void()> shown)
    : session_(session), shown_(std::move(shown)) {
    noteSession();
    subscription_ = session_.subscribe([this](unsigned changes) { sessionChanged(changes); });
}

std::int16_t InputForm::lastRow() const {
    return session_.lastRowOfMode();
}

std::optional<float> InputForm::typedNumber(std::int16_t row) const {
    return readTypedValue(*typed_[at(row)]);
}

FormRowState InputForm::state(std::int16_t row) const {
    if (!typed_[at(row)]) {
        switch (session_.status(row)) {
            case RowStatus::NotEntered:
                return FormRowState::NotEntered;
            case RowStatus::Entered:
                return FormRowState::Accepted;
            case RowStatus::EnterAgain:
                return FormRowState::EnterAgain;
        }
    }
    const std::optional<float> number = typedNumber(row);
    if (!number) {
        return FormRowState::NotANumber;
    }
    const std::int16_t withValue = session_.lastRow();
    // A range of fixed bounds can refuse a value already; one that reads rows without a value
    // cannot tell yet.
    const bool rangeKnown = lastRowOfRange(row) <= withValue;
    const RowRange range = rowRange(row, session_.designCase());
    if (rangeKnown && !isAcceptedValue(*number, range.lower, range.upper)) {
        return FormRowState::OutOfRange;
    }
    return row > withValue + 1 ? FormRowState::Waiting : FormRowState::Unconfirmed;
}

std::string InputForm::valueText(std::int16_t row) const {
    if (typed_[at(row)]) {
        return *typed_[at(row)];
    }
    if (session_.status(row) == RowStatus::NotEntered) {
        return {};
    }
    return ShortestText(session_.value(row));
}

std::string InputForm::labelText(std::int16_t row) const {
    std::string label = rowLabel(row);
    if (isProperty(row) && session_.hasMeanTemperatures()) {
        const DesignCase& dc = session_.designCase();
        label += form_text::kPropertyAt;
        label += FormatValue(isPropertyAtTM1(row) ? dc.TM1 : dc.TM2);
    }
    return label;
}

std::string InputForm::description(std::int16_t row) const {
    if (isProperty(row) && !session_.hasMeanTemperatures()) {
        return rowLabel(row);
    }
    return withoutLeadingBlanks(rowPrompt(row, session_.designCase()));
}

std::string InputForm::unitText(std::int16_t row) const {
    return withoutLeadingBlanks(rowUnit(row));
}

std::string InputForm::rangeText(std::int16_t row) const {
    return rowRangeText(row, session_.designCase(), session_.lastRow());
}

std::string InputForm::stateText(std::int16_t row) const {
    const FormRowState s = state(row);
    std::string text = stateWords(s);
    if (s == FormRowState::Waiting) {
        return text + rowLabel(static_cast<std::int16_t>(session_.lastRow() + 1));
    }
    if (s == FormRowState::Accepted && session_.filledFromFluid(row)) {
        return text + std::string(form_text::kFromDatabank);
    }
    if (s != FormRowState::EnterAgain) {
        return text;
    }
    const EnterAgainReasons why = session_.reasons(row);
    if (why.outOfRange) {
        text += form_text::kOutsidePresentRange;
    }
    if (why.earlier) {
        if (why.outOfRange) {
            text += form_text::kBetweenReasons;
        }
        if (isProperty(row)) {
            text += isPropertyAtTM1(row) ? form_text::kTM1 : form_text::kTM2;
            text += form_text::kMeanTemperatureMoved;
        } else {
            text += form_text::kListedInFile;
        }
    }
    return text;
}

bool InputForm::readyToCalculate() const {
    for (std::int16_t row = kFirstRow; row <= lastRow(); ++row) {
        if (state(row) != FormRowState::Accepted) {
            return false;
        }
    }
    // A margin's cell showing a refused value: the calculation would use the value before it,
    // which the form does not show.
    return std::all_of(kMargins.begin(), kMargins.end(),
                       [this](Margin m) { return marginState(m) == FormRowState::Accepted; });
}

void InputForm::type(std::int16_t row, const std::string& text) {
    if (isBlankCell(text)) {
        restore(row);
        return;
    }
    typed_[at(row)] = text;
    settle();
    shown_();
}

PasteOutcome InputForm::paste(std::int16_t row, std::string_view text) {
    PasteOutcome outcome;
    std::vector<std::int16_t> rows;
    // The cell each value goes to, an empty one included; counted in plain ints, as a paste may
    // hold any number of cells. Past the last row nothing is typed, only counted.
    int target = row;
    for (const std::string& value : pastedValues(text)) {
        const bool blank = isBlankCell(value);
        if (!blank) {
            ++outcome.values;
        }
        if (target > lastRow()) {
            outcome.beyondLastRow += blank ? 0 : 1;
            continue;
        }
        const auto cell = static_cast<std::int16_t>(target++);
        if (!blank) {
            typed_[at(cell)] = value;
            rows.push_back(cell);
        }
    }
    settle();
    for (std::int16_t r : rows) {
        if (typed_[at(r)]) {
            outcome.refused.emplace_back(r, state(r));
        } else {
            outcome.accepted.push_back(r);
        }
    }
    outcome.waitingFor = static_cast<std::int16_t>(session_.lastRow() + 1);
    shown_();
    return outcome;
}

void InputForm::restore(std::int16_t row) {
    typed_[at(row)].reset();
    shown_();
}

void InputForm::setStandard(std::int16_t standard) {
    {
        const Acting acting(acting_);
        session_.setStandard(standard);
    }
    settle();
    shown_();
}

void InputForm::setMedium(std::int16_t medium) {
    {
        const Acting acting(acting_);
        session_.setMedium(medium);
    }
    settle();
    shown_();
}

FormRowState InputForm::marginState(Margin m) const {
    const std::optional<std::string>& typed = typedMargins_[static_cast<std::size_t>(m)];
    if (!typed) {
        return FormRowState::Accepted;
    }
    return readTypedValue(*typed) ? FormRowState::OutOfRange : FormRowState::NotANumber;
}

std::string InputForm::marginValueText(Margin m) const {
    const std::optional<std::string>& typed = typedMargins_[static_cast<std::size_t>(m)];
    return typed ? *typed : ShortestFixedText(session_.margin(m));
}

std::string InputForm::marginUnitText(Margin m) const {
    return withoutLeadingBlanks(marginUnit(m));
}

std::string InputForm::marginStateText(Margin m) const {
    return stateWords(marginState(m));
}

void InputForm::typeMargin(Margin m, const std::string& text) {
    std::optional<std::string>& typed = typedMargins_[static_cast<std::size_t>(m)];
    typed.reset();
    if (!isBlankCell(text)) {
        const std::optional<float> value = readTypedValue(text);
        if (value && isAdmissibleMargin(m, *value)) {
            const Acting acting(acting_);
            session_.setMargin(m, *value);
        } else {
            typed = text;
        }
    }
    noteSession();
    shown_();
}

void InputForm::restoreMargin(Margin m) {
    typedMargins_[static_cast<std::size_t>(m)].reset();
    shown_();
}

void InputForm::settle() {
    {
        const Acting acting(acting_);
        for (std::int16_t row = kFirstRow; row <= lastRow() && row <= session_.lastRow() + 1;
             ++row) {
            if (!typed_[at(row)]) {
                continue;
            }
            const std::optional<float> number = typedNumber(row);
            const RowRange range = rowRange(row, session_.designCase());
            if (number && isAcceptedValue(*number, range.lower, range.upper)) {
                typed_[at(row)].reset();
                session_.enterRow(row, *number);
            }
        }
    }
    noteSession();
}

InputForm::Seen InputForm::seen(std::int16_t row) const {
    return {static_cast<std::uint8_t>(session_.status(row)), session_.value(row)};
}

void InputForm::noteSession() {
    for (std::int16_t row = kFirstRow; row <= kLastRow; ++row) {
        seen_[at(row)] = seen(row);
    }
    for (Margin m : kMargins) {
        seenMargins_[static_cast<std::size_t>(m)] = session_.margin(m);
    }
}

void InputForm::sessionChanged(unsigned changes) {
    if (acting_) {
        return;
    }
    // Another view changed the session: a row entered or opened there shows what the session
    // holds now, not a text typed here before.
    for (std::int16_t row = kFirstRow; row <= kLastRow; ++row) {
        if ((changes & SessionChange::kCase) != 0 || seen(row) != seen_[at(row)]) {
            typed_[at(row)].reset();
        }
    }
    for (Margin m : kMargins) {
        const auto i = static_cast<std::size_t>(m);
        if ((changes & SessionChange::kCase) != 0 || session_.margin(m) != seenMargins_[i]) {
            typedMargins_[i].reset();
        }
    }
    noteSession();
    shown_();
}

}  // namespace hx
