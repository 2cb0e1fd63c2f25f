// The input window's steps without the window: the stages a case goes through and what stands
// in each, the rows each asks through the value prompt, what РАСЧЕТ comes to, and how changes of
// the session made elsewhere move the stage.
#include "ui/input_steps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/fluid_choice.h"
#include "session/session.h"
#include "tests/session/session_cases.h"
#include "tests/ui/scripted_toolkit.h"

namespace hx {

/// A failed comparison names what stands.
void PrintTo(const StepsView& v, std::ostream* os) {
    *os << "{stage " << v.stage << ", next " << (v.next ? static_cast<int>(*v.next) : -1)
        << ", hint " << v.beginHint << ", main " << v.mainRows << ", check " << v.checkRequest
        << ", properties " << v.propertyRows << ", drops " << v.pressureDropRows << ", sizes "
        << v.sizeRows << "}";
}

namespace {

using test::enterRows;
using test::kLiquidRows;
using test::kSizeRows;
using Op = test::ScriptedToolkit::Op;

// What stands at each stage once it is done. In order: the stage, the button of the next step,
// the hint, the main rows, the request to check, the properties, the pressure drops, the sizes.
const StepsView kOpened{0, StepButton::EnterData, true, false, false, false, false, false};
const StepsView kAfterStage1{1, StepButton::Stage2, false, true, true, false, false, false};
const StepsView kAfterStage2{2, StepButton::Stage3, false, true, true, true, true, false};
const StepsView kAfterStage3{3, StepButton::Calculate, false, true, true, true, true, false};

StepsView withSizes(StepsView v) {
    v.sizeRows = true;
    return v;
}

/// A toolkit that also notes what the steps show while each prompt asks.
struct NotingToolkit : test::ScriptedToolkit {
    const InputSteps* steps = nullptr;
    std::vector<StepsView> whileAsked;
    std::string askText(const std::string& message) override {
        whileAsked.push_back(steps->view());
        return ScriptedToolkit::askText(message);
    }
};

/// Steps on a session, counting how often the focus was handed on.
struct Fixture {
    Session session;
    NotingToolkit tk;
    int focusMoves = 0;
    InputSteps steps{session, tk, [this](bool handFocus) { focusMoves += handFocus ? 1 : 0; }};

