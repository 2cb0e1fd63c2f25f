// The state file: where it lives, how it is replaced, and how an unreadable one is set aside.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cases/case_file.h"
#include "session/state_file.h"

namespace hx {
namespace {

namespace fs = std::filesystem;

std::string fileText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// A fresh, empty folder for one test.
fs::path freshFolder(const char* name) {
    const fs::path folder = fs::path(::testing::TempDir()) / "state_file_test" / name;
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

TEST(StateDirectory, FollowsTheXdgRule) {
    const struct {
        const char* xdgStateHome;
        const char* home;
        const char* folder;
    } cases[] = {
        {"/tmp/st", "/home/a", "/tmp/st/hxcooler"},
        {nullptr, "/home/a", "/home/a/.local/state/hxcooler"},
        {"", "/home/a", "/home/a/.local/state/hxcooler"},       // empty: as if unset
        {"state", "/home/a", "/home/a/.local/state/hxcooler"},  // relative: ignored
        {nullptr, nullptr, ""},
        {nullptr, "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(stateDirectory(c.xdgStateHome, c.home), fs::path(c.folder))
            << (c.xdgStateHome ? c.xdgStateHome : "(unset)");
    }
}

TEST(WriteFileAtomically, CreatesFoldersAndReplacesTheFileLeavingNothingElse) {
    const fs::path folder = freshFolder("replace");
    const fs::path file = folder / "a" / "b" / "state.json";
    writeFileAtomically(file, "first");
    EXPECT_EQ(fileText(file), "first");
    writeFileAtomically(file, "second, longer");
    EXPECT_EQ(fileText(file), "second, longer");
    writeFileAtomically(file, "3");
    EXPECT_EQ(fileText(file), "3");
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(file.parent_path())) {
        ++entries;
    }
    EXPECT_EQ(entries, 1) << "no temporary file left behind";
}

TEST(WriteFileAtomically, FailureThrowsAndLeavesNoTemporaryFile) {
    const fs::path folder = freshFolder("failure");
    // The target is a folder with something in it: the rename cannot replace it.
    const fs::path target = folder / "state.json";
    fs::create_directories(target / "inside");
    EXPECT_ANY_THROW(writeFileAtomically(target, "text"));
    EXPECT_TRUE(fs::is_directory(target / "inside"));
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) {
        ++entries;
    }
    EXPECT_EQ(entries, 1);
    // A folder where a parent folder should be: it cannot be created.
    std::ofstream(folder / "plain") << "x";
    EXPECT_ANY_THROW(writeFileAtomically(folder / "plain" / "state.json", "text"));
}

TEST(StateFile, WritesWhatWasEnteredSoFarAndReadsItBack) {
    const StateFile state(freshFolder("round-trip") / "hxcooler");
    EXPECT_FALSE(state.exists());
    DesignCase dc;
    dc.STANDARD = 1;
    dc.MEDIUM = 2;
    dc.USER_NAME = "ТЕСТ                          ";
    dc.G1 = 0.3F;
    dc.T1n = 150;
    state.write(dc, 2);
    ASSERT_TRUE(state.exists());
    EXPECT_EQ(state.path().filename(), "state.json");
    EXPECT_EQ(fileText(state.path()), caseFileText(dc, 2));
    const CaseEntries back = state.read(DesignCase{});
    EXPECT_EQ(back.lastRow, 2);
    EXPECT_EQ(back.dc.T1n, 150.0F);
    EXPECT_EQ(back.dc.MEDIUM, 2);
}

/// The permission bits of a file or folder.
fs::perms permissionsOf(const fs::path& p) {
    return fs::status(p).permissions() & fs::perms::mask;
}

TEST(StateFile, TheUserAloneReadsItAndItsFolder) {
    const fs::path top = freshFolder("private");
    const StateFile state(top / "state" / "hxcooler");
    // Whatever the umask lets others read.
    const mode_t previous = ::umask(022);
    DesignCase dc;
    dc.STANDARD = 1;
    dc.MEDIUM = 1;
    state.write(dc, 0);
    ::umask(previous);
    EXPECT_EQ(permissionsOf(state.path()), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(permissionsOf(state.path().parent_path()), fs::perms::owner_all);
    EXPECT_EQ(permissionsOf(top / "state"), fs::perms::owner_all);
    // A document saved by the user keeps what the umask gives.
    const mode_t again = ::umask(022);
    writeFileAtomically(top / "case.json", "{}");
    ::umask(again);
    EXPECT_EQ(permissionsOf(top / "case.json"), fs::perms::owner_read | fs::perms::owner_write |
                                                    fs::perms::group_read | fs::perms::others_read);
}

/// A process id that no process has: a child that has ended and been reaped.
pid_t endedProcess() {
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(0);
    }
    ::waitpid(child, nullptr, 0);
    return child;
}

TEST(StateFile, TidyingTightensTheFolderAndRemovesWhatAKillLeft) {
    const fs::path folder = freshFolder("tidy");
    const StateFile state(folder);
    std::ofstream(state.path()) << "{}";
    std::ofstream(folder / "state.json.unreadable-20260101-120000") << "[";
    const fs::path killed = folder / ("state.json.tmp-" + std::to_string(endedProcess()) + "-0");
    const fs::path running = folder / ("state.json.tmp-" + std::to_string(::getpid()) + "-3");
    std::ofstream(killed) << "{\"G1\"";
    std::ofstream(running) << "{}";
    const fs::path other = folder / "notes.tmp-1-0";
    std::ofstream(other) << "not ours";
    // As an older run left them: readable by everyone.
    for (const auto& entry : fs::directory_iterator(folder)) {
        fs::permissions(entry.path(), fs::perms::owner_read | fs::perms::owner_write |
                                          fs::perms::group_read | fs::perms::others_read);
    }
    fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec);

