// The input form without its window: values typed and pasted into rows, read as the prompt
// reads them, into the session when they fit; what does not fit stays typed with its state; the
// ranges and states as the other rows stand.
#include "ui/input_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "session/session.h"
#include "tests/session/session_cases.h"

namespace hx {
namespace {

using test::kLiquidRows;
using Rows = std::vector<std::int16_t>;

/// The liquid case of the session tests as a user types it into the form: rows 1..14, some with
/// a decimal comma, one (MU1) typed in the Cyrillic layout, where the point key gives "ю".
const std::vector<std::string> kTypedLiquid = {"1,5", "90",  "20",   "40",    "30",  "2,1", "2.0",
                                               "1ю2", "2,5", "0,14", "0.145", "850", "1",   "1"};

/// A session with a form on it that counts how often the form asked to be shown.
struct Fixture {
    Session session;
    int shown = 0;
    InputForm form{session, [this] { ++shown; }};

    void typeRows(const std::vector<std::string>& texts, std::int16_t first = 1) {
        for (std::size_t i = 0; i < texts.size(); ++i) {
            form.type(static_cast<std::int16_t>(first + static_cast<std::int16_t>(i)), texts[i]);
        }
    }
    std::vector<FormRowState> states() const {
        std::vector<FormRowState> s;
        for (std::int16_t row = 1; row <= form.lastRow(); ++row) {
            s.push_back(form.state(row));
        }
        return s;
    }
};

std::vector<FormRowState> all(FormRowState state, std::size_t n = 14) {
    return std::vector<FormRowState>(n, state);
}

// --- Pasted text: a spreadsheet's column or row ---

TEST(PastedValues, ColumnsRowsAndLineEndsOfEverySystem) {
    const struct {
        const char* text;
        std::vector<std::string> values;
    } cases[] = {
        {"1,5\n90\n20\n", {"1,5", "90", "20"}},  // a column, the line end a spreadsheet adds
        {"1,5\r\n90\r\n", {"1,5", "90"}},        // Windows line ends
        {"1.5\r90\r20", {"1.5", "90", "20"}},    // lone CRs, as older spreadsheets end lines
        {"1\r\r\n3\r", {"1", "", "3"}},          // CR, then CR LF: two line ends
        {"1,5\t90\t20", {"1,5", "90", "20"}},    // a row
        {"1\t2\n3\t4\n", {"1", "2", "3", "4"}},  // a block, read row by row
        {"1\n\n3", {"1", "", "3"}},              // an empty cell keeps its place
        {"2,5", {"2,5"}},                        // one value
        {"", {}},                                //
        {"\n\t\n", {}},                          // nothing but separators
        {" 1 000 \n", {" 1 000 "}},              // blanks are the reading's business
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pastedValues(c.text), c.values) << c.text;
    }
}

// --- Typing ---

TEST(InputForm, TypedValuesGoIntoTheSessionReadAsThePromptReadsThem) {
    Fixture f;
    f.typeRows(kTypedLiquid);
    EXPECT_EQ(f.session.lastRow(), 14);
    for (std::int16_t row = 1; row <= 14; ++row) {
        EXPECT_EQ(f.session.value(row), kLiquidRows[static_cast<std::size_t>(row - 1)])
            << "row " << row;
    }
    EXPECT_EQ(f.states(), all(FormRowState::Accepted));
    EXPECT_TRUE(f.form.readyToCalculate());
    // The cell shows the accepted value as the shortest text that reads back to it.
    EXPECT_EQ(f.form.valueText(1), "1.5");
    EXPECT_EQ(f.form.valueText(8), "1.2");
    EXPECT_EQ(f.form.stateText(8), "принято");
    EXPECT_GE(f.shown, 14);
}

TEST(InputForm, AValueOutsideItsRangeStaysTypedAndIsNotInTheSession) {
    Fixture f;
    f.typeRows({"1.5", "90", "20"});
    EXPECT_EQ(f.form.rangeText(4), "больше 20 и меньше 90");
    f.form.type(4, "95");
    EXPECT_EQ(f.form.state(4), FormRowState::OutOfRange);
    EXPECT_EQ(f.form.stateText(4), "вне диапазона, не принято");
    EXPECT_EQ(f.form.valueText(4), "95");
    EXPECT_EQ(f.session.status(4), RowStatus::NotEntered);
    EXPECT_EQ(f.session.lastRow(), 3);

    // Over an accepted value the session keeps it; Esc shows it again.
    f.form.type(4, "40");
    f.form.type(4, "20");  // the bound itself: strictly inside only
    EXPECT_EQ(f.form.state(4), FormRowState::OutOfRange);
    EXPECT_EQ(f.session.value(4), 40.0F);
    f.form.restore(4);
    EXPECT_EQ(f.form.state(4), FormRowState::Accepted);
    EXPECT_EQ(f.form.valueText(4), "40");
}

TEST(InputForm, TextsThatAreNotOneNumberAreRefusedAndBlankRestores) {
    Fixture f;
    f.form.type(1, "1.5");
    for (const char* text : {"12abc", "2е-5", "1.5,3", "-"}) {
        f.form.type(1, text);
        EXPECT_EQ(f.form.state(1), FormRowState::NotANumber) << text;
        EXPECT_EQ(f.form.stateText(1), "не число, не принято");
        EXPECT_EQ(f.session.value(1), 1.5F);
    }
    f.form.type(1, "  ");
    EXPECT_EQ(f.form.state(1), FormRowState::Accepted);
    EXPECT_EQ(f.form.valueText(1), "1.5");
}

// A row whose earlier rows have no value waits; it goes in as soon as they have one.
TEST(InputForm, ValuesTypedAheadWaitForTheRowsBeforeThem) {
    Fixture f;
    f.form.type(3, "20");
    f.form.type(2, "90");
    EXPECT_EQ(f.form.state(2), FormRowState::Waiting);
    EXPECT_EQ(f.form.stateText(3), "ждет ввода G1");
    // T1k's range reads T1n and T2n, which have no value yet: it cannot be refused yet.
    f.form.type(4, "95");
    EXPECT_EQ(f.form.state(4), FormRowState::Waiting);
    EXPECT_EQ(f.form.rangeText(4), "больше T2н и меньше T1н");
    // A fixed range refuses at once.
    f.form.type(13, "11");
    EXPECT_EQ(f.form.state(13), FormRowState::OutOfRange);

    f.form.type(1, "1.5");
    EXPECT_EQ(f.session.lastRow(), 3);
    EXPECT_EQ(f.form.state(4), FormRowState::OutOfRange);
    EXPECT_EQ(f.form.rangeText(4), "больше 20 и меньше 90");
}

// --- Pasting ---

TEST(InputForm, AColumnOfFourteenValuesWithDecimalCommasFillsTheCase) {
    Fixture f;
    const std::string column = "1,5\n90\n20\n40\n30\n2,1\n2,0\n1,2\n2,5\n0,14\n0,145\n850\n1\n1\n";
    const PasteOutcome outcome = f.form.paste(1, column);
    EXPECT_EQ(outcome.values, 14);
    EXPECT_EQ(outcome.accepted.size(), 14U);
    EXPECT_TRUE(outcome.refused.empty());
    EXPECT_EQ(pasteSummary(outcome), "Вставлено значений: 14, принято: 14.");
    for (std::int16_t row = 1; row <= 14; ++row) {
        EXPECT_EQ(f.session.value(row), kLiquidRows[static_cast<std::size_t>(row - 1)])
            << "row " << row;
    }
    EXPECT_TRUE(f.form.readyToCalculate());
}

// Each pasted value is checked as if typed: one outside its range stops the rows after it,
// which wait for it and go in once it is corrected.
TEST(InputForm, APastedValueOutsideItsRangeHoldsBackTheRowsAfterIt) {
    Fixture f;
    const PasteOutcome outcome = f.form.paste(1, "1,5\t90\t20\t95\t30\t2,1\tабв\t1\n");
    EXPECT_EQ(outcome.values, 8);
    EXPECT_EQ(outcome.accepted, (Rows{1, 2, 3}));
    EXPECT_EQ(pasteSummary(outcome),
              "Вставлено значений: 8, принято: 3. Вне диапазона: T1к. Не числа: Cp2. Ждут ввода "
              "T1к: T2к, Cp1, MU1.");
    EXPECT_EQ(f.session.lastRow(), 3);

    f.form.type(4, "40");
    EXPECT_EQ(f.session.lastRow(), 6);  // T2k and Cp1 followed; Cp2 is not a number
    EXPECT_EQ(f.form.state(7), FormRowState::NotANumber);
    EXPECT_EQ(f.form.state(8), FormRowState::Waiting);
    f.form.type(7, "2");
    EXPECT_EQ(f.session.lastRow(), 8);
    EXPECT_EQ(f.session.value(8), 1.0F);
}

TEST(InputForm, PastedValuesBeyondTheLastRowAndEmptyCells) {
    Fixture f;
    f.form.paste(1, "1,5\n90\n20\n40\n30\n2,1\n2,0\n1,2\n2,5\n0,14\n0,145\n850\n");
    // From DELTAP1 on: two rows left in a standard case; an empty cell leaves DELTAP2 alone.
    PasteOutcome outcome = f.form.paste(13, "1\n\n2\n3");
    EXPECT_EQ(outcome.values, 3);
    EXPECT_EQ(outcome.accepted, (Rows{13}));
    EXPECT_EQ(outcome.beyondLastRow, 2);
    EXPECT_EQ(pasteSummary(outcome),
              "Вставлено значений: 3, принято: 1. После последней строки не вошли: 2.");
    EXPECT_EQ(f.form.state(14), FormRowState::NotEntered);
    // The user's own exchanger has five rows more.
    f.form.setStandard(0);
    EXPECT_EQ(f.form.lastRow(), 19);
    outcome = f.form.paste(14, "1\n48\n4\n76\n4\n6");
    EXPECT_EQ(outcome.accepted, (Rows{14, 15, 16, 17, 18, 19}));
    EXPECT_TRUE(f.form.readyToCalculate());
}

// A paste far longer than the form: it stops at the last row, and its counts are not cut to
// 16 bits ("Вставлено значений: 25536" for 40 000); however many empty cells come first, no
// value lands outside the rows.
TEST(InputForm, APasteFarLongerThanTheFormStopsAtTheLastRow) {
    Fixture f;
    std::string column;
    for (const std::string& value : kTypedLiquid) {
        column += value + "\n";
    }
    for (int i = 14; i < 40000; ++i) {
        column += "1\n";
    }
    PasteOutcome outcome = f.form.paste(1, column);
    EXPECT_EQ(outcome.values, 40000);
    EXPECT_EQ(outcome.accepted.size(), 14U);
    EXPECT_EQ(outcome.beyondLastRow, 40000 - 14);
    EXPECT_EQ(pasteSummary(outcome),
              "Вставлено значений: 40000, принято: 14. После последней строки не вошли: 39986.");

    Fixture g;
    outcome = g.form.paste(1, std::string(32767, '\t') + "90");
    EXPECT_EQ(outcome.values, 1);
    EXPECT_TRUE(outcome.accepted.empty());
    EXPECT_TRUE(outcome.refused.empty());
    EXPECT_EQ(outcome.beyondLastRow, 1);
    EXPECT_EQ(g.states(), all(FormRowState::NotEntered));
    EXPECT_EQ(pasteSummary(outcome),
              "Вставлено значений: 1, принято: 0. После последней строки не вошли: 1.");
}

// --- Ranges and marks that follow the other rows ---

TEST(InputForm, AChangedTemperatureMarksThePropertiesGivenAtTheOldOne) {
    Fixture f;
    f.typeRows(kTypedLiquid);
    EXPECT_EQ(f.form.labelText(6), "Cp1 при 65");
    EXPECT_EQ(f.form.labelText(7), "Cp2 при 25");
    f.form.type(4, "50");  // TM1 70
    EXPECT_EQ(f.form.labelText(6), "Cp1 при 70");
    EXPECT_EQ(f.form.state(6), FormRowState::EnterAgain);
    EXPECT_EQ(f.form.stateText(6), "ввести снова: TM1 изменилась");
    EXPECT_EQ(f.form.state(7), FormRowState::Accepted);  // at TM2, which stayed
    EXPECT_FALSE(f.form.readyToCalculate());
    // Entered again, the same value is now given at the new mean temperature.
    for (std::int16_t row : {6, 8, 10, 12}) {
        f.form.type(row, f.form.valueText(row));
    }
    EXPECT_TRUE(f.form.readyToCalculate());
}

TEST(InputForm, RangesFollowTheOtherRowsAndTheMedium) {
    Fixture f;
    f.typeRows(kTypedLiquid);
    f.form.type(2, "35");  // T1n below T1k 40: T1k is out of its range now
    EXPECT_EQ(f.form.rangeText(4), "больше 20 и меньше 35");
    EXPECT_EQ(f.form.state(4), FormRowState::EnterAgain);
    EXPECT_EQ(f.form.stateText(4), "ввести снова: вне диапазона");

    // A gas's density typed while the medium is a liquid goes in once the medium is a gas.
    Fixture g;
    g.typeRows(std::vector<std::string>(kTypedLiquid.begin(), kTypedLiquid.begin() + 5));
    g.form.paste(6, "1,1\n1,0\n0,018\n0,017\n0,03\n0,028\n1,2");
    EXPECT_EQ(g.session.lastRow(), 7);  // the heat capacities fit either medium
    EXPECT_EQ(g.form.state(8), FormRowState::OutOfRange);
    EXPECT_EQ(g.form.rangeText(8), "больше .02 и меньше 1000000");
    g.form.setMedium(2);
    EXPECT_EQ(g.session.lastRow(), 12);
    EXPECT_EQ(g.session.value(12), 1.2F);
}

// --- Another view changes the session ---

TEST(InputForm, ARowChangedElsewhereShowsWhatTheSessionHolds) {
    Fixture f;
    f.typeRows({"1.5", "90", "20"});
    f.form.type(4, "95");
    f.form.type(5, "30");
    const int shown = f.shown;
    // The input window's prompt enters T1k: the text typed here goes, the waiting T2k stays.
    f.session.enterRow(4, 40);
    EXPECT_GT(f.shown, shown);
    EXPECT_EQ(f.form.state(4), FormRowState::Accepted);
    EXPECT_EQ(f.form.valueText(4), "40");
    EXPECT_EQ(f.form.state(5), FormRowState::Unconfirmed);
    EXPECT_EQ(f.form.stateText(5), "не принято: Enter — принять");
    f.form.type(5, f.form.valueText(5));
    EXPECT_EQ(f.session.lastRow(), 5);

    // Another case taking the place of this one: nothing typed here survives.
    f.form.type(6, "abc");
    f.session.beginNewCase("");
    EXPECT_EQ(f.form.state(6), FormRowState::NotEntered);
    EXPECT_EQ(f.form.valueText(6), "");
}

// The design margins below the rows: typed like them, into the session when their range admits
// them, refused in their cell otherwise; a change made elsewhere (the dialog) shows at once.
TEST(InputForm, DesignMarginsTypedAndRefusedLikeTheRows) {
    Fixture f;
    EXPECT_EQ(f.form.marginValueText(Margin::LAMBDA_WALL), "20");
    EXPECT_EQ(f.form.marginUnitText(Margin::RF1), "м2*К/Вт");
    EXPECT_EQ(f.form.marginState(Margin::RF1), FormRowState::Accepted);

    f.form.typeMargin(Margin::RF1, "0,000176");
    EXPECT_EQ(f.session.margin(Margin::RF1), 0.000176f);
    EXPECT_EQ(f.form.marginValueText(Margin::RF1), "0.000176");

    f.form.typeMargin(Margin::RF2, "0.01");  // the upper bound is not admitted
    EXPECT_EQ(f.form.marginState(Margin::RF2), FormRowState::OutOfRange);
    EXPECT_EQ(f.form.marginValueText(Margin::RF2), "0.01");
    EXPECT_EQ(f.form.marginStateText(Margin::RF2), "вне диапазона, не принято");
    EXPECT_EQ(f.session.margin(Margin::RF2), 0.0f);
    f.form.typeMargin(Margin::LAMBDA_WALL, "медь");
    EXPECT_EQ(f.form.marginState(Margin::LAMBDA_WALL), FormRowState::NotANumber);
    EXPECT_EQ(f.session.margin(Margin::LAMBDA_WALL), 20.0f);

    // Esc, and a value given elsewhere: the cell shows what the session holds.
    f.form.restoreMargin(Margin::RF2);
    EXPECT_EQ(f.form.marginState(Margin::RF2), FormRowState::Accepted);
    f.session.setMargin(Margin::LAMBDA_WALL, 385);
    EXPECT_EQ(f.form.marginState(Margin::LAMBDA_WALL), FormRowState::Accepted);
    EXPECT_EQ(f.form.marginValueText(Margin::LAMBDA_WALL), "385");
}

// РАСЧЕТ waits for the margins as for the rows: a margin whose cell shows a refused value would
// otherwise be calculated with the value before it, which the form does not show.
TEST(InputForm, ARefusedMarginHoldsBackTheCalculation) {
    Fixture f;
    f.typeRows(kTypedLiquid);
    ASSERT_TRUE(f.form.readyToCalculate());
    for (const char* refused : {"0,05", "-1", "ржавчина"}) {
        f.form.typeMargin(Margin::RF1, refused);
        EXPECT_FALSE(f.form.readyToCalculate()) << refused;
    }
    f.form.restoreMargin(Margin::RF1);
    EXPECT_TRUE(f.form.readyToCalculate());
    f.form.typeMargin(Margin::LAMBDA_WALL, "500");
    EXPECT_FALSE(f.form.readyToCalculate());
    f.form.typeMargin(Margin::LAMBDA_WALL, "385");
    EXPECT_TRUE(f.form.readyToCalculate());
}

}  // namespace
}  // namespace hx
