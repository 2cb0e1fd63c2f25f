// When ending the program first asks to save what was typed: only when it would be kept
// nowhere.
#include "session/ending.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/design_margins.h"
#include "session/session.h"
#include "tests/session/session_cases.h"

namespace hx {
namespace {

struct EndingCase {
    const char* name;
    std::function<void(Session&)> given;
    bool stateKept;
    bool asks;
};

class AskToSaveBeforeEnding : public ::testing::TestWithParam<EndingCase> {};

TEST_P(AskToSaveBeforeEnding, AsksOnlyWhereWhatWasTypedIsKeptNowhere) {
    const EndingCase& c = GetParam();
    Session session;
    c.given(session);
    EXPECT_EQ(askToSaveBeforeEnding(session, c.stateKept), c.asks);
}

const auto nothing = [](Session&) {};
const auto oneValue = [](Session& s) { s.enterRow(1, 1.5F); };
const auto wholeCase = [](Session& s) { test::enterLiquidCase(s); };
const auto margin = [](Session& s) { s.setMargin(Margin::RF1, 0.0002F); };
const auto saved = [](Session& s) {
    test::enterLiquidCase(s);
    s.markSavedToFile("случай.json");
};
const auto changedAfterSaving = [](Session& s) {
    test::enterLiquidCase(s);
    s.markSavedToFile("случай.json");
    s.enterRow(1, 2.0F);
};
const auto nameOnly = [](Session& s) { s.setName("ИВАНОВ И.И."); };

INSTANTIATE_TEST_SUITE_P(
    Cases, AskToSaveBeforeEnding,
    ::testing::Values(
        // The state file keeps everything: the next start offers it back.
        EndingCase{"StateKeptWholeCase", wholeCase, true, false},
        EndingCase{"StateKeptMargin", margin, true, false},
        // A second copy, or a state file that cannot be written.
        EndingCase{"NotKeptOneValue", oneValue, false, true},
        EndingCase{"NotKeptWholeCase", wholeCase, false, true},
        EndingCase{"NotKeptMarginOnly", margin, false, true},
        EndingCase{"NotKeptChangedAfterSaving", changedAfterSaving, false, true},
        // Nothing to lose: nothing given, or a design case file holds it as it stands.
        EndingCase{"NotKeptNothingGiven", nothing, false, false},
        EndingCase{"NotKeptNameOnly", nameOnly, false, false},
        EndingCase{"NotKeptSavedToFile", saved, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hx
