#pragma once

#include <string>
#include <vector>

#include "core/fluid_choice.h"
#include "fluids/own_medium.h"

namespace hx::fluids {

/// A chosen fluid at the property temperatures: its seven values, its kind, the warnings of its
/// temperature check; or, when it cannot be made or is refused at these temperatures, the
/// message why (then nothing else counts).
struct ChosenProperties {
    MediumProperties properties;
    bool gas = false;
    std::vector<std::string> warnings;
    std::string refusal;

    bool refused() const { return !refusal.empty(); }
};

/// The fluid `choice` at TM1 and TM2 [°C] (checkFluidTemperatures, then mediumProperties).
ChosenProperties chosenProperties(const FluidChoice& choice, float TM1, float TM2);

/// Where all four properties hold [°C].
TemperatureRange commonRange(const PropertyRanges& ranges);

/// Where all four properties of the fluid hold [°C], as "-10 - 150", then where it freezes and
/// boils: "; замерзает ниже -13; кипит выше 106".
std::string validityText(const Fluid& fluid);

/// A databank fluid, every parameter with its value (given or default) and unit, and its
/// source, in one line: "Минеральное масло ISO VG 46, NU40 = 46 мм2/с; ...; источник: ..."; empty
/// for a choice the databank cannot make.
std::string fluidDescription(const FluidChoice& choice);

/// The report's lines naming a databank fluid (fluidDescription after its label): one text broken
/// at blanks into lines of the report's width (kReportTextWidth), the further ones indented, each
/// ending with CRLF like the report's own lines; empty for a choice the databank cannot make.
std::string fluidReportLine(const FluidChoice& choice);

}  // namespace hx::fluids
