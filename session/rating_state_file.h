#pragma once

#include <filesystem>

#include <nlohmann/json.hpp>

namespace hx {

/// The rating window's form, kept beside the design's state file so that a crash or a kill
/// loses none of it: `rating-state.json`, the object RatingForm::keptObject makes.
class RatingStateFile {
  public:
    /// The file `rating-state.json` in `directory`.
    explicit RatingStateFile(const std::filesystem::path& directory);

    const std::filesystem::path& path() const { return path_; }
    bool exists() const;
    /// The object kept; throws InputError when the file cannot be read or is no JSON.
    nlohmann::json read() const;
    /// Writes `kept` atomically, readable by the user alone (it holds the user's name and
    /// exchanger). Throws as writeFileAtomically does; the old file is then left as it was.
    void write(const nlohmann::json& kept) const;

  private:
    std::filesystem::path path_;
};

}  // namespace hx
