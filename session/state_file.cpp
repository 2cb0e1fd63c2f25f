#include "session/state_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <string>
#include <system_error>
#include <utility>

#include "cases/file_descriptor.h"

namespace hx {
namespace {

constexpr const char* kProgramFolder = "hxcooler";
constexpr const char* kStateFileName = "state.json";
constexpr const char* kSetAsideMark = ".unreadable-";
/// After a file's name, in the name of the temporary file that replaces it, followed by the
/// writer's process id, "-" and a number.
constexpr std::string_view kTemporaryMark = ".tmp-";

/// Permissions of a private file and folder: the user alone reads and writes.
constexpr mode_t kPrivateFile = S_IRUSR | S_IWUSR;
constexpr mode_t kPrivateFolder = S_IRWXU;
/// Of a document: whatever the umask leaves of these.
constexpr mode_t kDocumentFile = 0666;
constexpr mode_t kDocumentFolder = 0777;
constexpr const char* kCopiesFolder = "earlier-sessions";
constexpr const char* kCopyStem = "state-";
constexpr const char* kCopyExtension = ".json";

[[noreturn]] void throwErrno(const std::string& what) {
    throw std::system_error(errno, std::generic_category(), what);
}

/// Creates `folder` and the folders above it that are missing, each with `mode` (less the
/// umask).
void createFolders(const std::filesystem::path& folder, mode_t mode) {
    std::error_code ignored;
    if (folder.empty() || std::filesystem::is_directory(folder, ignored)) {
        return;
    }
    if (folder.has_parent_path() && folder.parent_path() != folder) {
        createFolders(folder.parent_path(), mode);
    }
    if (::mkdir(folder.c_str(), mode) != 0 && errno != EEXIST) {
        throwErrno(folder.string());
    }
}

/// Creates a new file beside `file` that no other writer uses, with `mode` (less the umask).
/// Returns its descriptor and sets `temporary` to its path.
int createTemporaryBeside(const std::filesystem::path& file, mode_t mode,
                          std::filesystem::path& temporary) {
    const std::string stem =
        file.string() + std::string(kTemporaryMark) + std::to_string(::getpid()) + "-";
    for (int attempt = 0;; ++attempt) {
        temporary = stem + std::to_string(attempt);
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
}

void writeAll(int fd, std::string_view text, const std::string& what) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            throwErrno(what);
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}

/// The date and time in UTC as "20261213T093000Z": names that sort in the order of their
/// times, which the local time's names do not across the night its clocks go back.
std::string timeStamp(
    std::chrono::system_clock::time_point when = std::chrono::system_clock::now()) {
    const std::time_t now = std::chrono::system_clock::to_time_t(when);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

/// True for the stem of a copy named in UTC, "state-20261213T093000Z" or
/// "state-20261213T093000Z-001"; an earlier version named its copies in local time,
/// "state-20261213-093000".
bool namedInUtc(const std::string& stem) {
    constexpr std::size_t kStampLength = 16;  // "20261213T093000Z"
    const std::size_t stamp = std::string_view(kCopyStem).size();
    return stem.size() >= stamp + kStampLength && stem[stamp + 8] == 'T' &&
           stem[stamp + kStampLength - 1] == 'Z';
}

}  // namespace

std::filesystem::path stateDirectory(const char* xdgStateHome, const char* home) {
    if (xdgStateHome != nullptr && std::filesystem::path(xdgStateHome).is_absolute()) {
        return std::filesystem::path(xdgStateHome) / kProgramFolder;
    }
    if (home != nullptr && std::filesystem::path(home).is_absolute()) {
        return std::filesystem::path(home) / ".local" / "state" / kProgramFolder;
    }
    return {};
}

void writeFileAtomically(const std::filesystem::path& file, std::string_view text,
                         FileAccess access) {
    const bool isPrivate = access == FileAccess::Private;
    const std::filesystem::path folder = file.parent_path();
    createFolders(folder, isPrivate ? kPrivateFolder : kDocumentFolder);
    std::filesystem::path temporary;
    FileDescriptor out(
        createTemporaryBeside(file, isPrivate ? kPrivateFile : kDocumentFile, temporary));
    if (out.get() < 0) {
        throwErrno(temporary.string());
    }
    try {
        writeAll(out.get(), text, temporary.string());
        // On the disk before the rename: otherwise a crash of the system could leave the new
        // name pointing at a file whose contents never arrived.
        if (::fsync(out.get()) != 0) {
            throwErrno(temporary.string());
        }
        out.close(temporary.string());
        std::filesystem::rename(temporary, file);
    } catch (...) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        throw;
    }
    // The rename itself on the disk. A failure here leaves the new file in place all the same.
    FileDescriptor directory(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_CLOEXEC));
    if (directory.get() >= 0) {
        ::fsync(directory.get());
    }
}

