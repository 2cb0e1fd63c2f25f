#pragma once

#include "core/design_case.h"

namespace hx::bench {

/// A light oil (1.5 kg/s, 90 -> 50 °C) cooled by water warming from 20 to 35 °C, screened over
/// the standard catalogue. The design case is filled as the input window leaves it.
DesignCase oilDuty();

/// Air (0.2 kg/s, 150 -> 40 °C) cooled by water warming from 20 to 40 °C, standard catalogue.
DesignCase airDuty();

/// The oil of oilDuty in the user's exchanger 57x4 in 89x5 mm with 6 m sections.
DesignCase oilInOwnExchanger();

}  // namespace hx::bench
