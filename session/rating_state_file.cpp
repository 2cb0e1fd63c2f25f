#include "session/rating_state_file.h"

#include <system_error>

#include "cases/case_file.h"
#include "cases/case_source.h"
#include "session/state_file.h"

namespace hx {

RatingStateFile::RatingStateFile(const std::filesystem::path& directory)
    : path_(directory / "rating-state.json") {}

bool RatingStateFile::exists() const {
    std::error_code ignored;
    return std::filesystem::exists(path_, ignored);
}

nlohmann::json RatingStateFile::read() const {
    return parseCaseText(readCaseSource(path_));
}

void RatingStateFile::write(const nlohmann::json& kept) const {
    writeFileAtomically(path_, kept.dump(2) + "\n", FileAccess::Private);
}

}  // namespace hx