    explicit Fixture(bool standard = true, bool gas = false) {
        tk.steps = &steps;
        session.setStandard(standard ? 1 : 0);
        session.setMedium(gas ? 2 : 1);
    }
    void answer(const std::vector<std::string>& answers) {
        for (const std::string& a : answers) {
            tk.addAnswer(a);
        }
    }
    /// Enters rows 1..last of the liquid case (the user's sizes after row 14), as the form or a
    /// file gives them.
    void give(std::int16_t last) {
        for (std::int16_t row = 1; row <= last; ++row) {
            session.enterRow(row, row <= kLastStandardRow
                                      ? kLiquidRows[static_cast<std::size_t>(row - 1)]
                                      : kSizeRows[static_cast<std::size_t>(row - kFirstSizeRow)]);
        }
    }
    void enterCase() { give(session.lastRowOfMode()); }
};

// --- A case through its stages ---

struct StagesCase {
    const char* name;
    bool standard;
    bool gas;
    /// The answers each stage's button gets, refused ones among them.
    std::vector<std::vector<std::string>> answers;
    std::size_t refused;
    friend void PrintTo(const StagesCase& c, std::ostream* os) { *os << c.name; }
};

class InputStagesTest : public testing::TestWithParam<StagesCase> {};

TEST_P(InputStagesTest, EachStageAsksItsRowsAndShowsTheNextButton) {
    const StagesCase& c = GetParam();
    Fixture f(c.standard, c.gas);
    EXPECT_EQ(f.steps.view(), kOpened);

    const StepButton buttons[] = {StepButton::EnterData, StepButton::Stage2, StepButton::Stage3};
    const std::int16_t lastRows[] = {5, 12, static_cast<std::int16_t>(c.standard ? 14 : 19)};
    const StepsView after[] = {kAfterStage1, kAfterStage2,
                               c.standard ? kAfterStage3 : withSizes(kAfterStage3)};
    // While a stage asks: the list it fills stands from its first prompt; stage 2 hides its
    // button first, and the request to check with it; the sizes show as they are asked.
    StepsView askingMain = kOpened;
    askingMain.mainRows = true;
    StepsView askingProperties = kAfterStage1;
    askingProperties.next.reset();
    askingProperties.checkRequest = false;
    askingProperties.propertyRows = true;
    const std::vector<StepsView> asking[] = {
        {askingMain}, {askingProperties}, {kAfterStage2, withSizes(kAfterStage2)}};
    for (std::size_t s = 0; s < 3; ++s) {
        f.answer(c.answers[s]);
        f.tk.whileAsked.clear();
        const int focusMoves = f.focusMoves;
        EXPECT_TRUE(f.steps.press(buttons[s]));
        EXPECT_EQ(f.session.lastRow(), lastRows[s]) << "stage " << s + 1;
        EXPECT_EQ(f.steps.view(), after[s]) << "stage " << s + 1;
        EXPECT_FALSE(f.steps.asking());
        // Onto the next button at the end, and for stage 2 onto the window at its start.
        EXPECT_EQ(f.focusMoves - focusMoves, s == 1 ? 2 : 1) << "stage " << s + 1;
        std::vector<StepsView> shown = f.tk.whileAsked;
        shown.erase(std::unique(shown.begin(), shown.end()), shown.end());
        std::vector<StepsView> expected = asking[s];
        if (c.standard && s == 2) {
            expected.pop_back();
        }
        EXPECT_EQ(shown, expected) << "stage " << s + 1;
    }
    EXPECT_EQ(f.tk.answersLeft(), 0U);
    EXPECT_EQ(f.tk.count(Op::ShowErrorWindow), c.refused);
    EXPECT_EQ(f.session.rowsToEnterAgain(), std::vector<std::int16_t>{});
    EXPECT_TRUE(f.steps.complete());
    EXPECT_EQ(f.steps.calculate(), CalculateStep::Calculate);
    EXPECT_EQ(f.steps.view(), after[2]);  // РАСЧЕТ stays, to calculate again
}

const std::vector<std::string> kLiquidMain{"1.5", "90", "20", "95", "40", "30"};  // T1к 95 > T1н
const std::vector<std::string> kLiquidProperties{"2.1",  "2.0",   "1.2", "2.5",
                                                 "0.14", "0.145", "850"};
// A gas: MU1 0.5 cP is a liquid's, refused; the gas's viscosities, conductivities and density.
const std::vector<std::string> kGasProperties{"2.1",  "2.0",  "0.5",   "0.1",
                                              "0.01", "0.02", "0.025", "1.2"};
const std::vector<std::string> kDrops{"1", "1"};
const std::vector<std::string> kDropsAndSizes{"1", "1", "48", "4", "76", "4", "6"};

INSTANTIATE_TEST_SUITE_P(
    Cases, InputStagesTest,
    testing::Values(
        StagesCase{"StandardLiquid", true, false, {kLiquidMain, kLiquidProperties, kDrops}, 1},
        StagesCase{"OwnExchangerLiquid",
                   false,
                   false,
                   {kLiquidMain, kLiquidProperties, kDropsAndSizes},
                   1},
        StagesCase{"StandardGas", true, true, {kLiquidMain, kGasProperties, kDrops}, 2},
        StagesCase{
            "OwnExchangerGas", false, true, {kLiquidMain, kGasProperties, kDropsAndSizes}, 2}),
    [](const testing::TestParamInfo<StagesCase>& info) { return info.param.name; });

TEST(InputSteps, OnlyTheButtonThatStandsStartsItsStage) {
    Fixture f;
    f.answer(kLiquidMain);
    EXPECT_TRUE(f.steps.press(StepButton::Stage3));
    EXPECT_TRUE(f.steps.press(StepButton::Calculate));
    EXPECT_EQ(f.tk.count(Op::AskText), 0U);
    EXPECT_EQ(f.steps.view(), kOpened);
}

TEST(InputSteps, RowsGivenElsewhereAreNotAskedAgain) {
    // Two rows from the form before stage 1: it asks rows 3 to 5 only.
    Fixture f;
    enterRows(f.session, std::array<float, 2>{1.5F, 90});
    f.answer({"20", "40", "30"});
    EXPECT_TRUE(f.steps.press(StepButton::EnterData));
    EXPECT_EQ(f.tk.count(Op::AskText), 3U);
    EXPECT_EQ(f.steps.view(), kAfterStage1);
}

TEST(InputSteps, AnEndedProgramLeavesTheStageHalfDone) {
    // A letter at the second attempt ends the program inside the prompt.
    Fixture f;
    f.answer(kLiquidMain);
    ASSERT_TRUE(f.steps.press(StepButton::EnterData));
    f.answer({"2.1", "ф", "ф"});
    EXPECT_FALSE(f.steps.press(StepButton::Stage2));
    EXPECT_TRUE(f.tk.endedProgram());
    EXPECT_FALSE(f.steps.asking());
    EXPECT_EQ(f.session.lastRow(), 6);
    const StepsView v = f.steps.view();
    EXPECT_EQ(v.next, std::nullopt);
    EXPECT_TRUE(v.propertyRows);
    EXPECT_FALSE(v.checkRequest);
}

// --- What a change of the session does to the stage ---

TEST(InputSteps, ValuesGivenElsewhereMoveTheStageToTheOneTheRowsComplete) {
    const struct {
        const char* what;
        int stageBefore;
        std::int16_t rowsGiven;  // rows 1.. entered as the form enters them
        StepsView after;
    } cases[] = {
        {"the duty on the form at the start", 0, 5, kAfterStage1},
        {"the properties on the form in stage 1", 1, 12, kAfterStage2},
        {"part of the properties: stage 1 still", 1, 8,
         [] {
             StepsView v = kAfterStage1;
             v.propertyRows = true;  // the list shows the rows it holds
             return v;
         }()},
        {"the whole case on the form at the start", 0, 14, kAfterStage3},
    };
    for (const auto& c : cases) {
        Fixture f;
        const std::vector<std::string>* stages[] = {&kLiquidMain, &kLiquidProperties};
        for (int s = 0; s < c.stageBefore; ++s) {
            f.answer(*stages[s]);
            ASSERT_TRUE(f.steps.press(static_cast<StepButton>(s))) << c.what;
        }
        const int focusMoves = f.focusMoves;
        f.give(c.rowsGiven);
        EXPECT_EQ(f.steps.view(), c.after) << c.what;
        EXPECT_GT(f.focusMoves, focusMoves) << c.what;
    }
}

TEST(InputSteps, TheFluidChooserFillsThePropertiesAndMovesToStage2) {
    Fixture f;
    f.answer({"1.5", "90", "20", "40", "30"});
    ASSERT_TRUE(f.steps.press(StepButton::EnterData));
    ASSERT_EQ(f.session.chooseFluid(FluidChoice{"iso_vg_46", {}}), "");
    EXPECT_EQ(f.steps.view(), kAfterStage2);
    // Stage 3 goes on from the filled rows: it asks the pressure drops only.
    f.answer(kDrops);
    EXPECT_TRUE(f.steps.press(StepButton::Stage3));
    EXPECT_EQ(f.tk.answersLeft(), 0U);
    EXPECT_EQ(f.steps.calculate(), CalculateStep::Calculate);
}

TEST(InputSteps, ANewCaseStandsAtTheStageItsRowsComplete) {
    Fixture f;
    f.enterCase();
    EXPECT_EQ(f.steps.view(), kAfterStage3);
    f.session.beginNewCase(std::string(30, ' '));
    EXPECT_EQ(f.steps.view(), kOpened);
}

TEST(InputSteps, TheModeSwitchedAfterStage3ShowsTheSizesAndCalculateAsksThem) {
    Fixture f;
    f.enterCase();
    f.session.setStandard(0);
    EXPECT_EQ(f.steps.view(), withSizes(kAfterStage3));  // the stage stays
    f.session.enterRow(1, kLiquidRows[0]);  // a row on the form: never behind the stage shown
    EXPECT_EQ(f.steps.view(), withSizes(kAfterStage3));
    EXPECT_FALSE(f.steps.complete());
    f.answer({"48", "4", "76", "4", "6"});
    const int focusMoves = f.focusMoves;
    EXPECT_EQ(f.steps.calculate(), CalculateStep::Calculate);
    EXPECT_EQ(f.session.lastRow(), 19);
    EXPECT_EQ(f.tk.answersLeft(), 0U);
    EXPECT_EQ(f.focusMoves, focusMoves + 1);  // back onto РАСЧЕТ
    // Back to the catalogue: the listed sizes stay listed, the stage stays.
    f.session.setStandard(1);
    EXPECT_EQ(f.steps.view(), kAfterStage3);
}

TEST(InputSteps, TheExchangerChosenAfterStage2DecidesWhatStage3Asks) {
    const struct {
        bool standardBefore;
        bool standardAfter;
        std::vector<std::string> answers;
        StepsView after;
    } cases[] = {
        {true, false, kDropsAndSizes, withSizes(kAfterStage3)},
        {false, true, kDrops, kAfterStage3},
    };
    for (const auto& c : cases) {
        Fixture f(c.standardBefore);
        f.answer(kLiquidMain);
        f.answer(kLiquidProperties);
        ASSERT_TRUE(f.steps.press(StepButton::EnterData));
        ASSERT_TRUE(f.steps.press(StepButton::Stage2));
        f.session.setStandard(c.standardAfter ? 1 : 0);
        EXPECT_EQ(f.steps.view(), kAfterStage2);  // the stage stays
        f.answer(c.answers);
        EXPECT_TRUE(f.steps.press(StepButton::Stage3));
        EXPECT_EQ(f.tk.answersLeft(), 0U);
        EXPECT_EQ(f.steps.view(), c.after);
        EXPECT_EQ(f.steps.calculate(), CalculateStep::Calculate);
    }
}

TEST(InputSteps, CalculateStopsShortOfTheSizes) {
    // The program ended while a size was asked: nothing to calculate.
    Fixture ended;
    ended.enterCase();
    ended.session.setStandard(0);
    ended.answer({"48", "ф", "ф"});
    EXPECT_EQ(ended.steps.calculate(), CalculateStep::Stopped);
    EXPECT_EQ(ended.session.lastRow(), 15);

    // The rows before the sizes not all in (the form's РАСЧЕТ, the user's own exchanger):
    // nothing is asked, nothing calculated.
    Fixture early(false);
    early.give(12);
    EXPECT_EQ(early.steps.calculate(), CalculateStep::Stopped);
    EXPECT_EQ(early.tk.count(Op::AskText), 0U);
}

TEST(InputSteps, AMovedTemperatureRefusesTheCalculationUntilItsPropertiesAreEnteredAgain) {
    Fixture f;
    f.enterCase();
    // T1к entered again, 50 °C: TM1 moves from 65 to 70, and the properties given at TM1
    // (rows 6, 8, 10, 12) are marked. The stage stays; re-entry hands no focus on.
    f.answer({"50"});
    const int focusMoves = f.focusMoves;
    EXPECT_EQ(f.steps.reenter(4), PromptResult::Accepted);
    EXPECT_EQ(f.focusMoves, focusMoves);
    EXPECT_EQ(f.steps.view(), kAfterStage3);
    EXPECT_EQ(f.session.rowsToEnterAgain(), (std::vector<std::int16_t>{6, 8, 10, 12}));
    EXPECT_FALSE(f.steps.complete());
    EXPECT_EQ(f.steps.calculate(), CalculateStep::Refused);
    EXPECT_EQ(f.tk.count(Op::AskText), 1U);  // РАСЧЕТ asks nothing

    f.answer({"2.1", "1.2", "0.14", "850"});
    for (std::int16_t row : {6, 8, 10, 12}) {
        EXPECT_EQ(f.steps.reenter(row), PromptResult::Accepted);
    }
    EXPECT_TRUE(f.steps.complete());
    EXPECT_EQ(f.steps.calculate(), CalculateStep::Calculate);
}

}  // namespace
}  // namespace hx
