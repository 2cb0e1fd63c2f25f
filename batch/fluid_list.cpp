#include "batch/fluid_list.h"

#include <algorithm>

#include "batch/batch_texts.h"
#include "batch/json_writer.h"
#include "fluids/chosen_fluid.h"
#include "fluids/databank.h"
#include "fluids/message_fill.h"

namespace hx::batch {
namespace {

namespace bt = batch_text;
using fluids::numberForMessage;

void rangeJson(JsonWriter& json, std::string_view name, const fluids::TemperatureRange& range) {
    json.key(name);
    json.beginArray();
    json.number(static_cast<float>(range.low));
    json.number(static_cast<float>(range.high));
    json.endArray();
}

void optionalJson(JsonWriter& json, std::string_view name, const std::optional<double>& value) {
    json.key(name);
    if (value) {
        json.number(static_cast<float>(*value));
    } else {
        json.null();
    }
}

}  // namespace

std::string fluidListText() {
    std::string text;
    for (const fluids::DatabankEntry& entry : fluids::databank()) {
        const fluids::MadeFluid made = fluids::makeDatabankFluid(entry.id, {});
        const fluids::Fluid& fluid = *made.fluid;
        text += entry.id;
        text += " — ";
        text += entry.name;
        text += " (";
        text += entry.kind;
        text += ")\n";
        if (entry.parameters.empty()) {
            text += bt::kFluidNoParameters;
            text += '\n';
        }
        for (const fluids::FluidParameter& p : entry.parameters) {
            text += "  ";
            text += p.key;
            text += " — ";
            text += p.name;
            text += ": ";
            text += numberForMessage(p.low) + " - " + numberForMessage(p.high);
            if (!p.unit.empty()) {
                text += ' ';
                text += p.unit;
            }
            text += bt::kFluidDefault;
            text += numberForMessage(p.defaultValue);
            text += '\n';
        }
        text += bt::kFluidValidity;
        text += fluids::validityText(fluid);
        text += '\n';
        if (fluid.isGas()) {
            text += bt::kFluidGas;
            text += '\n';
        }
        text += bt::kFluidSource;
        text += fluid.source();
        text += "\n\n";
    }
    return text;
}

std::string fluidListJson() {
    std::string out;
    JsonWriter json(out);
    json.beginArray();
    for (const fluids::DatabankEntry& entry : fluids::databank()) {
        const fluids::MadeFluid made = fluids::makeDatabankFluid(entry.id, {});
        const fluids::Fluid& fluid = *made.fluid;
        json.beginObject();
        json.field("id", entry.id);
        json.field("name", entry.name);
        json.field("kind", entry.kind);
        json.field("gas", fluid.isGas());
        json.key("parameters");
        json.beginArray();
        for (const fluids::FluidParameter& p : entry.parameters) {
            json.beginObject();
            json.field("key", p.key);
            json.field("name", p.name);
            json.field("unit", p.unit);
            json.field("low", static_cast<float>(p.low));
            json.field("high", static_cast<float>(p.high));
            json.field("default", static_cast<float>(p.defaultValue));
            json.endObject();
        }
        json.endArray();
        // The temperatures [°C] where each property's correlation holds, with the defaults.
        const fluids::PropertyRanges ranges = fluid.ranges();
        json.key("validity");
        json.beginObject();
        rangeJson(json, "all", fluids::commonRange(ranges));
        rangeJson(json, "Cp", ranges.cp);
        rangeJson(json, "MU", ranges.mu);
        rangeJson(json, "LAMBDA", ranges.lambda);
        rangeJson(json, "RO", ranges.rho);
        const fluids::PhaseLimits limits = fluid.phaseLimits();
        optionalJson(json, "freezing", limits.freezing);
        optionalJson(json, "boiling", limits.boiling);
        json.endObject();
        json.field("source", fluid.source());
        json.endObject();
    }
    json.endArray();
    out += '\n';
    return out;
}

}  // namespace hx::batch
