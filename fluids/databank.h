#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fluids/fluid.h"

namespace hx::fluids {

/// A parameter of a databank fluid: its key in files, what it is, its unit, range and default.
struct FluidParameter {
    std::string_view key;      ///< "NU40", "X", "P"
    std::string_view name;     ///< what it is, in Russian
    std::string_view unit;     ///< "мм2/с", "МПа"; empty for a fraction
    double low = 0, high = 0;  ///< the accepted values, both included
    double defaultValue = 0;
};

/// One fluid of the databank: its id in files, its name and kind, its parameters, and how it is
/// made from their values (given in the order of `parameters`).
struct DatabankEntry {
    std::string_view id;    ///< "iso_vg_46", "air"
    std::string_view name;  ///< in Russian
    std::string_view kind;  ///< one of the kinds in fluid_texts.h
    std::vector<FluidParameter> parameters;
    std::unique_ptr<Fluid> (*make)(const std::vector<double>& values);
};

/// Every fluid of the databank, in the order of the lists.
const std::vector<DatabankEntry>& databank();

/// The entry with this id, or nullptr.
const DatabankEntry* findDatabankEntry(std::string_view id);

/// A fluid made from the databank, with the value of every parameter (given or default); or the
/// message why it could not be made.
struct MadeFluid {
    std::unique_ptr<Fluid> fluid;
    std::vector<double> values;  ///< in the order of the entry's parameters
    std::string error;
};

/// Makes the fluid `id` with the parameters given (key, value); the others take their defaults.
/// Refuses an unknown id, an unknown key, a value out of its range, and a data sheet whose
/// viscosity at 100 °C is not below that at 40 °C, each with a message saying so.
MadeFluid makeDatabankFluid(std::string_view id,
                            const std::vector<std::pair<std::string, double>>& given);

}  // namespace hx::fluids