StateFile::StateFile(const std::filesystem::path& directory) : path_(directory / kStateFileName) {}

bool StateFile::exists() const {
    std::error_code ignored;
    return std::filesystem::exists(path_, ignored);
}

CaseEntries StateFile::read(const DesignCase& base) const {
    return readCaseFile(path_, base);
}

void StateFile::write(const DesignCase& dc, std::int16_t lastRow,
                      const std::vector<std::int16_t>& enterAgain,
                      const std::optional<FluidChoice>& fluid, std::string_view itemTag) const {
    writeFileAtomically(path_, caseFileText(dc, lastRow, enterAgain, fluid, itemTag),
                        FileAccess::Private);
}

std::filesystem::path StateFile::copiesFolder() const {
    return path_.parent_path() / kCopiesFolder;
}

std::filesystem::path StateFile::keepDatedCopy(std::chrono::system_clock::time_point now) const {
    const std::filesystem::path folder = copiesFolder();
    createFolders(folder, kPrivateFolder);
    std::vector<std::filesystem::path> copies;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && name.rfind(kCopyStem, 0) == 0 &&
            entry.path().extension() == kCopyExtension) {
            copies.push_back(entry.path());
        }
    }

    // "state-20261213T093000Z.json"; more copies within that second are numbered on after the
    // last one there, "-001", "-002", ..., so that the names sort in the order they were made.
    const std::string second = kCopyStem + timeStamp(now);
    int next = -1;
    for (const std::filesystem::path& copy : copies) {
        const std::string stem = copy.stem().string();
        if (stem == second) {
            next = std::max(next, 1);
        } else if (stem.size() == second.size() + 4 && stem.rfind(second + "-", 0) == 0) {
            next = std::max(next, std::stoi(stem.substr(second.size() + 1)) + 1);
        }
    }
    std::string name = second;
    if (next > 0) {
        const std::string digits = std::to_string(next);
        name += "-" + std::string(digits.size() < 3 ? 3 - digits.size() : 0, '0') + digits;
    }
    const std::filesystem::path copy = folder / (name + kCopyExtension);
    std::filesystem::copy_file(path_, copy);
    copies.push_back(copy);

    // Oldest first: the copies named in local time before any named in UTC, which sort by name.
    const auto age = [](const std::filesystem::path& copy) {
        const std::string stem = copy.stem().string();
        return std::pair(namedInUtc(stem), stem);
    };
    std::sort(copies.begin(), copies.end(),
              [&age](const auto& a, const auto& b) { return age(a) < age(b); });
    for (std::size_t i = 0; i + kKeptCopies < copies.size(); ++i) {
        std::filesystem::remove(copies[i]);
    }
    return copy;
}

void StateFile::tidy() const {
    const std::filesystem::path folder = path_.parent_path();
    std::error_code ignored;
    if (!std::filesystem::is_directory(folder, ignored)) {
        return;
    }
    ::chmod(folder.c_str(), kPrivateFolder);
    if (std::filesystem::is_directory(copiesFolder(), ignored) &&
        !std::filesystem::is_symlink(copiesFolder(), ignored)) {
        ::chmod(copiesFolder().c_str(), kPrivateFolder);
        for (const auto& entry : std::filesystem::directory_iterator(copiesFolder(), ignored)) {
            if (entry.is_regular_file(ignored) && !entry.is_symlink(ignored)) {
                ::chmod(entry.path().c_str(), kPrivateFile);
            }
        }
    }
    const std::string temporaryStem = path_.filename().string() + std::string(kTemporaryMark);
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
        // A link is left as it is: its target may be anywhere.
        if (!entry.is_regular_file(ignored) || entry.is_symlink(ignored)) {
            continue;
        }
        const std::string name = entry.path().filename().string();
        if (name.starts_with(temporaryStem)) {
            // "<pid>-<n>": the writer's process. One that is still going may be about to rename
            // it; one that is gone was killed before it could.
            const std::string_view rest = std::string_view(name).substr(temporaryStem.size());
            const pid_t writer = static_cast<pid_t>(std::atol(std::string(rest).c_str()));
            if (writer > 0 && ::kill(writer, 0) != 0 && errno == ESRCH) {
                std::filesystem::remove(entry.path(), ignored);
                continue;
            }
        }
        ::chmod(entry.path().c_str(), kPrivateFile);
    }
}

std::filesystem::path StateFile::setAside() const {
    const std::string stem = path_.string() + kSetAsideMark + timeStamp();
    std::filesystem::path aside = stem;
    for (int number = 1; std::filesystem::exists(aside); ++number) {
        aside = stem + "-" + std::to_string(number);
    }
    std::filesystem::rename(path_, aside);
    return aside;
}

}  // namespace hx
