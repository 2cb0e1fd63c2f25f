// The state file follows the session at every change; a new case never overwrites a kept one
// without a dated copy of it first.
#include "session/state_keeper.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cases/case_file.h"
#include "session/session.h"
#include "session/state_file.h"
#include "tests/session/session_cases.h"

namespace hx {
namespace {

namespace fs = std::filesystem;

std::string fileText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

fs::path freshFolder(const char* name) {
    const fs::path folder = fs::path(::testing::TempDir()) / "state_keeper_test" / name;
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

/// The texts of the dated copies, oldest first.
std::vector<std::string> copies(const StateFile& state) {
    std::vector<fs::path> paths;
    if (fs::exists(state.copiesFolder())) {
        for (const auto& entry : fs::directory_iterator(state.copiesFolder())) {
            paths.push_back(entry.path());
        }
    }
    // Their names sort as their dates.
    std::sort(paths.begin(), paths.end(),
              [](const fs::path& a, const fs::path& b) { return a.stem() < b.stem(); });
    std::vector<std::string> texts;
    for (const fs::path& path : paths) {
        texts.push_back(fileText(path));
    }
    return texts;
}

std::string stateText(const Session& session) {
    return caseFileText(session.designCase(), session.lastRow(), session.rowsToEnterAgain());
}

// The name, an option and a value each reach the file at once; a calculation writes nothing.
TEST(StateKeeper, WritesEveryChangeAtOnce) {
    const StateFile state(freshFolder("every-change"));
    Session session;
    StateKeeper keeper(session, state);
    EXPECT_FALSE(state.exists()) << "nothing changed, nothing written";
    session.setName("ИВАНОВ                        ");
    ASSERT_TRUE(state.exists());
    EXPECT_EQ(state.read(DesignCase{}).dc.USER_NAME, "ИВАНОВ                        ");
    session.setStandard(0);
    EXPECT_EQ(state.read(DesignCase{}).dc.STANDARD, 0);
    session.setMedium(2);
    EXPECT_EQ(state.read(DesignCase{}).dc.MEDIUM, 2);
    session.setStandard(1);
    session.setMedium(1);
    test::enterLiquidCase(session);
    EXPECT_EQ(fileText(state.path()), stateText(session));
    session.setMedium(2);
    const CaseEntries back = state.read(DesignCase{});
    EXPECT_EQ(back.enterAgain, (std::vector<std::int16_t>{8, 9, 10, 11, 12}));
    const std::string before = fileText(state.path());
    session.setMedium(1);
    session.calculate();
    EXPECT_EQ(fileText(state.path()), stateText(session));
    session.setMargin(Margin::RF1, 1.76e-4F);
    EXPECT_EQ(state.read(DesignCase{}).dc.RF1, 1.76e-4F);
    // A save to a case file changes nothing the state holds: nothing is written.
    fs::remove(state.path());
    session.markSavedToFile("/tmp/case.json");
    EXPECT_FALSE(state.exists());
    session.setMargin(Margin::RF1, 1.76e-4F * 2);
    EXPECT_TRUE(state.exists());
    EXPECT_TRUE(copies(state).empty()) << "one case all along";
}

// A state file left by an earlier run is copied, dated, before the first change replaces it;
// so is this run's case when a new one begins. A case taken back goes on over the file.
TEST(StateKeeper, KeepsADatedCopyBeforeANewCaseReplacesTheKeptOne) {
    const StateFile state(freshFolder("dated-copy"));
    {
        Session earlier;
        StateKeeper keeper(earlier, state);
        test::enterLiquidCase(earlier);
    }
    const std::string kept = fileText(state.path());

    Session session;
    StateKeeper keeper(session, state);
    std::vector<std::string> told;
    keeper.onCopyKept([&told](const std::string& copy) { told.push_back(copy); });
    session.setStandard(0);  // the first change of this run
    EXPECT_EQ(copies(state), std::vector<std::string>{kept});
    // Where the copy went is told, the copy's own path.
    ASSERT_EQ(told.size(), 1U);
    EXPECT_EQ(fileText(told[0]), kept);
    EXPECT_EQ(std::filesystem::path(told[0]).parent_path(), state.copiesFolder());
    session.beginNewCase("ПЕТРОВ");  // nothing entered: still the same case
    EXPECT_EQ(copies(state).size(), 1U);
    session.enterRow(1, 2);
    const std::string first = fileText(state.path());
    session.beginNewCase("СИДОРОВ");
    EXPECT_EQ(copies(state), (std::vector<std::string>{kept, first}));
    ASSERT_EQ(told.size(), 2U);
    EXPECT_EQ(fileText(told[1]), first);
    EXPECT_EQ(fileText(state.path()), stateText(session));

    // Taken back at the next start: no copy, the file goes on.
    Session next;
    StateKeeper nextKeeper(next, state);
    next.openCase(state.read(next.designCase()), CaseOrigin::KeptSession);
    next.enterRow(1, 3);
    EXPECT_EQ(copies(state).size(), 2U);
    EXPECT_EQ(state.read(DesignCase{}).dc.G1, 3.0F);
    // A file opened over it is a new case.
    next.openCase(CaseEntries{next.designCase(), 1, {}}, CaseOrigin::File);
    EXPECT_EQ(copies(state).size(), 3U);
}

// Every failed write is reported in the user's words, and the first write that succeeds again
// clears the report.
TEST(StateKeeper, ReportsAFileThatCannotBeWrittenUntilAWriteSucceeds) {
    const fs::path folder = freshFolder("unwritable");
    // A file where the state folder should be: no write can succeed (even as root).
    std::ofstream(folder / "state") << "a file";
    const StateFile state(folder / "state" / "hxcooler");
    std::vector<std::string> reports;
    Session session;
    StateKeeper keeper(session, state,
                       [&reports](const std::string& reason) { reports.push_back(reason); });
    session.setMedium(2);
    session.setName("Петров");
    const std::string notAFolder = "часть пути — не папка";
    EXPECT_EQ(reports, (std::vector<std::string>{notAFolder, notAFolder}));
    EXPECT_EQ(keeper.problem(), notAFolder);

    fs::remove(folder / "state");
    session.setMedium(1);
    EXPECT_EQ(reports.size(), 3U);
    EXPECT_EQ(reports.back(), "");
    EXPECT_EQ(keeper.problem(), "");
    EXPECT_EQ(fileText(state.path()), stateText(session));
}

}  // namespace
}  // namespace hx
