// The session: rows with their values and marks, the checks after every change, the snapshot of
// the last calculation and when it is out of date, the observers, and cases opened from files.
#include "session/session.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "cases/case_file.h"
#include "core/numeric.h"
#include "tests/session/session_cases.h"

namespace hx {
namespace {

using test::enterLiquidCase;
using test::enterRows;
using test::kLiquidRows;
using Rows = std::vector<std::int16_t>;

std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

CaseEntries readLeniently(const std::string& text, const Session& session) {
    return readCaseEntries(parseCaseText(text), CaseExtent::EnteredSoFar, session.designCase(),
                           RangeCheck::Keep);
}

TEST(Session, StartsAsAFreshStandardLiquidCase) {
    const Session session;
    EXPECT_EQ(session.designCase().STANDARD, 1);
    EXPECT_EQ(session.designCase().MEDIUM, 1);
    EXPECT_EQ(session.lastRow(), 0);
    EXPECT_EQ(session.status(1), RowStatus::NotEntered);
    EXPECT_EQ(session.snapshot(), nullptr);
    EXPECT_FALSE(session.changedSinceCalculation());
    EXPECT_EQ(rowLabel(1), "G1");
}

TEST(Session, RowsAreEnteredInInputOrder) {
    Session session;
    EXPECT_THROW(session.enterRow(2, 90), std::out_of_range);
    session.enterRow(1, 1.5F);
    EXPECT_EQ(session.lastRow(), 1);
    EXPECT_EQ(session.status(1), RowStatus::Entered);
    EXPECT_EQ(session.value(1), 1.5F);
    session.enterRow(1, 2);  // entered again
    EXPECT_EQ(session.lastRow(), 1);
    EXPECT_EQ(session.designCase().G1, 2.0F);
}

// The mean temperatures, the water's properties and the prompts of the properties follow the
// last temperature at once; a temperature entered again moves them, and the properties already
// given are marked as given at the old mean temperatures until each is entered again.
TEST(Session, PropertiesGivenAtOldMeanTemperaturesAreMarked) {
    Session session;
    enterRows(session, std::array<float, 5>{1.5F, 90, 20, 40, 30});
    EXPECT_EQ(session.designCase().TM1, 65.0F);
    EXPECT_EQ(session.designCase().TM2, 25.0F);
    EXPECT_EQ(session.designCase().RO_W, 997.0F);  // between 998 at 20 °C and 996 at 30 °C
    EXPECT_NE(rowPrompt(6, session.designCase()).find("ПРИ ТЕМПЕРАТУРЕ 65 гр.Цельс."),
              std::string::npos);
    enterRows(session, std::array<float, 3>{2.1F, 2.0F, 1.2F}, 6);
    EXPECT_TRUE(session.rowsToEnterAgain().empty());

    // The water's outlet moves TM2 alone: Cp2, given at TM2, is marked; Cp1 and MU1, at TM1,
    // are not.
    session.enterRow(5, 90);  // T2k
    EXPECT_EQ(session.designCase().TM2, 55.0F);
    EXPECT_NE(rowPrompt(7, session.designCase()).find("ПРИ ТЕМПЕРАТУРЕ 55"), std::string::npos);
    EXPECT_EQ(session.rowsToEnterAgain(), (Rows{7}));
    EXPECT_TRUE(session.reasons(7).earlier);
    EXPECT_FALSE(session.reasons(7).outOfRange);
    // The medium's outlet moves TM1: the properties at TM1.
    session.enterRow(4, 50);
    EXPECT_EQ(session.designCase().TM1, 70.0F);
    EXPECT_EQ(session.rowsToEnterAgain(), (Rows{6, 7, 8}));
    session.enterRow(7, 2.2F);
    EXPECT_EQ(session.rowsToEnterAgain(), (Rows{6, 8}));
    // The same temperature again moves nothing and marks nothing.
    session.enterRow(6, 2.1F);
    session.enterRow(8, 1.2F);
    session.enterRow(5, 90);
    EXPECT_TRUE(session.rowsToEnterAgain().empty());
}

struct RangeChange {
    const char* what;
    void (*change)(Session&);
    Rows marked;
    Rows outOfRange;  ///< among them, those outside their present range
};

void PrintTo(const RangeChange& c, std::ostream* os) {
    *os << c.what;
}

class SessionRangeCheck : public ::testing::TestWithParam<RangeChange> {};

// After an option changes or a row is entered again, every other value is checked against its
// row's present range; those outside are marked, and they are named until entered again.
TEST_P(SessionRangeCheck, MarksValuesOutsideTheirPresentRange) {
    Session session;
    enterLiquidCase(session);
    GetParam().change(session);
    EXPECT_EQ(session.rowsToEnterAgain(), GetParam().marked);
    Rows outOfRange;
    for (std::int16_t row : GetParam().marked) {
        if (session.reasons(row).outOfRange) {
            outOfRange.push_back(row);
        }
    }
    EXPECT_EQ(outOfRange, GetParam().outOfRange);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, SessionRangeCheck,
    ::testing::Values(
        // A liquid's viscosity, conductivity and density lie outside a gas's ranges.
        RangeChange{"medium switched to gas", [](Session& s) { s.setMedium(2); },
                    Rows{8, 9, 10, 11, 12}, Rows{8, 9, 10, 11, 12}},
        RangeChange{"medium switched to gas and back",
                    [](Session& s) {
                        s.setMedium(2);
                        s.setMedium(1);
                    },
                    Rows{}, Rows{}},
        // The outlet of the medium must stay above the water's inlet, the water's outlet too;
        // the properties follow the new mean temperatures as well.
        RangeChange{"water inlet entered again above both outlets",
                    [](Session& s) { s.enterRow(3, 45); }, Rows{4, 5, 7, 9, 11}, Rows{4, 5}},
        RangeChange{"medium inlet entered again below its outlet",
                    [](Session& s) { s.enterRow(2, 35); }, Rows{4, 6, 8, 10, 12}, Rows{4}}),
    [](const auto& info) {
        std::string name = info.param.what;
        for (char& c : name) {
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

TEST(Session, GasValuesEnteredAgainClearTheMarks) {
    Session session;
    enterLiquidCase(session);
    session.setMedium(2);
    enterRows(session, std::array<float, 5>{0.021F, 0.0185F, 0.031F, 0.0265F, 4.7F}, 8);
    EXPECT_TRUE(session.rowsToEnterAgain().empty());
    EXPECT_NO_THROW(session.calculate());
}

// The calculation is a value: the snapshot keeps its inputs and results while the rows change,
// says it is out of date, and a new calculation replaces it.
TEST(Session, SnapshotStaysAsCalculatedAndIsOutOfDateAfterAChange) {
    Session session;
    enterLiquidCase(session);
    session.calculate();
    const auto first = session.snapshot();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->hasResult);
    EXPECT_FALSE(session.changedSinceCalculation());
    const float duty = first->result.Q;
    EXPECT_GT(duty, 0.0F);

    session.enterRow(1, 3);  // G1 1.5 -> 3 kg/s
    EXPECT_TRUE(session.changedSinceCalculation());
    EXPECT_EQ(session.snapshot(), first);
    EXPECT_EQ(first->result.Q, duty);
    EXPECT_EQ(first->inputs.G1, 1.5F);

    session.calculate();
    EXPECT_FALSE(session.changedSinceCalculation());
    EXPECT_NEAR(session.snapshot()->result.Q, 2 * duty, 1e-3 * duty);
    EXPECT_EQ(first->result.Q, duty);
}

TEST(Session, OutOfDateAfterEveryKindOfChangeAndNotAfterTheSameValue) {
    const std::vector<std::pair<const char*, void (*)(Session&)>> changes{
        {"same value", [](Session& s) { s.enterRow(1, 1.5F); }},
        {"value", [](Session& s) { s.enterRow(13, 0.5F); }},
        {"medium", [](Session& s) { s.setMedium(2); }},
        {"mode", [](Session& s) { s.setStandard(0); }},
        {"name", [](Session& s) { s.setName("ПЕТРОВ"); }},
        {"temperature moving the mean temperatures", [](Session& s) { s.enterRow(5, 35); }},
        {"fouling", [](Session& s) { s.setMargin(Margin::RF2, 3.52e-4F); }},
        {"wall", [](Session& s) { s.setMargin(Margin::LAMBDA_WALL, 385); }},
    };
    for (const auto& [what, change] : changes) {
        Session session;
        enterLiquidCase(session);
        session.calculate();
        change(session);
        EXPECT_EQ(session.changedSinceCalculation(), std::string(what) != "same value") << what;
    }
}

// A standard calculation puts catalogue pairs into its own copy: the user's sizes stay.
TEST(Session, CalculationLeavesTheEnteredSizesAlone) {
    Session session;
    enterLiquidCase(session, false);
    session.setStandard(1);
    session.calculate();
    EXPECT_NE(session.snapshot()->result.D1, 48.0F);
    session.setStandard(0);
    EXPECT_EQ(session.designCase().D1, 48.0F);
    EXPECT_EQ(session.designCase().LS(0), 6.0F);
    session.calculate();
    EXPECT_EQ(session.snapshot()->result.D1, 48.0F);
}

// The sizes of the user's exchanger, entered and then switched away from, survive the state
// file: a kill in standard mode and a start again bring them back with the switch to the own
// exchanger, as far as they were entered.
TEST(Session, SizesEnteredBeforeTheStandardModeAreKeptInItsFile) {
    for (const std::int16_t last : {std::int16_t{19}, std::int16_t{16}}) {
        Session before;
        enterLiquidCase(before, false);
        if (last < kLastRow) {
            before.openCase(readLeniently(caseFileText(before.designCase(), last), before),
                            CaseOrigin::File);
        }
        before.setStandard(1);
        const std::string kept = caseFileText(before.designCase(), before.lastRow());

        Session after;
        after.openCase(readLeniently(kept, after), CaseOrigin::KeptSession);
        EXPECT_EQ(after.designCase().STANDARD, 1);
        EXPECT_EQ(after.lastRow(), last);
        after.calculate();  // the catalogue, without the sizes
        after.setStandard(0);
        for (std::int16_t row = kFirstSizeRow; row <= kLastRow; ++row) {
            EXPECT_EQ(after.status(row), row <= last ? RowStatus::Entered : RowStatus::NotEntered)
                << row;
            if (row <= last) {
                EXPECT_EQ(after.value(row), test::kSizeRows[at(row - kFirstSizeRow)]) << row;
            }
        }
    }
}

TEST(Session, CalculatesOnlyACompleteUnmarkedCase) {
    Session session;
    enterLiquidCase(session);
    session.setStandard(0);  // the sizes are not entered
    EXPECT_THROW(session.calculate(), std::logic_error);
    session.setStandard(1);
    session.setMedium(2);
    EXPECT_THROW(session.calculate(), std::logic_error);
    EXPECT_EQ(session.snapshot(), nullptr);
}

// A failed calculation leaves the last snapshot, out of date.
TEST(Session, FailedCalculationKeepsTheLastSnapshot) {
    Session session;
    enterLiquidCase(session);
    session.calculate();
    const auto first = session.snapshot();
    session.enterRow(5, 95);  // water leaving hotter than the medium enters: no heat flows
    enterRows(session, std::array<float, 7>{2.1F, 2.0F, 1.2F, 2.5F, 0.14F, 0.145F, 850}, 6);
    EXPECT_THROW(session.calculate(), CalculationError);
    EXPECT_EQ(session.snapshot(), first);
    EXPECT_TRUE(session.changedSinceCalculation());
}

TEST(Session, TellsEachChangeOnceAndNothingWhenNothingChanged) {
    Session session;
    std::vector<unsigned> told;
    Subscription subscription = session.subscribe([&told](unsigned what) { told.push_back(what); });
    session.setStandard(1);
    session.setMedium(1);
    session.setName(session.designCase().USER_NAME);
    EXPECT_TRUE(told.empty());
    session.setMedium(2);
    session.setName("А");
    session.enterRow(1, 1);
    EXPECT_EQ(told, (std::vector<unsigned>{SessionChange::kOptions, SessionChange::kName,
                                           SessionChange::kValues}));
    subscription.end();
    session.enterRow(1, 2);
    EXPECT_EQ(told.size(), 3U);
}

// The design margins: optional inputs, each checked against its range, told as a change of their
// own, calculated with, written out; a new case starts without them.
TEST(Session, MarginsAreOptionalInputsOfTheCase) {
    Session session;
    std::vector<unsigned> told;
    Subscription subscription = session.subscribe([&told](unsigned what) { told.push_back(what); });
    EXPECT_EQ(session.margin(Margin::RF1), 0.0F);
    EXPECT_EQ(session.margin(Margin::LAMBDA_WALL), 20.0F);
    session.setMargin(Margin::LAMBDA_WALL, 20);  // the same: nothing changes
    EXPECT_TRUE(told.empty());
    EXPECT_THROW(session.setMargin(Margin::RF1, 0.01F), std::invalid_argument);
    EXPECT_THROW(session.setMargin(Margin::LAMBDA_WALL, 5), std::invalid_argument);
    session.setMargin(Margin::RF1, 1.76e-4F);
    EXPECT_EQ(told, std::vector<unsigned>{SessionChange::kMargins});
    EXPECT_EQ(session.designCase().RF1, 1.76e-4F);
    EXPECT_EQ(session.lastRow(), 0);  // no row, no stage

    enterLiquidCase(session);
    session.setMargin(Margin::LAMBDA_WALL, 385);
    session.calculate();
    EXPECT_EQ(session.snapshot()->inputs.LAMBDA_WALL, 385.0F);
    EXPECT_LT(session.snapshot()->result.KT, session.snapshot()->result.KT_CLEAN);
    EXPECT_NE(caseFileText(session.designCase(), session.lastRow()).find("\"RF1\": 0.000176"),
              std::string::npos);

    session.beginNewCase("ИВАНОВ");
    EXPECT_EQ(session.margin(Margin::RF1), 0.0F);
    EXPECT_EQ(session.margin(Margin::LAMBDA_WALL), 20.0F);
}

TEST(Session, OpenedCaseBringsItsMarginsOrTheDefaults) {
    Session session;
    session.setMargin(Margin::RF2, 8.81e-4F);
    session.openCase(readLeniently(R"({"STANDARD": 1, "LAMBDA_WALL": 110})", session),
                     CaseOrigin::File);
    EXPECT_EQ(session.margin(Margin::LAMBDA_WALL), 110.0F);
    EXPECT_EQ(session.margin(Margin::RF2), 0.0F) << "a file without it gives the default";
}

TEST(Session, AnObserverMayEndSubscriptionsWhileBeingTold) {
    Session session;
    int first = 0;
    int second = 0;
    Subscription b;
    Subscription a = session.subscribe([&](unsigned) {
        ++first;
        b.end();
    });
    b = session.subscribe([&](unsigned) { ++second; });
    session.setMedium(2);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    {
        Subscription scoped = session.subscribe([&](unsigned) { ++second; });
    }
    session.setMedium(1);
    EXPECT_EQ(second, 0);
}

// A file never refuses a case that parses: values outside their present ranges load marked,
// and the rows its REENTER lists are marked as given earlier.
TEST(Session, OpenedCaseKeepsItsValuesWithTheirMarks) {
    Session session;
    const std::string text = R"({"STANDARD": 1, "MEDIUM": 2, "USER_NAME": "Петров",
        "G1": 1.5, "T1n": 90, "T2n": 20, "T1k": 40, "T2k": 30, "Cp1": 2.1, "Cp2": 2,
        "MU1": 1.2, "MU2": 0.02, "LAMBDA1": 0.03, "LAMBDA2": 0.03, "RO": 4.7,
        "REENTER": ["Cp2", "MU1", "G1"]})";
    session.openCase(readLeniently(text, session), CaseOrigin::File);
    EXPECT_EQ(session.lastRow(), 12);
    EXPECT_EQ(session.designCase().MU1, 1.2F);
    EXPECT_EQ(session.designCase().TM1, 65.0F);
    EXPECT_EQ(session.rowsToEnterAgain(), (Rows{1, 7, 8}));
    EXPECT_TRUE(session.reasons(8).outOfRange);
    EXPECT_FALSE(session.reasons(8).earlier);
    EXPECT_TRUE(session.reasons(7).earlier);
    EXPECT_TRUE(session.reasons(1).earlier);
    EXPECT_EQ(session.origin(), CaseOrigin::File);
    EXPECT_TRUE(session.savedToFile());
    session.enterRow(8, 0.02F);
    EXPECT_FALSE(session.savedToFile());
    EXPECT_EQ(session.rowsToEnterAgain(), (Rows{1, 7}));
}

TEST(Session, EveryNewCaseGetsANumberOfItsOwn) {
    Session session;
    const int fresh = session.caseNumber();
    session.beginNewCase("А");  // nothing entered yet: the same case
    EXPECT_EQ(session.caseNumber(), fresh);
    enterLiquidCase(session);
    session.setMedium(2);
    session.beginNewCase("Б");
    EXPECT_NE(session.caseNumber(), fresh);
    EXPECT_EQ(session.lastRow(), 0);
    EXPECT_EQ(session.designCase().MEDIUM, 1);
    EXPECT_EQ(session.designCase().USER_NAME, "Б");
    EXPECT_TRUE(session.rowsToEnterAgain().empty());
    const int begun = session.caseNumber();
    session.openCase(CaseEntries{session.designCase(), 0, {}}, CaseOrigin::KeptSession);
    EXPECT_NE(session.caseNumber(), begun);
    EXPECT_EQ(session.origin(), CaseOrigin::KeptSession);
    EXPECT_FALSE(session.savedToFile());
}

// The item tag belongs to the case: a change is told as the name's and leaves the file unsaved;
// the same tag again changes nothing; a case opened brings its own, a new case has none.
TEST(Session, ItemTagBelongsToTheCase) {
    Session session;
    enterLiquidCase(session);
    session.markSavedToFile("/дела/х101.json");
    unsigned told = 0;
    const Subscription subscription = session.subscribe([&told](unsigned c) { told |= c; });
    session.setItemTag(" Х-101\t");
    EXPECT_EQ(session.itemTag(), "Х-101");
    EXPECT_EQ(told, SessionChange::kName);
    EXPECT_FALSE(session.savedToFile());
    session.markSavedToFile("/дела/х101.json");
    told = 0;
    session.setItemTag("Х-101");
    EXPECT_EQ(told, 0U);
    EXPECT_TRUE(session.savedToFile());
    CaseEntries opened{session.designCase(), session.lastRow(), {}};
    opened.itemTag = "Х-202";
    session.openCase(opened, CaseOrigin::File);
    EXPECT_EQ(session.itemTag(), "Х-202");
    session.beginNewCase("Г");
    EXPECT_EQ(session.itemTag(), "");
}

// The case's file: set by a save (or an open), told to the views; a change leaves the file and
// clears the saved state; a new case has no file, while the last file of the run stays known.
TEST(Session, KnowsTheFileOfItsCaseAndTheLastFileOfTheRun) {
    Session session;
    EXPECT_TRUE(session.caseFile().empty());
    EXPECT_TRUE(session.lastCaseFile().empty());
    unsigned told = 0;
    const Subscription subscription = session.subscribe([&told](unsigned c) { told |= c; });
    enterLiquidCase(session);
    told = 0;
    session.markSavedToFile("/дела/насос.json");
    EXPECT_EQ(told, SessionChange::kFile);
    EXPECT_TRUE(session.savedToFile());
    EXPECT_EQ(session.caseFile(), "/дела/насос.json");
    session.setMedium(2);
    EXPECT_FALSE(session.savedToFile());
    EXPECT_EQ(session.caseFile(), "/дела/насос.json");
    for (const bool file : {false, true}) {
        if (file) {
            session.openCase(CaseEntries{session.designCase(), 3, {}}, CaseOrigin::KeptSession);
        } else {
            session.beginNewCase("В");
        }
        EXPECT_TRUE(session.caseFile().empty());
        EXPECT_EQ(session.lastCaseFile(), "/дела/насос.json");
        session.markSavedToFile("/дела/насос.json");
    }
}

}  // namespace
}  // namespace hx
