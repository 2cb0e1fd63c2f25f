#pragma once

#include <cstdint>

namespace hx {

/// Installed tube length over the required length [-]: a 20 % margin on the area.
inline constexpr double kLengthAllowance = 1.2;

/// Sections of a standard length ls [m] for a required length l [m]: the smallest count, not
/// below R(l) div R(ls), whose total length is at least 1.2·l (both compared in single
/// precision). R rounds halves to even. The counting is done in wide integers; a count beyond
/// 32767 fails as Int16Overflow with the cause TooManySections and the field NSEC.
std::int16_t standardSectionCount(float l, float ls);

/// Sections of the user's length ls [m]: from R(1.2·l) div R(ls) + 1 (from 1 when ls rounds to
/// 0, that is 0.5 m or less), with 1.2·l not rounded to single first, then one more while the
/// sections are shorter than 1.2·l, as the standard rule compares them: a section length that
/// R rounds up (0.6 m, 1.6 m, ...) would otherwise fall short. Fails as the standard rule does.
std::int16_t nonStandardSectionCount(float l, float ls);

}  // namespace hx
