// The design margins' rules: their texts and ranges in words, and the typical values offered
// for them, checked against the published tables they come from.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "core/design_margins.h"
#include "rules/margin_rules.h"
#include "rules/typical_margins.h"

namespace hx {
namespace {

TEST(MarginRules, RangesInWordsAndUnits) {
    EXPECT_EQ(marginRangeText(Margin::RF1), "не меньше 0 и меньше 0.01");
    EXPECT_EQ(marginRangeText(Margin::RF2), "не меньше 0 и меньше 0.01");
    EXPECT_EQ(marginRangeText(Margin::LAMBDA_WALL), "больше 5 и меньше 450");
    EXPECT_EQ(marginUnit(Margin::RF1), " м2*К/Вт");
    EXPECT_EQ(marginUnit(Margin::LAMBDA_WALL), " Вт/(м*К)");
    EXPECT_EQ(marginName(Margin::RF2), "Загрязнение со стороны воды");
}

TEST(MarginRules, AdmissibleValuesAtTheEdges) {
    const struct {
        Margin m;
        float value;
        bool admissible;
    } cases[] = {
        {Margin::RF1, 0, true},
        {Margin::RF1, -0.0f, true},  // a clean surface however it is written
        {Margin::RF1, -1e-9f, false},
        {Margin::RF2, std::nextafter(0.01f, 0.0f), true},
        {Margin::RF2, 0.01f, false},
        {Margin::LAMBDA_WALL, 5, false},
        {Margin::LAMBDA_WALL, std::nextafter(5.0f, 6.0f), true},
        {Margin::LAMBDA_WALL, std::nextafter(450.0f, 0.0f), true},
        {Margin::LAMBDA_WALL, 450, false},
        {Margin::LAMBDA_WALL, INFINITY, false},
        {Margin::RF1, NAN, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isAdmissibleMargin(c.m, c.value), c.admissible)
            << marginKey(c.m) << " " << c.value;
    }
}

// TEMA, table RGP-T-2.4, cooling water in h·ft²·°F/Btu: water up to 125 °F at up to 3 ft/s and
// above, then water above 125 °F likewise; river water as its average.
TEST(TypicalMargins, CoolingWaterIsTemasTableInSi) {
    const struct {
        const char* name;
        double tema[4];
    } table[] = {
        {"Морская вода", {0.0005, 0.0005, 0.001, 0.001}},
        {"Оборотная вода градирни, с водоподготовкой", {0.001, 0.001, 0.002, 0.002}},
        {"Оборотная вода градирни, без водоподготовки", {0.003, 0.003, 0.005, 0.004}},
        {"Городская или артезианская вода", {0.001, 0.001, 0.002, 0.002}},
        {"Речная вода", {0.003, 0.002, 0.004, 0.003}},
        {"Жесткая вода", {0.003, 0.003, 0.005, 0.005}},
        {"Замкнутый контур, дистиллированная вода", {0.0005, 0.0005, 0.0005, 0.0005}},
        {"Замкнутый контур охлаждения двигателя", {0.001, 0.001, 0.001, 0.001}},
    };
    ASSERT_EQ(coolingWaters().size(), std::size(table));
    for (std::size_t i = 0; i < std::size(table); ++i) {
        const CoolingWater& w = coolingWaters()[i];
        EXPECT_EQ(w.name, table[i].name);
        const CoolingWaterConditions conditions[] = {
            {false, false}, {false, true}, {true, false}, {true, true}};
        for (int c = 0; c < 4; ++c) {
            // 1 h·ft²·°F/Btu = 0.1761 m²·K/W; the table's SI values carry three figures.
            EXPECT_NEAR(w.fouling(conditions[c]), table[i].tema[c] * 0.1761, 0.6e-6)
                << w.name << " column " << c;
        }
    }
}

TEST(TypicalMargins, EveryValueLiesInItsMarginsRange) {
    for (const CoolingWater& w : coolingWaters()) {
        for (float f : {w.upTo52Slow, w.upTo52Fast, w.above52Slow, w.above52Fast}) {
            EXPECT_TRUE(isAdmissibleMargin(Margin::RF2, f)) << w.name;
            EXPECT_GT(f, 0.0f) << w.name;
        }
    }
    for (const TypicalValue& v : processFouling()) {
        EXPECT_TRUE(isAdmissibleMargin(Margin::RF1, v.value)) << v.name;
        EXPECT_GT(v.value, 0.0f) << v.name;
    }
    for (const TypicalValue& v : tubeMaterials()) {
        EXPECT_TRUE(isAdmissibleMargin(Margin::LAMBDA_WALL, v.value)) << v.name;
    }
}

// Holman, Heat Transfer, table A-2 (metals at 20 °C), and Incropera and DeWitt, table A.1
// (titanium at 300 K): each typical conductivity within 10 % of the handbook's.
TEST(TypicalMargins, ConductivitiesAgreeWithTheHandbooks) {
    const struct {
        const char* name;
        double handbook;
    } table[] = {{"Нержавеющая сталь", 16.3},
                 {"Углеродистая сталь", 54},
                 {"Латунь", 111},
                 {"Медь", 386},
                 {"Титан", 21.9},
                 {"Алюминий", 204}};
    ASSERT_EQ(tubeMaterials().size(), std::size(table));
    for (std::size_t i = 0; i < std::size(table); ++i) {
        EXPECT_EQ(tubeMaterials()[i].name, table[i].name);
        EXPECT_NEAR(tubeMaterials()[i].value, table[i].handbook, 0.1 * table[i].handbook)
            << table[i].name;
    }
}

}  // namespace
}  // namespace hx
