#include "cases/fluid_key.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

#include "cases/case_file.h"
#include "cases/case_file_texts.h"
#include "core/case_inputs.h"
#include "core/design_case.h"
#include "core/water.h"
#include "fluids/chosen_fluid.h"
#include "fluids/databank.h"
#include "fluids/message_fill.h"

namespace hx {
namespace {

constexpr std::array<std::string_view, 7> kPropertyKeys{"Cp1",     "Cp2",     "MU1", "MU2",
                                                        "LAMBDA1", "LAMBDA2", "RO"};
constexpr std::array<std::string_view, 4> kTemperatureKeys{"T1n", "T2n", "T1k", "T2k"};

[[noreturn]] void refuse(const std::string& message) {
    throw InputError(std::string(kFluidKey), message);
}

}  // namespace

FluidChoice readFluidChoice(const nlohmann::json& value) {
    if (!value.is_object() || !value.contains("id") || !value["id"].is_string()) {
        refuse(std::string(case_text::kFluidNotObject));
    }
    FluidChoice choice;
    choice.id = value["id"].get<std::string>();
    for (const auto& [name, parameter] : value.items()) {
        if (name == "id") {
            continue;
        }
        if (!parameter.is_number()) {
            refuse(fluids::fillText(case_text::kFluidParameterNotNumber, {{"key", name}}));
        }
        choice.parameters.emplace_back(name, parameter.get<double>());
    }
    // In the order the databank lists them (a JSON object has none): the file written back and
    // the report name them alike. A key the fluid has not goes last, to be refused by name.
    if (const fluids::DatabankEntry* entry = fluids::findDatabankEntry(choice.id)) {
        const auto place = [entry](const std::string& key) {
            const auto& list = entry->parameters;
            return std::find_if(list.begin(), list.end(),
                                [&key](const fluids::FluidParameter& p) { return p.key == key; }) -
                   list.begin();
        };
        std::stable_sort(
            choice.parameters.begin(), choice.parameters.end(),
            [&place](const auto& a, const auto& b) { return place(a.first) < place(b.first); });
    }
    return choice;
}

namespace {

/// The shortest decimal that reads back to the same double ("46", "6.8", "0.3").
std::string shortestDecimal(double value) {
    std::array<char, 32> text{};
    const auto end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
    return std::string(text.data(), end);
}

}  // namespace

FluidCase applyFluidKey(const nlohmann::json& input) {
    FluidCase result{input, std::nullopt};
    if (!input.is_object() || !input.contains(kFluidKey)) {
        return result;
    }
    for (std::string_view property : kPropertyKeys) {
        if (input.contains(property)) {
            refuse(
                fluids::fillText(case_text::kFluidAndProperty, {{"key", std::string(property)}}));
        }
    }
    FluidChoice choice = readFluidChoice(input[std::string(kFluidKey)]);
    // The fluid itself first: an unknown id or parameter is named even without temperatures.
    const fluids::MadeFluid made = fluids::makeDatabankFluid(choice.id, choice.parameters);
    if (!made.fluid) {
        refuse(made.error);
    }
    const bool gas = made.fluid->isGas();
    result.input.erase(std::string(kFluidKey));
    DesignCase dc;
    for (std::string_view t : kTemperatureKeys) {
        if (!input.contains(t) || !input[std::string(t)].is_number()) {
            return result;  // the reading names what is missing
        }
    }
    dc.T1n = static_cast<float>(input["T1n"].get<double>());
    dc.T2n = static_cast<float>(input["T2n"].get<double>());
    dc.T1k = static_cast<float>(input["T1k"].get<double>());
    dc.T2k = static_cast<float>(input["T2k"].get<double>());
    setPropertyTemperatures(dc);
    const fluids::ChosenProperties chosen = fluids::chosenProperties(choice, dc.TM1, dc.TM2);
    if (input.contains("MEDIUM") && input["MEDIUM"].is_number() &&
        mediumOf(static_cast<std::int16_t>(input["MEDIUM"].get<double>())) !=
            (gas ? Medium::Gas : Medium::Liquid)) {
        refuse(std::string(gas ? case_text::kFluidIsGas : case_text::kFluidIsLiquid));
    }
    if (chosen.refused()) {
        refuse(chosen.refusal);
    }
    const fluids::MediumProperties& p = chosen.properties;
    result.input["Cp1"] = p.Cp1;
    result.input["Cp2"] = p.Cp2;
    result.input["MU1"] = p.MU1;
    result.input["MU2"] = p.MU2;
    result.input["LAMBDA1"] = p.LAMBDA1;
    result.input["LAMBDA2"] = p.LAMBDA2;
    result.input["RO"] = p.RO;
    result.fluid = std::move(choice);
    return result;
}

std::string fluidObjectText(const FluidChoice& fluid) {
    std::string text = "{\"id\": " + nlohmann::json(fluid.id).dump();
    for (const auto& [key, value] : fluid.parameters) {
        text += ", " + nlohmann::json(key).dump() + ": " + shortestDecimal(value);
    }
    return text + "}";
}

}  // namespace hx
