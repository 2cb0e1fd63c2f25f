#pragma once

// Cases the session tests enter, as a user types them.

#include <array>
#include <cstdint>

#include "rules/input_rows.h"
#include "session/session.h"

namespace hx::test {

/// A light oil cooled in a standard exchanger: G1 1.5 kg/s from 90 to 40 °C by water from 20
/// to 30 °C, the properties of the worked example of the overall coefficient, RO 850, 1 at
/// allowed for each stream (rows 1..14).
inline constexpr std::array<float, 14> kLiquidRows{1.5F, 90,   20,    40,     30,  2.1F, 2.0F,
                                                   1.2F, 2.5F, 0.14F, 0.145F, 850, 1,    1};
/// The user's own exchanger for it: 48×4 in 76×4 mm, sections of 6 m (rows 15..19).
inline constexpr std::array<float, 5> kSizeRows{48, 4, 76, 4, 6};

/// Enters rows first..first+N-1 in order.
template <std::size_t N>
void enterRows(Session& session, const std::array<float, N>& values, std::int16_t first = 1) {
    for (std::size_t i = 0; i < N; ++i) {
        session.enterRow(static_cast<std::int16_t>(first + static_cast<std::int16_t>(i)),
                         values[i]);
    }
}

/// A session with the liquid case entered whole, standard or the user's own exchanger.
inline void enterLiquidCase(Session& session, bool standard = true) {
    session.setStandard(standard ? 1 : 0);
    enterRows(session, kLiquidRows);
    if (!standard) {
        enterRows(session, kSizeRows, kFirstSizeRow);
    }
}

}  // namespace hx::test