    state.tidy();
    EXPECT_EQ(permissionsOf(folder), fs::perms::owner_all);
    EXPECT_FALSE(fs::exists(killed)) << "a killed writer's temporary file stays";
    EXPECT_TRUE(fs::exists(running)) << "a running writer's temporary file is taken away";
    EXPECT_EQ(fileText(state.path()), "{}");
    for (const auto& entry : fs::directory_iterator(folder)) {
        EXPECT_EQ(permissionsOf(entry.path()), fs::perms::owner_read | fs::perms::owner_write)
            << entry.path();
    }
    // A folder that does not exist yet is no failure.
    StateFile(folder / "missing").tidy();
    EXPECT_FALSE(fs::exists(folder / "missing"));
}

// An unreadable state file is renamed, never deleted; a second one on the same second gets a
// number of its own.
TEST(StateFile, SetsAnUnreadableFileAsideKeepingItsText) {
    const fs::path folder = freshFolder("aside");
    const StateFile state(folder);
    std::ofstream(state.path()) << "{\"G1\": ";
    EXPECT_THROW(state.read(DesignCase{}), InputError);
    const fs::path first = state.setAside();
    EXPECT_FALSE(state.exists());
    EXPECT_EQ(fileText(first), "{\"G1\": ");
    EXPECT_EQ(first.parent_path(), folder);
    EXPECT_EQ(first.filename().string().rfind("state.json.unreadable-", 0), 0U) << first;

    std::ofstream(state.path()) << "[]";
    const fs::path second = state.setAside();
    EXPECT_NE(second, first);
    EXPECT_EQ(fileText(second), "[]");
    EXPECT_EQ(fileText(first), "{\"G1\": ");
}

// The rows to enter again travel with the case.
TEST(StateFile, KeepsTheRowsToEnterAgain) {
    const StateFile state(freshFolder("enter-again") / "hxcooler");
    DesignCase dc;
    dc.STANDARD = 1;
    dc.MEDIUM = 2;
    dc.G1 = 0.3F;
    dc.T1n = 150;
    state.write(dc, 2, {1});
    EXPECT_EQ(state.read(DesignCase{}).enterAgain, std::vector<std::int16_t>{1});
}

// Dated copies go to a folder beside the state file; the ten newest stay.
TEST(StateFile, KeepsTheTenNewestDatedCopies) {
    const fs::path folder = freshFolder("copies");
    const StateFile state(folder);
    EXPECT_EQ(state.copiesFolder(), folder / "earlier-sessions");
    std::vector<fs::path> made;
    for (int i = 0; i < 12; ++i) {
        std::ofstream(state.path(), std::ios::trunc) << "{\"STANDARD\": 1, \"G1\": " << i << "}";
        made.push_back(state.keepDatedCopy());
        EXPECT_EQ(made.back().parent_path(), state.copiesFolder());
        EXPECT_EQ(made.back().filename().string().rfind("state-", 0), 0U) << made.back();
        EXPECT_EQ(made.back().extension(), ".json");
    }
    EXPECT_TRUE(state.exists()) << "the state file itself stays";
    int kept = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(state.copiesFolder())) {
        ++kept;
    }
    EXPECT_EQ(kept, 10);
    EXPECT_FALSE(fs::exists(made[0]));
    EXPECT_FALSE(fs::exists(made[1]));
    EXPECT_EQ(fileText(made[11]), "{\"STANDARD\": 1, \"G1\": 11}");
    EXPECT_EQ(fileText(made[2]), "{\"STANDARD\": 1, \"G1\": 2}");
}

