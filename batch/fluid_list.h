#pragma once

#include <string>

namespace hx::batch {

/// The databank of fluids for the key FLUID, for people: per fluid its id, name and kind, its
/// parameters with their ranges and defaults, the temperatures its properties hold for (with
/// the defaults), where it freezes or boils, and its source.
std::string fluidListText();

/// The same as one JSON array, for scripts, followed by a line end.
std::string fluidListJson();

}  // namespace hx::batch
