/*
 * Holds the databank as a table built once, on the first call to databank(). Each entry lists its
 * parameters with range and default, plus a plain maker function that reads the values by
 * position. makeDatabankFluid fills every value with its default and overwrites the given ones by
 * key, checking each against its range. For oils it also checks the viscosity pair, then passes
 * the full vector to the entry's maker. A parameter list's order must therefore match the indices
 * its maker reads.
 */
#include "fluids/databank.h"

#include "fluids/cooled_water.h"
#include "fluids/dippr_liquid.h"
#include "fluids/fluid_texts.h"
#include "fluids/glycol_water.h"
#include "fluids/ideal_gas.h"
#include "fluids/message_fill.h"
#include "fluids/mineral_oil.h"
#include "fluids/pure_substances.h"

namespace hx::fluids {
namespace {

using Values = std::vector<double>;

// --- Parameters ---
std::vector<FluidParameter> dataSheet(double nu40, double nu100, double ro15) {
    // The order NU40, NU100, RO15 is the one the oil makers read as v[0], v[1], v[2], and the one
    // makeDatabankFluid's oil check relies on when it compares values[1] with values[0]. Each oil
    // gets its own defaults, but all oils share these ranges.
    return {{"NU40", text::kNu40, text::kUnitKinematic, 1.0, 2000.0, nu40},
            {"NU100", text::kNu100, text::kUnitKinematic, 0.5, 200.0, nu100},
            {"RO15", text::kRo15, text::kUnitDensity, 700.0, 1100.0, ro15}};
}
// One parameter, read by the glycol makers as v[0]; it defaults to 0.3 within 0.1 to 0.6.
const std::vector<FluidParameter> kMassFraction{
    {"X", text::kMassFraction, text::kUnitFraction, 0.1, 0.6, 0.3}};
// Up to 20 MPa, below the critical pressure, where the saturation line ends.
const std::vector<FluidParameter> kWaterPressure{
    {"P", text::kPressure, text::kUnitPressure, 0.1, 20.0, 1.0}};
// The default of 0.101325 MPa is one standard atmosphere; the gas makers read it as v[0].
const std::vector<FluidParameter> kGasPressure{
    {"P", text::kPressure, text::kUnitPressure, 0.001, 10.0, 0.101325}};

// --- Makers ---
std::unique_ptr<Fluid> lubricatingOil(const Values& v) {
    // The two oil makers differ only in the PetroleumClass they pass.
    return std::make_unique<MineralOil>(OilDataSheet{v[0], v[1], v[2]},
                                        PetroleumClass::LubricatingOil);
}
std::unique_ptr<Fluid> fuelOil(const Values& v) {
    return std::make_unique<MineralOil>(OilDataSheet{v[0], v[1], v[2]}, PetroleumClass::FuelOil);
}
std::unique_ptr<Fluid> ethyleneGlycolWater(const Values& v) {
    return std::make_unique<GlycolWater>(Glycol::Ethylene, v[0]);
}
std::unique_ptr<Fluid> propyleneGlycolWater(const Values& v) {
    return std::make_unique<GlycolWater>(Glycol::Propylene, v[0]);
}
std::unique_ptr<Fluid> water(const Values& v) {
    return std::make_unique<CooledWater>(v[0]);
}
// Each instantiation on a static data object is a separate plain function, so it fits the entry's
// `make` pointer. A liquid has no parameters, so its values vector is empty and ignored.
template <const DipprLiquidData& data>
std::unique_ptr<Fluid> liquid(const Values&) {
    return std::make_unique<DipprLiquid>(data);
}
template <const GasData& data>
std::unique_ptr<Fluid> gas(const Values& v) {
    return std::make_unique<IdealGas>(data, v[0]);
}

// The order here is the order databank() returns. Ids must differ because findDatabankEntry stops
// at the first match. mineral_oil carries the same defaults as iso_vg_46.
std::vector<DatabankEntry> buildDatabank() {
    namespace s = substance;
    // Typical data-sheet values of paraffinic R&O (turbine and hydraulic) oils of viscosity
    // index about 100 by grade (ISO 3448), a naphthenic transformer oil (IEC 60296) and a diesel
    // fuel (EN 590).
    return {
        {"iso_vg_22", "Минеральное масло ISO VG 22", text::kKindOils, dataSheet(22, 4.3, 862),
         lubricatingOil},
        {"iso_vg_32", "Минеральное масло ISO VG 32", text::kKindOils, dataSheet(32, 5.4, 868),
         lubricatingOil},
        {"iso_vg_46", "Минеральное масло ISO VG 46", text::kKindOils, dataSheet(46, 6.8, 870),
         lubricatingOil},
        {"iso_vg_68", "Минеральное масло ISO VG 68", text::kKindOils, dataSheet(68, 8.7, 876),
         lubricatingOil},
        {"iso_vg_100", "Минеральное масло ISO VG 100", text::kKindOils, dataSheet(100, 11.1, 880),
         lubricatingOil},
        {"iso_vg_150", "Минеральное масло ISO VG 150", text::kKindOils, dataSheet(150, 14.5, 885),
         lubricatingOil},
        {"iso_vg_220", "Минеральное масло ISO VG 220", text::kKindOils, dataSheet(220, 18.5, 890),
         lubricatingOil},
        {"iso_vg_320", "Минеральное масло ISO VG 320", text::kKindOils, dataSheet(320, 23.5, 895),
         lubricatingOil},
        {"transformer_oil", "Трансформаторное масло", text::kKindOils, dataSheet(9.0, 2.4, 875),
         lubricatingOil},
        {"diesel_fuel", "Дизельное топливо", text::kKindOils, dataSheet(2.7, 1.15, 835), fuelOil},
        {"mineral_oil", "Минеральное масло по данным паспорта", text::kKindOils,
         dataSheet(46, 6.8, 870), lubricatingOil},
        {"ethylene_glycol_water", "Водный раствор этиленгликоля", text::kKindGlycols, kMassFraction,
         ethyleneGlycolWater},
        {"propylene_glycol_water", "Водный раствор пропиленгликоля", text::kKindGlycols,
         kMassFraction, propyleneGlycolWater},
        {"water", "Вода", text::kKindWater, kWaterPressure, water},
        {"ethylene_glycol", "Этиленгликоль", text::kKindOrganic, {}, liquid<s::kEthyleneGlycol>},
        {"propylene_glycol",
         "Пропиленгликоль",
         text::kKindOrganic,
         {},
         liquid<s::kPropyleneGlycol>},
        {"methanol", "Метанол", text::kKindOrganic, {}, liquid<s::kMethanol>},
        {"ethanol", "Этанол", text::kKindOrganic, {}, liquid<s::kEthanol>},
        {"acetone", "Ацетон", text::kKindOrganic, {}, liquid<s::kAcetone>},
        {"toluene", "Толуол", text::kKindOrganic, {}, liquid<s::kToluene>},
        {"n_heptane", "н-Гептан", text::kKindOrganic, {}, liquid<s::kHeptane>},
        {"air", "Воздух", text::kKindGases, kGasPressure, gas<s::kAir>},
        {"nitrogen", "Азот", text::kKindGases, kGasPressure, gas<s::kNitrogen>},
        {"oxygen", "Кислород", text::kKindGases, kGasPressure, gas<s::kOxygen>},
        {"carbon_dioxide", "Диоксид углерода", text::kKindGases, kGasPressure,
         gas<s::kCarbonDioxide>},
        {"methane", "Метан", text::kKindGases, kGasPressure, gas<s::kMethane>},
        {"hydrogen", "Водород", text::kKindGases, kGasPressure, gas<s::kHydrogen>},
        {"argon", "Аргон", text::kKindGases, kGasPressure, gas<s::kArgon>},
    };
}

// Builds the comma-separated keys for the unknown-parameter message, or "нет" for an entry without
// parameters, such as methanol.
std::string keyList(const DatabankEntry& entry) {
    std::string keys;
    for (const FluidParameter& p : entry.parameters) {
        if (!keys.empty()) {
            keys += ", ";
        }
        keys += p.key;
    }
    return keys.empty() ? "нет" : keys;
}

}  // namespace

// A function-local static is initialized once, even with concurrent first calls. It lives to
// program end, so the pointers from findDatabankEntry and the entries' views stay valid.
const std::vector<DatabankEntry>& databank() {
    static const std::vector<DatabankEntry> entries = buildDatabank();
    return entries;
}

// Linear search over the table; returns the first entry whose id matches.
const DatabankEntry* findDatabankEntry(std::string_view id) {
    for (const DatabankEntry& entry : databank()) {
        if (entry.id == id) {
            return &entry;
        }
    }
    return nullptr;
}

MadeFluid makeDatabankFluid(std::string_view id,
                            const std::vector<std::pair<std::string, double>>& given) {
    MadeFluid made;
    const DatabankEntry* entry = findDatabankEntry(id);
    if (entry == nullptr) {
        // On an unknown id both values and fluid stay empty.
        made.error = fillText(text::kUnknownFluid, {{"id", std::string(id)}});
        return made;
    }
    // Defaults go in first, so values is full-size before any given value is stored by index, and
    // an unnamed parameter keeps its default.
    for (const FluidParameter& p : entry->parameters) {
        made.values.push_back(p.defaultValue);
    }
    // Pairs are applied in order, so a repeated key ends with its last value. The first bad pair
    // returns at once, leaving fluid null and values partly filled.
    for (const auto& [key, value] : given) {
        std::size_t k = 0;
        while (k < entry->parameters.size() && entry->parameters[k].key != key) {
            ++k;
        }
        if (k == entry->parameters.size()) {
            made.error =
                fillText(text::kUnknownParameter,
                         {{"id", std::string(id)}, {"key", key}, {"keys", keyList(*entry)}});
            return made;
        }
        const FluidParameter& p = entry->parameters[k];
        // The negated form also refuses NaN, since every comparison with NaN is false. Both bounds
        // are accepted: NU40 = 2000 passes, 2000.5 does not.
        if (!(value >= p.low && value <= p.high)) {
            made.error = fillText(text::kParameterOutOfRange, {{"id", std::string(id)},
                                                               {"key", key},
                                                               {"value", numberForMessage(value)},
                                                               {"low", numberForMessage(p.low)},
                                                               {"high", numberForMessage(p.high)},
                                                               {"unit", std::string(p.unit)}});
            return made;
        }
        made.values[k] = value;
    }
    // Runs after every override, so it sees the final pair. The defaults 46 and 6.8 pass; given
    // NU100 = 50 with the default NU40 = 46, the fluid is refused. Equal values are refused too.
    if (entry->kind == text::kKindOils && !(made.values[1] < made.values[0])) {
        made.error =
            fillText(text::kNu100NotBelowNu40, {{"nu40", numberForMessage(made.values[0])},
                                                {"nu100", numberForMessage(made.values[1])}});
        return made;
    }
    // The maker receives every value in the entry's parameter order.
    made.fluid = entry->make(made.values);
    return made;
}

}  // namespace hx::fluids
