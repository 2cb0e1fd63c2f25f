#include "ui/state_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <string>
#include <system_error>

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

[[noreturn]] void throwErrno(const std::string& what) {
    throw std::system_error(errno, std::generic_category(), what);
}

/// An open file descriptor, closed when it goes out of scope.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    /// Closes it now, reporting the error a deferred write may only show here.
    void close(const std::string& what) {
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0) {
            throwErrno(what);
        }
    }

  private:
    int fd_;
};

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

/// The local date and time as "20261213-093000".
std::string timeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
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
    Descriptor out(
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
    Descriptor directory(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_CLOEXEC));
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

void StateFile::write(const DesignCase& dc, std::int16_t lastRow) const {
    writeFileAtomically(path_, caseFileText(dc, lastRow), FileAccess::Private);
}

void StateFile::tidy() const {
    const std::filesystem::path folder = path_.parent_path();
    std::error_code ignored;
    if (!std::filesystem::is_directory(folder, ignored)) {
        return;
    }
    ::chmod(folder.c_str(), kPrivateFolder);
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
