#pragma once

#include <cstdint>

#include "core/design_case.h"

namespace hx {

/// Number of standard tube pairs in the catalogue.
inline constexpr std::int16_t kCatalogueSize = 17;

/// Writes the catalogue texts of standard variant I (1..17) into D1S, DELTA1S, D2S, DELTA2S
/// (three characters each, mm) and LS_TEXT(0..3) (section lengths, m).
void LoadCatalogueEntry(DesignCase& dc, const std::int16_t& I);

}  // namespace hx
