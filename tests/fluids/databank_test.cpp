// The databank: every entry makes a fluid within its own ranges; parameters are checked.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>

#include "core/fixed_text.h"
#include "fluids/chosen_fluid.h"
#include "fluids/databank.h"
#include "fluids/fluid_check.h"

namespace hx::fluids {
namespace {

TEST(Databank, EveryEntryMakesAPlausibleFluidWithItsDefaults) {
    std::set<std::string_view> ids;
    for (const DatabankEntry& entry : databank()) {
        // insert reports false for an id already seen.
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
        // The probe temperature lies inside every lower bound, so it may not be refused.
        EXPECT_NE(checkFluidTemperature(*made.fluid, t).verdict, FluidVerdict::Refused)
            << entry.id << " at " << t;
        for (const FluidParameter& parameter : entry.parameters) {
            EXPECT_LE(parameter.low, parameter.defaultValue) << entry.id;
            EXPECT_GE(parameter.high, parameter.defaultValue) << entry.id;
        }
    }
    // Each named fluid must be present. Further entries are allowed.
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
    // values lists every parameter of the entry in its own order. NU40 was not given, so it keeps
    // its default of 46.
    EXPECT_EQ(made.values, (std::vector<double>{46, 7.5, 880}));
    // At 15 °C the density equals RO15 exactly.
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

/// The words of a text, in order, whatever the blanks and line ends between them.
std::vector<std::string> words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    // operator>> skips every kind of whitespace, including \r and \n, so wrapping cannot change
    // the words.
    for (std::string word; in >> word;) {
        out.push_back(word);
    }
    return out;
}

// The report's lines naming a fluid stand within the report's width on screen, on paper and in
// the batch tool's text: a long source is broken at blanks, the further lines indented, no word
// lost, cut or moved.
TEST(Databank, TheReportLinesOfEveryFluidFitTheReport) {
    for (const DatabankEntry& entry : databank()) {
        const MadeFluid made = makeDatabankFluid(entry.id, {});
        ASSERT_TRUE(made.fluid) << entry.id;
        // The fluid is given by id alone, with no parameters, so the defaults apply.
        const std::string text = fluidReportLine({std::string(entry.id), {}});
        // The loop below only visits lines that end in CRLF. Requiring the text to end in CRLF
        // leaves nothing unchecked after the last break.
        ASSERT_TRUE(text.ends_with("\r\n")) << entry.id;
        const std::string head = "   СРЕДА ИЗ СПРАВОЧНИКА: " + std::string(entry.name);
        EXPECT_TRUE(text.starts_with(head)) << text;
        std::size_t start = 0;
        for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos;
             start = end + 2) {
            const std::string line = text.substr(start, end - start);
            // Width is counted in characters, not bytes, because the heading is written in
            // Cyrillic.
            EXPECT_LE(characterCount(line), kReportTextWidth) << entry.id << ": " << line;
            EXPECT_NE(line.find_first_not_of(' '), std::string::npos) << entry.id;
            if (start > 0) {
                // Lines after the first are indented by exactly five blanks.
                EXPECT_EQ(line.find_first_not_of(' '), 5u) << entry.id << ": " << line;
            }
        }
        const std::vector<std::string> all = words(text);
        const std::vector<std::string> source = words(made.fluid->source());
        // Strictly greater, so the word before the source exists and can be checked as the label.
        ASSERT_GT(all.size(), source.size());
        // The source's words must close the text in their original order.
        EXPECT_TRUE(std::equal(source.begin(), source.end(), all.end() - source.size()))
            << entry.id;
        EXPECT_EQ(all[all.size() - source.size() - 1], "источник:") << entry.id;
    }
}

}  // namespace
}  // namespace hx::fluids
