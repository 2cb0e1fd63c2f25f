// The databank: every entry makes a fluid within its own ranges; parameters are checked.
#include <gtest/gtest.h>

#include <set>

#include "fluids/databank.h"
#include "fluids/fluid_check.h"

namespace hx::fluids {
namespace {

TEST(Databank, EveryEntryMakesAPlausibleFluidWithItsDefaults) {
    std::set<std::string_view> ids;
    for (const DatabankEntry& entry : databank()) {
        EXPECT_TRUE(ids.insert(entry.id).second) << "twice: " << entry.id;
        const MadeFluid made = makeDatabankFluid(entry.id, {});
        ASSERT_TRUE(made.fluid) << entry.id << ": " << made.error;
        EXPECT_FALSE(made.fluid->source().empty()) << entry.id;
        const PropertyRanges r = made.fluid->ranges();
        // Somewhere in the middle of the cp range, within every range, the values are physical.
        const double t = std::max({r.cp.low, r.mu.low, r.lambda.low, r.rho.low, -20.0}) + 15.0;
        const FluidProperties p = made.fluid->at(t);
        EXPECT_GT(p.cp, 0.4) << entry.id;
        EXPECT_LT(p.cp, 16) << entry.id;
        EXPECT_GT(p.mu, 0.005) << entry.id;
        EXPECT_GT(p.lambda, 0.01) << entry.id;
        EXPECT_LT(p.lambda, 0.8) << entry.id;
        EXPECT_GT(p.rho, 0.05) << entry.id;
        EXPECT_NE(checkFluidTemperature(*made.fluid, t).verdict, FluidVerdict::Refused)
            << entry.id << " at " << t;
        for (const FluidParameter& parameter : entry.parameters) {
            EXPECT_LE(parameter.low, parameter.defaultValue) << entry.id;
            EXPECT_GE(parameter.high, parameter.defaultValue) << entry.id;
        }
    }
    for (const char* id : {"iso_vg_22",
                           "iso_vg_32",
                           "iso_vg_46",
                           "iso_vg_68",
                           "iso_vg_100",
                           "iso_vg_150",
                           "iso_vg_220",
                           "iso_vg_320",
                           "transformer_oil",
                           "diesel_fuel",
                           "mineral_oil",
                           "ethylene_glycol_water",
                           "propylene_glycol_water",
                           "water",
                           "ethylene_glycol",
                           "propylene_glycol",
                           "methanol",
                           "ethanol",
                           "acetone",
                           "toluene",
                           "n_heptane",
                           "air",
                           "nitrogen",
                           "oxygen",
                           "carbon_dioxide",
                           "methane",
                           "hydrogen",
                           "argon"}) {
        EXPECT_TRUE(ids.count(id)) << id;
    }
}

TEST(Databank, GasesAreGasesAndLiquidsLiquids) {
    EXPECT_TRUE(makeDatabankFluid("air", {}).fluid->isGas());
    EXPECT_FALSE(makeDatabankFluid("water", {}).fluid->isGas());
}

TEST(Databank, ParametersOverrideDefaults) {
    const MadeFluid made = makeDatabankFluid("mineral_oil", {{"NU100", 7.5}, {"RO15", 880}});
    ASSERT_TRUE(made.fluid) << made.error;
    EXPECT_EQ(made.values, (std::vector<double>{46, 7.5, 880}));
    EXPECT_EQ(made.fluid->at(15).rho, 880);
}

TEST(Databank, RefusalsNameTheProblem) {
    const struct {
        const char* id;
        std::vector<std::pair<std::string, double>> given;
        const char* expected;
    } cases[] = {
        {"olive_oil",
         {},
         "Среды \"olive_oil\" нет в справочнике. Список сред: hxcooler-batch "
         "--fluids."},
        {"air", {{"X", 0.3}}, "У среды \"air\" нет параметра X; ее параметры: P."},
        {"methanol", {{"P", 1}}, "У среды \"methanol\" нет параметра P; ее параметры: нет."},
        {"ethylene_glycol_water",
         {{"X", 0.7}},
         "Параметр X среды \"ethylene_glycol_water\" (0.7) вне допустимого диапазона 0.1 - 0.6 ."},
        {"water",
         {{"P", 50}},
         "Параметр P среды \"water\" (50) вне допустимого диапазона 0.1 - "
         "20 МПа."},
        {"mineral_oil",
         {{"NU40", 10}, {"NU100", 12}},
         "Вязкость при 100 гр.Цельс. (NU100 = 12 мм2/с) не меньше вязкости при 40 гр.Цельс. "
         "(NU40 = 10 мм2/с): масло так себя не ведет. Проверьте данные паспорта масла."},
    };
    for (const auto& c : cases) {
        const MadeFluid made = makeDatabankFluid(c.id, c.given);
        EXPECT_FALSE(made.fluid) << c.id;
        EXPECT_EQ(made.error, c.expected);
    }
}

}  // namespace
}  // namespace hx::fluids
