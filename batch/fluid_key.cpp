#include "batch/fluid_key.h"

#include <array>
#include <string_view>

#include "batch/batch_texts.h"
#include "cases/case_file.h"
#include "core/case_inputs.h"
#include "core/design_case.h"
#include "fluids/databank.h"
#include "fluids/message_fill.h"
#include "run/case_fluid.h"

namespace hx::batch {
namespace {

namespace bt = batch_text;
constexpr std::string_view kFluidKey = kFluidField;
constexpr std::array<std::string_view, 7> kPropertyKeys{"Cp1",     "Cp2",     "MU1", "MU2",
                                                        "LAMBDA1", "LAMBDA2", "RO"};
constexpr std::array<std::string_view, 4> kTemperatureKeys{"T1n", "T2n", "T1k", "T2k"};

[[noreturn]] void refuse(const std::string& message) {
    throw InputError(std::string(kFluidKey), message);
}

FluidKey readKey(const nlohmann::json& value) {
    if (!value.is_object() || !value.contains("id") || !value["id"].is_string()) {
        refuse(std::string(bt::kFluidNotObject));
    }
    FluidKey key;
    key.id = value["id"].get<std::string>();
    for (const auto& [name, parameter] : value.items()) {
        if (name == "id") {
            continue;
        }
        if (!parameter.is_number()) {
            refuse(fluids::fillText(bt::kFluidParameterNotNumber, {{"key", name}}));
        }
        key.parameters.emplace_back(name, parameter.get<double>());
    }
    return key;
}

}  // namespace

FluidCase applyFluidKey(const nlohmann::json& input) {
    FluidCase result{input, std::nullopt, {}};
    if (!input.is_object() || !input.contains(kFluidKey)) {
        return result;
    }
    for (std::string_view property : kPropertyKeys) {
        if (input.contains(property)) {
            refuse(fluids::fillText(bt::kFluidAndProperty, {{"key", std::string(property)}}));
        }
    }
    FluidKey key = readKey(input[std::string(kFluidKey)]);
    const fluids::MadeFluid made = fluids::makeDatabankFluid(key.id, key.parameters);
    if (!made.fluid) {
        refuse(made.error);
    }
    result.input.erase(std::string(kFluidKey));
    for (std::string_view t : kTemperatureKeys) {
        if (!input.contains(t) || !input[std::string(t)].is_number()) {
            return result;  // the reading names what is missing
        }
    }
    Duty duty;
    duty.T1n = static_cast<float>(input["T1n"].get<double>());
    duty.T2n = static_cast<float>(input["T2n"].get<double>());
    duty.T1k = static_cast<float>(input["T1k"].get<double>());
    duty.T2k = static_cast<float>(input["T2k"].get<double>());
    const bool gas = made.fluid->isGas();
    if (input.contains("MEDIUM") && input["MEDIUM"].is_number() &&
        mediumOf(static_cast<std::int16_t>(input["MEDIUM"].get<double>())) !=
            (gas ? Medium::Gas : Medium::Liquid)) {
        refuse(std::string(gas ? bt::kFluidIsGas : bt::kFluidIsLiquid));
    }
    const MediumAtDuty medium = mediumAt(*made.fluid, duty);
    if (medium.refused()) {
        refuse(medium.check.refusal);
    }
    for (const std::string& warning : medium.check.warnings) {
        result.warnings.push_back({bt::kFluidWarningId, warning});
    }
    const MediumProperties& p = medium.properties;
    result.input["Cp1"] = p.Cp1;
    result.input["Cp2"] = p.Cp2;
    result.input["MU1"] = p.MU1;
    result.input["MU2"] = p.MU2;
    result.input["LAMBDA1"] = p.LAMBDA1;
    result.input["LAMBDA2"] = p.LAMBDA2;
    result.input["RO"] = p.RO;
    result.fluid = std::move(key);
    return result;
}

std::string fluidReportLine(const FluidKey& fluid) {
    const fluids::MadeFluid made = fluids::makeDatabankFluid(fluid.id, fluid.parameters);
    const fluids::DatabankEntry* entry = fluids::findDatabankEntry(fluid.id);
    if (!made.fluid || entry == nullptr) {
        return {};
    }
    std::string line(bt::kFluidReportLine);
    line += entry->name;
    for (std::size_t k = 0; k < entry->parameters.size(); ++k) {
        const fluids::FluidParameter& p = entry->parameters[k];
        line += k == 0 ? ", " : "; ";
        line += p.key;
        line += " = ";
        line += fluids::numberForMessage(made.values[k]);
        if (!p.unit.empty()) {
            line += ' ';
            line += p.unit;
        }
    }
    line += bt::kFluidReportSource;
    line += made.fluid->source();
    line += "\r\n";
    return line;
}

}  // namespace hx::batch
