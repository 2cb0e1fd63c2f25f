#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/design_margins.h"
#include "rules/input_rows.h"
#include "session/session_observers.h"

namespace hx {

class Session;

/// How one row of the input form stands, as its cells show it.
enum class FormRowState : std::uint8_t {
    NotEntered,   ///< no value in the session and nothing typed
    Accepted,     ///< the session's value, admissible as the other rows stand
    EnterAgain,   ///< the session's value, marked to enter again
    OutOfRange,   ///< typed: a number outside the row's present range; not accepted
    NotANumber,   ///< typed: not one whole number; not accepted
    Waiting,      ///< typed: an earlier row has no value yet, so it cannot be checked yet
    Unconfirmed,  ///< typed: fits since the other rows changed elsewhere; goes in at the next Enter
};

/// What one paste did.
struct PasteOutcome {
    /// The values the text held (blank ones left out).
    int values = 0;
    /// The rows that took their value.
    std::vector<std::int16_t> accepted;
    /// The rows that did not, with what they show now (OutOfRange, NotANumber or Waiting).
    std::vector<std::pair<std::int16_t, FormRowState>> refused;
    /// The first row without a value, which Waiting rows wait for.
    std::int16_t waitingFor = 0;
    /// Values beyond the last row of the mode.
    int beyondLastRow = 0;
};

/// True for a cell's text of nothing but blanks (or nothing): an empty cell, which leaves its
/// row as it is.
bool isBlankCell(std::string_view text);

/// The values of a text pasted from a spreadsheet, in order: a column (lines) or a row (tabs)
/// or both, line ends of any system (LF, CR LF, a lone CR). Empty trailing values (the line end a
/// spreadsheet adds) are dropped; a blank one inside stays, as "" (an empty cell: its row is left
/// as it is).
std::vector<std::string> pastedValues(std::string_view text);

/// The line after a paste: "Вставлено значений: 14, принято: 12. Вне диапазона: T1к. Ждут
/// ввода T1к: T2к."
std::string pasteSummary(const PasteOutcome& outcome);

/// The whole duty on one form, free of Qt: every row of the present mode with its value, its
/// range as the other rows stand and its state, and what the user typed there.
///
/// A view of the session like the input window: an accepted value goes into the session at
/// once (Session::enterRow), so the state file, the input window's lists and the out-of-date
/// mark follow as for any value. What is typed and not accepted stays with the form, in its
/// cell: a number outside its range, a text that is not a number, a value for a row whose
/// earlier rows have no value yet (the session takes rows in input order). Each such text goes
/// in as soon as it can: whenever the form acts, every typed text is tried again in row order.
/// A typed text whose row changes elsewhere (the input window, a file) is dropped: the row then
/// shows what the session holds.
class InputForm {
  public:
    /// `shown` is called after every change of the session or of what is typed, once the form
    /// has settled; the window redraws there.
    InputForm(Session& session, std::function<void()> shown);

    InputForm(const InputForm&) = delete;
    InputForm& operator=(const InputForm&) = delete;

    /// The last row of the present mode; the form shows rows 1 to it.
    std::int16_t lastRow() const;
    FormRowState state(std::int16_t row) const;
    /// What the value cell shows: the text typed there, else the session's value as the
    /// shortest text that reads back to it, else nothing.
    std::string valueText(std::int16_t row) const;
    /// The row's label; a property adds its mean temperature once it is known: "Cp1 при 65".
    std::string labelText(std::int16_t row) const;
    /// What the row is, as its prompt asks for it: "Массовый расход охлаждаемой смеси"; a
    /// property with its mean temperature once that is known, else only its label.
    std::string description(std::int16_t row) const;
    /// The row's unit, without the blank before it: "кг/с".
    std::string unitText(std::int16_t row) const;
    /// The range as the other rows stand: "больше 20 и меньше 90" (rowRangeText).
    std::string rangeText(std::int16_t row) const;
    /// The state in words, with the reason: "ввести снова: TM1 изменилась".
    std::string stateText(std::int16_t row) const;
    /// True when every row of the mode shows an accepted value, and no margin's cell a refused
    /// one: the case can be calculated as the form shows it.
    bool readyToCalculate() const;

    /// A text typed into a row's cell and confirmed (Enter, Tab, leaving the cell). It is read
    /// as the value prompt reads an answer; a number inside the row's present range goes into
    /// the session. Then every typed text is tried again in row order. A blank text restores
    /// the row.
    void type(std::int16_t row, const std::string& text);
    /// A text pasted into a row's cell: its values (pastedValues) typed into consecutive rows
    /// from that one, each checked as if typed.
    PasteOutcome paste(std::int16_t row, std::string_view text);
    /// Esc: what was typed in the row goes; the cell shows the session's value again.
    void restore(std::int16_t row);
    /// The exchanger (STANDARD) and the medium (MEDIUM) chosen on the form: the session
    /// takes them, then every typed text is tried again against the ranges they give.
    void setStandard(std::int16_t standard);
    void setMedium(std::int16_t medium);

    // The design margins, typed like the rows below them. Each always has a value (its default
    // until one is given) and no range that the rows change, so a margin is Accepted, or what
    // is typed is refused (OutOfRange, NotANumber) and stays in its cell.
    FormRowState marginState(Margin m) const;
    /// What the margin's cell shows: the text typed there, else the session's value as the
    /// shortest fixed text that reads back to it ("0.000176", "385").
    std::string marginValueText(Margin m) const;
    /// Its unit, without the blank before it: "м2*К/Вт".
    std::string marginUnitText(Margin m) const;
    std::string marginStateText(Margin m) const;
    /// A text typed into a margin's cell and confirmed: read as the value prompt reads an
    /// answer, it goes into the session when the margin's range admits it. A blank text
    /// restores the margin.
    void typeMargin(Margin m, const std::string& text);
    /// Esc: what was typed goes; the cell shows the session's value again.
    void restoreMargin(Margin m);

  private:
    /// Enters every typed text that can go in, in row order.
    void settle();
    /// A change of the session: typed texts of rows that changed elsewhere go.
    void sessionChanged(unsigned changes);
    /// Notes how each row stands in the session, to tell later which rows changed elsewhere.
    void noteSession();
    std::optional<float> typedNumber(std::int16_t row) const;

    /// How a row stood in the session when the form last looked.
    struct Seen {
        std::uint8_t status = 0;
        float value = 0;
        bool operator==(const Seen&) const = default;
    };
    Seen seen(std::int16_t row) const;

    Session& session_;
    std::function<void()> shown_;
    /// What is typed and not accepted, for rows 1..19 (index 0 unused).
    std::array<std::optional<std::string>, kLastRow + 1> typed_{};
    std::array<Seen, kLastRow + 1> seen_{};
    /// What is typed in a margin's cell and refused, in the order of kMargins.
    std::array<std::optional<std::string>, kMargins.size()> typedMargins_{};
    /// The margins' values when the form last looked, to tell a change made elsewhere.
    std::array<float, kMargins.size()> seenMargins_{};
    /// True while the form itself changes the session.
    bool acting_ = false;
    Subscription subscription_;
};

}  // namespace hx
