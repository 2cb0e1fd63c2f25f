/*
 * Turns a user's choice of databank fluid into what the calculation and the report need: its
 * properties at the mean temperatures TM1 and TM2 or the reason it is refused, and the lines that
 * describe it. chosenProperties builds the fluid, checks it against the temperatures, and only
 * then reads its properties. fluidDescription and fluidReportLine build the fluid again from the
 * same choice.
 */
#include "fluids/chosen_fluid.h"

#include <algorithm>

#include "core/fixed_text.h"

#include "fluids/databank.h"
#include "fluids/fluid_check.h"
#include "fluids/fluid_texts.h"
#include "fluids/message_fill.h"

namespace hx::fluids {

// Stops at the first refusal. A fluid that cannot be built fills only refusal. A fluid refused by
// the temperature check also has gas set, but no warnings or properties.
ChosenProperties chosenProperties(const FluidChoice& choice, float TM1, float TM2) {
    ChosenProperties chosen;
    const MadeFluid made = makeDatabankFluid(choice.id, choice.parameters);
    if (!made.fluid) {
        chosen.refusal = made.error;
        return chosen;
    }
    chosen.gas = made.fluid->isGas();
    FluidCheck check = checkFluidTemperatures(*made.fluid, TM1, TM2);
    if (check.verdict == FluidVerdict::Refused) {
        chosen.refusal = std::move(check.refusal);
        return chosen;
    }
    chosen.warnings = std::move(check.warnings);
    chosen.properties = mediumProperties(*made.fluid, TM1, TM2);
    return chosen;
}

// The overlap of the four property ranges: the highest low end and the lowest high end. For
// example, cp 0..100 and mu 10..80 give 10..80.
TemperatureRange commonRange(const PropertyRanges& r) {
    return {std::max({r.cp.low, r.mu.low, r.lambda.low, r.rho.low}),
            std::min({r.cp.high, r.mu.high, r.lambda.high, r.rho.high})};
}

std::string validityText(const Fluid& fluid) {
    const TemperatureRange range = commonRange(fluid.ranges());
    std::string text = numberForMessage(range.low) + " - " + numberForMessage(range.high);
    const PhaseLimits limits = fluid.phaseLimits();
    if (limits.freezing) {
        text += text::kFreezesBelow;
        text += numberForMessage(*limits.freezing);
    }
    if (limits.boiling) {
        text += text::kBoilsAbove;
        text += numberForMessage(*limits.boiling);
    }
    return text;
}

std::string fluidDescription(const FluidChoice& choice) {
    const MadeFluid made = makeDatabankFluid(choice.id, choice.parameters);
    const DatabankEntry* entry = findDatabankEntry(choice.id);
    if (!made.fluid || entry == nullptr) {
        return {};
    }
    std::string line(entry->name);
    // made.values[k] belongs to entry->parameters[k]. The first parameter follows the name after
    // ", " and the rest follow after "; ".
    for (std::size_t k = 0; k < entry->parameters.size(); ++k) {
        const FluidParameter& p = entry->parameters[k];
        line += k == 0 ? ", " : "; ";
        line += p.key;
        line += " = ";
        line += numberForMessage(made.values[k]);
        if (!p.unit.empty()) {
            line += ' ';
            line += p.unit;
        }
    }
    line += text::kReportSource;
    line += made.fluid->source();
    return line;
}

std::string fluidReportLine(const FluidChoice& choice) {
    const std::string description = fluidDescription(choice);
    // An empty description stays empty, so the report prefix is never wrapped on its own.
    if (description.empty()) {
        return {};
    }
    return wrappedLines(std::string(text::kReportLine) + description, text::kReportLead,
                        text::kReportIndent, kReportTextWidth);
}

}  // namespace hx::fluids
