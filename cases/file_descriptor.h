#pragma once

#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace hx {

/// An open file descriptor, closed when it goes out of scope.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    /// Closes it now, reporting the error a deferred write may only show here: std::system_error
    /// with `what`.
    void close(const std::string& what) {
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0) {
            throw std::system_error(errno, std::generic_category(), what);
        }
    }

  private:
    int fd_;
};

}  // namespace hx