/// The time zone of a test, put back as it was when the test ends.
class TimeZone {
  public:
    explicit TimeZone(const char* zone) {
        if (const char* was = std::getenv("TZ")) {
            was_ = was;
        }
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~TimeZone() {
        if (was_) {
            ::setenv("TZ", was_->c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
        ::tzset();
    }
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;

  private:
    std::optional<std::string> was_;
};

/// 25 October 2026 at `hour`:`minute` UTC: the night the clocks of central Europe go back from
/// 03:00 summer time to 02:00.
std::chrono::system_clock::time_point october25(int hour, int minute) {
    using namespace std::chrono;
    return sys_days{2026y / October / 25} + hours(hour) + minutes(minute);
}

/// The names in a folder, in the order they sort in.
std::vector<std::string> sortedNames(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The copies are named in UTC, so that the night the clocks go back a newer copy never sorts
// before an older one and is never the one pruned.
TEST(StateFile, DatedCopiesSortByTheirAgeAcrossAClockChange) {
    const TimeZone centralEurope("CET-1CEST,M3.5.0,M10.5.0/3");
    const StateFile state(freshFolder("clock-change"));
    std::vector<fs::path> made;
    for (int minute = 21; minute <= 30; ++minute) {  // 02:21 .. 02:30 summer time
        std::ofstream(state.path(), std::ios::trunc) << minute;
        made.push_back(state.keepDatedCopy(october25(0, minute)));
    }
    std::ofstream(state.path(), std::ios::trunc) << "newest";
    made.push_back(state.keepDatedCopy(october25(1, 10)));  // 02:10 winter time, 40 min later
    EXPECT_EQ(made.back().filename(), "state-20261025T011000Z.json");
    EXPECT_TRUE(fs::exists(made.back())) << "the newest copy was pruned as the oldest";
    EXPECT_FALSE(fs::exists(made.front()));
    std::vector<std::string> byAge;
    for (std::size_t i = 1; i < made.size(); ++i) {
        byAge.push_back(made[i].filename().string());
    }
    EXPECT_EQ(sortedNames(state.copiesFolder()), byAge);
}

// Copies named in local time by an earlier version are older than any named in UTC, whatever
// their digits say, and go first.
TEST(StateFile, CopiesNamedInLocalTimeArePrunedFirst) {
    const StateFile state(freshFolder("local-names"));
    fs::create_directories(state.copiesFolder());
    const fs::path local = state.copiesFolder() / "state-20991231-235959.json";
    std::ofstream(local) << "{}";
    std::ofstream(state.path()) << "{}";
    std::vector<fs::path> made;
    for (int minute = 0; minute < 10; ++minute) {
        made.push_back(state.keepDatedCopy(october25(12, minute)));
    }
    EXPECT_FALSE(fs::exists(local));
    for (const fs::path& copy : made) {
        EXPECT_TRUE(fs::exists(copy)) << copy;
    }
}

}  // namespace
}  // namespace hx
