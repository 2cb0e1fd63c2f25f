#pragma once

#include <filesystem>
#include <string>

namespace hx {

/// The bytes of a design case file, read so that no file can stop the program: it opens
/// without waiting for a writer (a named pipe would block the window for good), follows links
/// to what they name, and takes only a regular file of at most kMaxCaseTextBytes (1 MiB; a case
/// is under a kilobyte), read up to that limit whatever the file claims. Throws InputError (no
/// field) whose message says, in Russian, what is wrong: the file is missing, may not be read,
/// is a folder, is not a regular file (a pipe, a device such as /dev/zero, a socket), is too
/// large, or could not be read and why. Nothing but InputError leaves it.
std::string readCaseSource(const std::filesystem::path& file);

/// Inside a catch block of the reading of `file`: throws the error caught again as InputError
/// whose message begins by naming the file, "Файл «…»: ", then says what went wrong (InputError
/// keeps its field and value; anything else is a file that could not be read, or too little
/// memory).
[[noreturn]] void rethrowNamingFile(const std::filesystem::path& file);

/// Why a file could not be opened or read, in Russian, from the system's error number: "файл не
/// найден", "нет права читать файл", "это папка, а не файл", else "файл не читается: " and the
/// system's reason (systemErrorText).
std::string fileFailureText(int errorNumber);

}  // namespace hx
