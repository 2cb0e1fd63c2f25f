#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "cases/case_file.h"

namespace hx {

/// The folder that keeps the program's state between runs: `$XDG_STATE_HOME/hxcooler` when
/// XDG_STATE_HOME is an absolute path, else `$HOME/.local/state/hxcooler` (the XDG base
/// directory rule: a relative or empty value is ignored). Takes the two variables' values
/// (nullptr when unset); an empty path when neither gives a folder.
std::filesystem::path stateDirectory(const char* xdgStateHome, const char* home);

/// Who may read a file that writeFileAtomically writes.
enum class FileAccess {
    Document,  ///< as the user's umask has it for new documents (and new folders)
    Private,   ///< the user alone: the file 0600, each folder it creates 0700
};

/// Replaces `file` with `text` so that a crash or a kill at any moment leaves either the old
/// file or the new one, whole: the text goes to a new file beside it, is flushed to the disk,
/// and the new file is renamed over the old one. Creates the missing folders on the way.
/// Throws std::system_error (or std::filesystem::filesystem_error) when any step fails; the
/// old file is then left as it was.
void writeFileAtomically(const std::filesystem::path& file, std::string_view text,
                         FileAccess access = FileAccess::Document);

/// The state file: the design case entered so far, in the design case file's format, kept so
/// that the next run can continue where this one stopped.
class StateFile {
  public:
    /// The state file `state.json` in `directory`.
    explicit StateFile(const std::filesystem::path& directory);

    const std::filesystem::path& path() const { return path_; }
    bool exists() const;
    /// Reads it on top of `base` (see readCaseFile); throws InputError when it cannot be read
    /// or does not parse as a design case.
    CaseEntries read(const DesignCase& base) const;
    /// Writes the design case up to `lastRow` with the rows to enter again and the databank
    /// fluid of its properties and the item tag (see caseFileText),
    /// atomically, readable by the user alone: it holds the user's name and designs.
    void write(const DesignCase& dc, std::int16_t lastRow,
               const std::vector<std::int16_t>& enterAgain = {},
               const std::optional<FluidChoice>& fluid = std::nullopt,
               std::string_view itemTag = {}) const;
    /// The folder of the dated copies, beside the state file: "earlier-sessions".
    std::filesystem::path copiesFolder() const;
    /// Copies the state file as it is into copiesFolder(), named by the date and time `now` in
    /// UTC ("state-20261213T093000Z.json", then "state-20261213T093000Z-001.json" within the
    /// same second), so that the names sort in the order the copies were made, then removes the
    /// oldest copies beyond kKeptCopies (copies named in local time by an earlier version, as
    /// "state-20261213-093000.json", count as older than any named in UTC). Returns the copy's
    /// path. Throws std::filesystem's errors.
    std::filesystem::path keepDatedCopy(
        std::chrono::system_clock::time_point now = std::chrono::system_clock::now()) const;
    /// How many dated copies are kept.
    static constexpr std::size_t kKeptCopies = 10;
    /// Puts the folder in order at the start of a run: the folder and the folder of the dated
    /// copies readable by the user alone (0700), each file in them too (0600), as folders made
    /// by an older run may not be; and the temporary files that a run killed between writing
    /// and renaming left are removed (only those of runs no longer going). Does what it can and
    /// reports nothing: the state is a help, not a condition of working.
    void tidy() const;
    /// Renames the file out of the way, beside it ("state.json.unreadable-20261213T093000Z",
    /// numbered on if that exists too), and returns its new path. Nothing is deleted.
    std::filesystem::path setAside() const;

  private:
    std::filesystem::path path_;
};

}  // namespace hx
