#pragma once

#include <string_view>

namespace hx {

// The keys of a design case file's object beside the rows' and the margins' own: read and
// written under the same names.

inline constexpr std::string_view kStandardKey = "STANDARD";
inline constexpr std::string_view kMediumKey = "MEDIUM";
inline constexpr std::string_view kUserNameKey = "USER_NAME";
inline constexpr std::string_view kEnterAgainKey = "REENTER";
/// In a standard case, the sizes of the user's own exchanger entered before the switch to the
/// catalogue: kept for a switch back, never calculated with.
inline constexpr std::string_view kOwnExchangerKey = "OWN_EXCHANGER";
/// The key TASK of a case: absent, the design; "rating" or "diagnosis", an existing exchanger.
inline constexpr std::string_view kTaskKey = "TASK";

}  // namespace hx
