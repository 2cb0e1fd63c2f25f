#pragma once

#include <cstdint>

namespace hx {

/// Installed tube length over the required length [-]: a 20 % margin on the area.
inline constexpr double kLengthAllowance = 1.2;

/// Sections of a standard length ls [m] for a required length l [m]: the smallest count, not
/// below R(l) div R(ls), whose total length is at least 1.2·l (both compared in single
/// precision). R rounds halves to even. Fails with Int16Overflow beyond 32767 sections.
std::int16_t standardSectionCount(float l, float ls);

/// Sections of the user's length ls [m]: R(1.2·l) div R(ls) + 1, with 1.2·l not rounded to
/// single first. Fails with DivisionByZero when ls rounds to 0 (0.5 m or less).
std::int16_t nonStandardSectionCount(float l, float ls);

}  // namespace hx
