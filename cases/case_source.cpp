#include "cases/case_source.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <exception>
#include <new>

#include "cases/case_file.h"
#include "cases/case_file_texts.h"
#include "cases/file_descriptor.h"
#include "cases/json_text.h"
#include "cases/reading_texts.h"
#include "cases/system_error_text.h"

namespace hx {
namespace {

[[noreturn]] void refuse(std::string_view reason) {
    throw InputError("", std::string(reason));
}

[[noreturn]] void refuseFor(int errorNumber) {
    refuse(fileFailureText(errorNumber));
}

std::string readLimited(const std::filesystem::path& file) {
    // O_NONBLOCK: opening a pipe no one writes to returns at once instead of waiting; O_NOCTTY:
    // a terminal never becomes the program's. Links are followed to what they name, which the
    // checks below then see.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        refuseFor(errno);
    }
    const FileDescriptor open(fd);
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        refuseFor(errno);
    }
    if (S_ISDIR(status.st_mode)) {
        refuse(reading_text::kFolder);
    }
    if (!S_ISREG(status.st_mode)) {
        refuse(reading_text::kNotRegular);
    }
    const auto tooBig = [](std::size_t size) {
        refuse(std::string(reading_text::kFileTooBig) + std::to_string(size) +
               std::string(reading_text::kFileTooBigEnd));
    };
    if (static_cast<std::uintmax_t>(status.st_size) > kMaxCaseTextBytes) {
        tooBig(static_cast<std::size_t>(status.st_size));
    }
    // Read one byte more than the limit: a file that grew since it was measured is still
    // caught.
    std::string text(kMaxCaseTextBytes + 1, '\0');
    std::size_t got = 0;
    while (got < text.size()) {
        const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            refuseFor(errno);
        }
        if (n == 0) {
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    if (got > kMaxCaseTextBytes) {
        tooBig(got);
    }
    text.resize(got);
    return text;
}

}  // namespace

std::string fileFailureText(int errorNumber) {
    switch (errorNumber) {
        case ENOENT:
            return std::string(reading_text::kNotFound);
        case EACCES:
        case EPERM:
            return std::string(reading_text::kNoPermission);
        case EISDIR:
            return std::string(reading_text::kFolder);
        default:
            return std::string(reading_text::kCannotRead) + systemErrorText(errorNumber);
    }
}

std::string readCaseSource(const std::filesystem::path& file) {
    try {
        return readLimited(file);
    } catch (const InputError&) {
        throw;
    } catch (const std::exception&) {
        refuse(std::string(reading_text::kCannotRead) + systemErrorText(ENOMEM));
    }
}

void rethrowNamingFile(const std::filesystem::path& file) {
    const std::string prefix =
        std::string(case_text::kFileOpen) + file.string() + std::string(case_text::kFileClose);
    try {
        throw;
    } catch (const InputError& error) {
        throw InputError(error.field(), prefix + error.what(), error.value());
    } catch (const std::bad_alloc&) {
        throw InputError("", prefix + std::string(reading_text::kOutOfMemory));
    } catch (const std::exception& error) {
        // Nothing else leaves the readers: whatever went wrong is a file they could not read.
        throw InputError("", prefix + std::string(reading_text::kCannotRead) + error.what());
    }
}

}  // namespace hx
