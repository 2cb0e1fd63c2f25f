// The bytes of a design case file: only a regular file of at most 1 MiB is read, nothing
// blocks (a named pipe, /dev/zero behind a link), and each refusal says which it is.
#include "cases/case_source.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>

#include "cases/case_file.h"
#include "cases/json_text.h"
#include "cases/system_error_text.h"

namespace hx {
namespace {

namespace fs = std::filesystem;

/// A fresh, empty folder for one test.
fs::path freshFolder(const char* name) {
    const fs::path folder = fs::path(::testing::TempDir()) / "case_source_test" /
                            (std::to_string(::getpid()) + "-" + name);
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

/// The message reading `file` gives; empty when it reads.
std::string refusal(const fs::path& file) {
    try {
        readCaseSource(file);
    } catch (const InputError& error) {
        return error.what();
    }
    return {};
}

TEST(CaseSource, ReadsARegularFileWhole) {
    const fs::path folder = freshFolder("regular");
    std::ofstream(folder / "case.json", std::ios::binary) << "{\"G1\": 1.5}\n";
    EXPECT_EQ(readCaseSource(folder / "case.json"), "{\"G1\": 1.5}\n");
    // Through a link, too.
    fs::create_symlink(folder / "case.json", folder / "link.json");
    EXPECT_EQ(readCaseSource(folder / "link.json"), "{\"G1\": 1.5}\n");
    // Exactly the limit.
    std::ofstream(folder / "full.json", std::ios::binary) << std::string(kMaxCaseTextBytes, ' ');
    EXPECT_EQ(readCaseSource(folder / "full.json").size(), kMaxCaseTextBytes);
}

TEST(CaseSource, EachKindOfFileThatIsNotACaseSaysWhatItIs) {
    const fs::path folder = freshFolder("refused");
    // A named pipe no one writes to: opening it must not wait for a writer.
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", folder / "zero.json");
    fs::create_directories(folder / "folder.json");
    std::ofstream(folder / "big.json", std::ios::binary) << std::string(kMaxCaseTextBytes + 1, ' ');
    fs::create_symlink(folder / "nowhere.json", folder / "dangling.json");
    std::ofstream(folder / "plain") << "x";

    const struct {
        const char* file;
        const char* message;
    } cases[] = {
        {"missing.json", "файл не найден"},
        {"dangling.json", "файл не найден"},
        {"pipe",
         "это не обычный файл (канал, устройство или сокет): из него исходные данные не "
         "читаются"},
        {"zero.json",
         "это не обычный файл (канал, устройство или сокет): из него исходные данные не "
         "читаются"},
        {"folder.json", "это папка, а не файл"},
        {"big.json", "файл больше 1 МиБ (1048577 байт): исходные данные — небольшой объект JSON"},
        {"plain/case.json", "файл не читается: часть пути — не папка"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(refusal(folder / c.file), c.message) << c.file;
    }
}

TEST(CaseSource, AFileThatMayNotBeReadIsToldFromAMissingOne) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "the superuser reads every file";
    }
    const fs::path folder = freshFolder("forbidden");
    std::ofstream(folder / "case.json") << "{}";
    fs::permissions(folder / "case.json", fs::perms::none);
    EXPECT_EQ(refusal(folder / "case.json"), "нет права читать файл");
}

TEST(SystemErrorText, CommonErrorsInRussianOthersNumbered) {
    EXPECT_EQ(systemErrorText(ENOSPC), "на диске нет места");
    EXPECT_EQ(systemErrorText(EROFS), "файловая система только для чтения");
    EXPECT_EQ(systemErrorText(EACCES), "нет права доступа");
    EXPECT_EQ(systemErrorText(EDQUOT), "исчерпана дисковая квота");
    EXPECT_EQ(systemErrorText(EIO), "ошибка ввода-вывода (диск или сеть)");
    EXPECT_EQ(systemErrorText(EPROTO).rfind("системная ошибка " + std::to_string(EPROTO), 0), 0U);
}

}  // namespace
}  // namespace hx
