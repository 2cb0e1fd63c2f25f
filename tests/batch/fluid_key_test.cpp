// The key FLUID: the medium's seven properties computed from the databank at the case's TM1 and
// TM2, and the cases it refuses.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "batch/case_runner.h"
#include "fluids/databank.h"
#include "fluids/own_medium.h"
#include "tests/batch/tool_run.h"

namespace hx::batch {
namespace {

using nlohmann::json;

/// The light-oil duty of the examples: TM1 = 65 °C, TM2 = 27.5 °C.
json oilDuty() {
    return json::parse(R"({"STANDARD": 1, "MEDIUM": 1, "USER_NAME": "Петров П.П.", "G1": 1.5,
        "T1n": 90, "T2n": 20, "T1k": 40, "T2k": 35, "DELTAP1": 1, "DELTAP2": 1})");
}

json withFluid(json input, json fluid) {
    input["FLUID"] = std::move(fluid);
    return input;
}

TEST(FluidKey, ComputesTheSevenPropertiesAndRunsAsIfTyped) {
    const json fluid = {{"id", "mineral_oil"}, {"NU40", 46}, {"NU100", 6.8}, {"RO15", 870}};
    const CaseOutcome byFluid = runCaseObject(withFluid(oilDuty(), fluid));
    ASSERT_TRUE(byFluid.ok()) << byFluid.failure->message;

    const auto made = fluids::makeDatabankFluid("iso_vg_46", {});
    const fluids::MediumProperties p = fluids::mediumProperties(*made.fluid, 65.0f, 27.5f);
    json typed = oilDuty();
    typed["Cp1"] = p.Cp1;
    typed["Cp2"] = p.Cp2;
    typed["MU1"] = p.MU1;
    typed["MU2"] = p.MU2;
    typed["LAMBDA1"] = p.LAMBDA1;
    typed["LAMBDA2"] = p.LAMBDA2;
    typed["RO"] = p.RO;
    const CaseOutcome byHand = runCaseObject(typed);
    ASSERT_TRUE(byHand.ok());
    EXPECT_EQ(byFluid.record.MU2, p.MU2);
    EXPECT_EQ(byFluid.record.KT, byHand.record.KT);
    // The same report, but for the lines under the input data naming the fluid: its name,
    // parameters and source broken at blanks into lines of the report's width.
    EXPECT_EQ(byFluid.report.piece(1), byHand.report.piece(1));
    const std::string& piece2 = byFluid.report.piece(2);
    ASSERT_TRUE(piece2.starts_with(byHand.report.piece(2)));
    std::string named = piece2.substr(byHand.report.piece(2).size());
    EXPECT_TRUE(
        named.starts_with("   СРЕДА ИЗ СПРАВОЧНИКА: Минеральное масло по данным паспорта, "
                          "NU40 = 46\r\n     мм2/с; NU100 = 6.8 мм2/с; RO15 = 870 кг/м3; "))
        << named;
    EXPECT_TRUE(named.ends_with("\r\n"));
    for (std::size_t at; (at = named.find("\r\n     ")) != std::string::npos;) {
        named.replace(at, 7, " ");
    }
    EXPECT_EQ(named,
              "   СРЕДА ИЗ СПРАВОЧНИКА: Минеральное масло по данным паспорта, NU40 = 46 "
              "мм2/с; NU100 = 6.8 мм2/с; RO15 = 870 кг/м3; источник: " +
                  made.fluid->source() + "\r\n");
    for (int k = 3; k <= 5; ++k) {
        EXPECT_EQ(byFluid.report.piece(k), byHand.report.piece(k));
    }
    EXPECT_EQ(byFluid.report.screen, byHand.report.screen);
    ASSERT_TRUE(byFluid.fluid);
    EXPECT_EQ(byFluid.fluid->id, "mineral_oil");
}

TEST(FluidKey, JsonOutputEchoesTheKeyAndThePropertiesUsed) {
    const auto run = testing::runTool(
        "--json", withFluid(oilDuty(), {{"id", "iso_vg_46"}, {"RO15", 880}}).dump());
    EXPECT_EQ(run.status, 0) << run.err;
    const json out = json::parse(run.out);
    EXPECT_EQ(out["fields"]["FLUID"], json::parse(R"({"id": "iso_vg_46", "RO15": 880})"));
    const auto made = fluids::makeDatabankFluid("iso_vg_46", {{"RO15", 880}});
    EXPECT_EQ(out["fields"]["RO"].get<float>(),
              fluids::mediumProperties(*made.fluid, 65, 27.5f).RO);
}

TEST(FluidKey, WarnsSlightlyOutsideTheFluidsRange) {
    json hot = withFluid(oilDuty(), {{"id", "iso_vg_46"}});
    hot["T1n"] = 250;
    hot["T1k"] = 60;  // TM1 = 155 °C, 5 K above the oil's range
    const CaseOutcome outcome = runCaseObject(hot);
    ASSERT_TRUE(outcome.ok()) << outcome.failure->message;
    ASSERT_GE(outcome.warnings.size(), 4u);
    EXPECT_EQ(outcome.warnings[0].id, "fluid_extrapolated");
    EXPECT_NE(outcome.warnings[1].message.find("Вязкость среды при 155 гр.Цельс."),
              std::string::npos)
        << outcome.warnings[1].message;
}

TEST(FluidKey, RefusalsNameTheProblem) {
    json both = withFluid(oilDuty(), {{"id", "iso_vg_46"}});
    both["MU2"] = 2.2;
    json gasAsLiquid = withFluid(oilDuty(), {{"id", "air"}});
    json boiling = withFluid(oilDuty(), {{"id", "methanol"}});  // 65 °C: above its boiling point
    const struct {
        json input;
        const char* expected;
    } cases[] = {
        {both, "Заданы и среда из справочника (FLUID), и ее свойство MU2"},
        {withFluid(oilDuty(), "iso_vg_46"), "Поле «FLUID» должно быть объектом"},
        {withFluid(oilDuty(), {{"id", "olive_oil"}}), "Среды \"olive_oil\" нет в справочнике"},
        {withFluid(oilDuty(), {{"id", "water"}, {"P", "1"}}),
         "Параметр «P» среды FLUID должен быть числом."},
        {gasAsLiquid, "Среда FLUID - газ, а MEDIUM = 1 (жидкость). Задайте MEDIUM = 2."},
        {boiling, "среда кипит"},
    };
    for (const auto& c : cases) {
        const CaseOutcome outcome = runCaseObject(c.input);
        ASSERT_FALSE(outcome.ok()) << c.expected;
        EXPECT_EQ(outcome.status, ExitStatus::InvalidInput);
        EXPECT_EQ(outcome.failure->field, "FLUID");
        EXPECT_NE(outcome.failure->message.find(c.expected), std::string::npos)
            << outcome.failure->message;
    }
}

TEST(FluidKey, MissingTemperaturesAreNamedByTheReading) {
    json input = withFluid(oilDuty(), {{"id", "iso_vg_46"}});
    input.erase("T2k");
    const CaseOutcome outcome = runCaseObject(input);
    ASSERT_FALSE(outcome.ok());
    EXPECT_EQ(outcome.failure->field, "T2k");
}

}  // namespace
}  // namespace hx::batch
