// The key FLUID in a design case file: the property rows it gives at the mean temperatures, the
// file the program writes for a case with a databank medium, and the files it refuses.
#include <string>

#include <gtest/gtest.h>

#include "cases/case_file.h"
#include "fluids/chosen_fluid.h"
#include "rules/input_rows.h"

namespace hx {
namespace {

/// The light-oil duty of the examples (TM1 = 65 °C, TM2 = 27.5 °C) with ISO VG 46 from its
/// data sheet, as the program writes it: FLUID in the place of rows 6..12.
constexpr const char* kOilFile = R"({
  "STANDARD": 1,
  "MEDIUM": 1,
  "USER_NAME": "Петров П.П.",
  "G1": 1.5,
  "T1n": 90,
  "T2n": 20,
  "T1k": 40,
  "T2k": 35,
  "FLUID": {"id": "mineral_oil", "NU40": 46, "NU100": 6.8, "RO15": 870},
  "DELTAP1": 1,
  "DELTAP2": 1
}
)";

const FluidChoice kOil{"mineral_oil", {{"NU40", 46}, {"NU100", 6.8}, {"RO15", 870}}};

CaseEntries readSoFar(const std::string& text) {
    return readCaseEntries(parseCaseText(text), CaseExtent::EnteredSoFar);
}

TEST(FluidFile, RowsAreTheFluidAtTheMeanTemperaturesAndWriteBackAsFluid) {
    const CaseEntries read = readCompleteCase(parseCaseText(kOilFile));
    ASSERT_TRUE(read.fluid);
    EXPECT_EQ(*read.fluid, kOil);
    const fluids::ChosenProperties p = fluids::chosenProperties(kOil, 65, 27.5F);
    ASSERT_FALSE(p.refused()) << p.refusal;
    EXPECT_EQ(read.dc.Cp1, p.properties.Cp1);
    EXPECT_EQ(read.dc.Cp2, p.properties.Cp2);
    EXPECT_EQ(read.dc.MU1, p.properties.MU1);
    EXPECT_EQ(read.dc.MU2, p.properties.MU2);
    EXPECT_EQ(read.dc.LAMBDA1, p.properties.LAMBDA1);
    EXPECT_EQ(read.dc.LAMBDA2, p.properties.LAMBDA2);
    EXPECT_EQ(read.dc.RO, p.properties.RO);
    EXPECT_EQ(caseFileText(read.dc, read.lastRow, {}, read.fluid), kOilFile);
    // Without the choice the same case is the values, as every file before FLUID.
    const std::string typed = caseFileText(read.dc, read.lastRow);
    EXPECT_EQ(typed.find("FLUID"), std::string::npos);
    EXPECT_FALSE(readSoFar(typed).fluid);
}

// A case entered up to any row after the properties, and the parameters as typed (0.3, not
// 0.299999...); before the rows reach past the properties the fluid is not written.
TEST(FluidFile, ReadsBackAtEveryRowPastTheProperties) {
    const FluidChoice glycol{"ethylene_glycol_water", {{"X", 0.3}}};
    DesignCase dc = readCase(parseCaseText(kOilFile));
    for (std::int16_t last = kLastPropertyRow; last <= kLastStandardRow; ++last) {
        const std::string text = caseFileText(dc, last, {}, glycol);
        EXPECT_NE(text.find(R"("FLUID": {"id": "ethylene_glycol_water", "X": 0.3})"),
                  std::string::npos)
            << text;
        const CaseEntries back = readSoFar(text);
        EXPECT_EQ(back.lastRow, last);
        ASSERT_TRUE(back.fluid);
        EXPECT_EQ(*back.fluid, glycol);
        EXPECT_EQ(back.dc.MU2, fluids::chosenProperties(glycol, 65, 27.5F).properties.MU2);
    }
    EXPECT_EQ(caseFileText(dc, kLastTemperatureRow, {}, glycol).find("FLUID"), std::string::npos);
}

TEST(FluidFile, RefusalsNameFluidAndWhatIsWrong) {
    std::string both = kOilFile;
    both.replace(both.find("  \"DELTAP1\""), 0, "  \"RO\": 800,\n");
    std::string noTemperatures = R"({"STANDARD": 1, "MEDIUM": 1, "USER_NAME": "", "G1": 1.5,
        "FLUID": {"id": "iso_vg_46"}})";
    std::string gas = kOilFile;
    gas.replace(gas.find("\"mineral_oil\", \"NU40\": 46, \"NU100\": 6.8, \"RO15\": 870"),
                std::string("\"mineral_oil\", \"NU40\": 46, \"NU100\": 6.8, \"RO15\": 870").size(),
                "\"air\"");
    const struct {
        std::string text;
        const char* expected;
    } cases[] = {
        {both, "Заданы и среда из справочника (FLUID), и ее свойство RO"},
        {noTemperatures, "Поле «FLUID» задано, а температуры T1n, T2n, T1k, T2k - нет"},
        {gas, "Среда FLUID - газ, а MEDIUM = 1 (жидкость)"},
    };
    for (const auto& c : cases) {
        try {
            readSoFar(c.text);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const InputError& error) {
            EXPECT_EQ(error.field(), "FLUID");
            EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos)
                << error.what();
        }
    }
}

}  // namespace
}  // namespace hx
