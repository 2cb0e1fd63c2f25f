#include "rules/input_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace hx {
namespace {

// --- List entries: the worked examples, the head of a gas and a tiny value ---

struct EntryCase {
    const char* name;
    std::int16_t row;
    float value;
    float ro;
    float roW;
    std::string expected;
};

class ListEntryTest : public ::testing::TestWithParam<EntryCase> {};

TEST_P(ListEntryTest, JoinsNumberLabelValueUnitAndHead) {
    const EntryCase& c = GetParam();
    DesignCase dc;
    dc.RO = c.ro;
    dc.RO_W = c.roW;
    EXPECT_EQ(listEntry(c.row, c.value, dc), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ListEntryTest,
    ::testing::Values(
        EntryCase{"Flow", 1, 2.5F, 0, 0, "  1. G1 =  2.5   кг/с"},
        EntryCase{"InletTemperature", 2, 90, 0, 0, "  2. T1н =  90   гр.Цельс."},
        EntryCase{"FirstPropertyIsNumberOne", 6, 2.1F, 0, 0, "  1. Cp1 =  2.1   кДж/(кг*К)"},
        // H = 0.5 * 10000 / 850 = 5.882353 m
        EntryCase{"MediumDropWithHead", 13, 0.5F, 850, 0, "  1. DELTAP1 =  .5   ат  (5.88 м)"},
        // H = 1 * 10000 / 996 = 10.04016 m of water
        EntryCase{"WaterDropUsesWaterDensity", 14, 1, 850, 996, "  2. DELTAP2 =  1   ат  (10.0 м)"},
        // H = 0.1 * 10000 / 1.2 = 833.3 m of gas
        EntryCase{"GasHead", 13, 0.1F, 1.2F, 996, "  1. DELTAP1 =  .1   ат  (833 м)"},
        EntryCase{"SectionLength", 19, 6, 0, 0, "  5. L =  6   м"},
        EntryCase{"TinyValueInExponentForm", 1, 0.00005F, 0, 0, "  1. G1 =  5E-05   кг/с"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ListEntry, EntriesSortInRowOrderWithinEachList) {
    DesignCase dc;
    dc.RO = 850;
    dc.RO_W = 996;
    const std::int16_t groups[][2] = {{1, 5}, {6, 12}, {13, 14}, {15, 19}};
    // Values chosen so that sorting by value text would give another order.
    const float values[] = {90, 0.5F, 1000, 3, 20, 7, 0.01F};
    for (const auto& g : groups) {
        std::vector<std::string> entries;
        for (std::int16_t row = g[1]; row >= g[0]; --row) {
            entries.push_back(listEntry(row, values[row - g[0]], dc));
        }
        std::sort(entries.begin(), entries.end());
        for (std::int16_t row = g[0]; row <= g[1]; ++row) {
            EXPECT_EQ(entries[static_cast<std::size_t>(row - g[0])],
                      listEntry(row, values[row - g[0]], dc));
        }
    }
}

// --- Ranges: the acceptance rule on the range of a row ---

struct RangeCase {
    const char* name;
    std::int16_t row;
    std::int16_t medium;
    float T1n, T2n, D1, D2;
    float value;
    bool accepted;
};

class RowRangeTest : public ::testing::TestWithParam<RangeCase> {};

TEST_P(RowRangeTest, AcceptsOnlyStrictlyInside) {
    const RangeCase& c = GetParam();
    DesignCase dc;
    dc.MEDIUM = c.medium;
    dc.T1n = c.T1n;
    dc.T2n = c.T2n;
    dc.D1 = c.D1;
    dc.D2 = c.D2;
    const RowRange r = rowRange(c.row, dc);
    EXPECT_EQ(isAcceptedValue(c.value, r.lower, r.upper), c.accepted);
}

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, RowRangeTest,
    ::testing::Values(RangeCase{"GasViscosityAboveUpper", 8, 2, 0, 0, 0, 0, 0.5F, false},
                      RangeCase{"GasViscosityInside", 8, 2, 0, 0, 0, 0, 0.1F, true},
                      RangeCase{"LiquidViscosityInside", 8, 1, 0, 0, 0, 0, 0.5F, true},
                      RangeCase{"LiquidViscosityAtLower", 9, 1, 0, 0, 0, 0, 0.02F, false},
                      RangeCase{"GasConductivityAtLower", 11, 2, 0, 0, 0, 0, 0.0005F, false},
                      RangeCase{"GasDensityInside", 12, 2, 0, 0, 0, 0, 1.2F, true},
                      RangeCase{"LiquidDensityBelowLower", 12, 1, 0, 0, 0, 0, 1.2F, false},
                      RangeCase{"MediumZeroIsGas", 8, 0, 0, 0, 0, 0, 0.5F, false},
                      RangeCase{"OutletBetweenWaterInletAndMediumInlet", 4, 1, 120, 20, 0, 0, 40,
                                true},
                      RangeCase{"OutletAtWaterInlet", 4, 1, 120, 20, 0, 0, 20, false},
                      RangeCase{"OutletAtMediumInlet", 4, 1, 120, 20, 0, 0, 120, false},
                      RangeCase{"OutletEmptyRange", 4, 1, 20, 20, 0, 0, 20, false},
                      RangeCase{"WaterOutletBelowBoiling", 5, 1, 0, 20, 0, 0, 99.9F, true},
                      RangeCase{"WaterOutletAtBoiling", 5, 1, 0, 20, 0, 0, 100, false},
                      RangeCase{"WaterOutletAtInlet", 5, 1, 0, 20, 0, 0, 20, false},
                      RangeCase{"OuterDiameterAtD1Plus6", 17, 1, 0, 0, 38, 0, 44, false},
                      RangeCase{"OuterDiameterAboveD1Plus6", 17, 1, 0, 0, 38, 0, 44.5F, true},
                      RangeCase{"OuterWallInside", 18, 1, 0, 0, 38, 57, 9, true},
                      RangeCase{"OuterWallAboveHalfGap", 18, 1, 0, 0, 38, 57, 9.5F, false},
                      RangeCase{"OuterWallEmptyRange", 18, 1, 0, 0, 38, 40, 1, false},
                      RangeCase{"ZeroRejectedAtLowerZero", 1, 1, 0, 0, 0, 0, 0, false},
                      RangeCase{"NegativeRejectedAtLowerZero", 13, 1, 0, 0, 0, 0, -3, false},
                      RangeCase{"TinyAcceptedAtLowerZero", 1, 1, 0, 0, 0, 0, 0.00005F, true},
                      RangeCase{"SectionLengthAtLower", 19, 1, 0, 0, 0, 0, 0.1F, false},
                      RangeCase{"MediumInletAtLower", 2, 1, 0, 0, 0, 0, 30, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The bounds of every row, liquid and gas, in one table: T1n = 90, T2n = 20, D1 = 48, D2 = 76.
TEST(RowRange, BoundsOfEveryRow) {
    struct Bounds {
        float lower, upper, gasLower, gasUpper;
    };
    const Bounds expected[] = {
        {0, 100, 0, 100},            // 1 G1
        {30, 1000, 30, 1000},        // 2 T1n
        {0, 100, 0, 100},            // 3 T2n
        {20, 90, 20, 90},            // 4 T1k: (T2n, T1n)
        {20, 100, 20, 100},          // 5 T2k: (T2n, 100)
        {0, 20, 0, 20},              // 6 Cp1
        {0, 20, 0, 20},              // 7 Cp2
        {0.02F, 1000000, 0, 0.2F},   // 8 MU1
        {0.02F, 1000000, 0, 0.2F},   // 9 MU2
        {0.01F, 10, 0.0005F, 0.1F},  // 10 LAMBDA1
        {0.01F, 10, 0.0005F, 0.1F},  // 11 LAMBDA2
        {100, 10000, 0.01F, 100},    // 12 RO
        {0, 10, 0, 10},              // 13 DELTAP1
        {0, 10, 0, 10},              // 14 DELTAP2
        {2, 300, 2, 300},            // 15 D1
        {1, 20, 1, 20},              // 16 DELTA1
        {54, 500, 54, 500},          // 17 D2: (D1 + 6, 500)
        {1, 14, 1, 14},              // 18 DELTA2: (1, (D2 - D1) / 2)
        {0.1F, 30, 0.1F, 30},        // 19 LS(0)
    };
    DesignCase dc;
    dc.T1n = 90;
    dc.T2n = 20;
    dc.D1 = 48;
    dc.D2 = 76;
    for (std::int16_t row = kFirstRow; row <= kLastRow; ++row) {
        const Bounds& b = expected[row - 1];
        dc.MEDIUM = 1;
        const RowRange liquid = rowRange(row, dc);
        dc.MEDIUM = 2;
        const RowRange gas = rowRange(row, dc);
        EXPECT_EQ(liquid.lower, b.lower) << "row " << row;
        EXPECT_EQ(liquid.upper, b.upper) << "row " << row;
        EXPECT_EQ(gas.lower, b.gasLower) << "row " << row;
        EXPECT_EQ(gas.upper, b.gasUpper) << "row " << row;
    }
}

// The range a form shows beside each row: the numbers once every row the range reads has a
// value, a formula of those rows before. T1n = 90, T2n = 20, D1 = 48, D2 = 76 stand in the
// fields all along, as values of an earlier case do: they must not show before their rows have
// values again.
TEST(RowRangeText, NumbersOnceTheRowsItReadsHaveValuesFormulaBefore) {
    DesignCase dc;
    dc.MEDIUM = 1;
    dc.T1n = 90;
    dc.T2n = 20;
    dc.D1 = 48;
    dc.D2 = 76;
    const struct {
        std::int16_t row;
        std::int16_t lastRowWithValue;
        const char* text;
    } cases[] = {
        {1, 0, "больше 0 и меньше 100"},              // fixed bounds need nothing
        {4, 2, "больше T2н и меньше T1н"},            // T2n still missing
        {4, 3, "больше 20 и меньше 90"},              // the issue's own example
        {5, 2, "больше T2н и меньше 100"},            // T2k reads T2n
        {5, 3, "больше 20 и меньше 100"},             //
        {8, 0, "больше .02 и меньше 1000000"},        // the liquid's viscosity, NumberText bounds
        {17, 14, "больше D1 + 6 и меньше 500"},       // D2 reads D1
        {17, 15, "больше 54 и меньше 500"},           //
        {18, 16, "больше 1 и меньше (D2 - D1) / 2"},  // DELTA2 reads D1 and D2
        {18, 17, "больше 1 и меньше 14"},             //
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rowRangeText(c.row, dc, c.lastRowWithValue), c.text) << "row " << c.row;
    }
    dc.MEDIUM = 2;
    EXPECT_EQ(rowRangeText(8, dc, 0), "больше 0 и меньше .2");
    EXPECT_THROW(lastRowOfRange(20), std::out_of_range);
}

// The rows a range is said to read are exactly those its bounds move with: a changed value of a
// listed row moves a bound, a changed value of any other row moves none. The form of the rating
// checks a range once the rows it reads have values, the input window shows its formula until
// then; a row left off the list would let either check against a bound not yet given.
TEST(RowRange, ReadsExactlyTheRowsItsBoundsMoveWith) {
    DesignCase base;
    for (std::int16_t row = kFirstRow; row <= kLastRow; ++row) {
        rowField(base, row) = 10.0F * static_cast<float>(row);
    }
    for (std::int16_t row = kFirstRow; row <= kLastRow; ++row) {
        const std::vector<std::int16_t> reads = rowsRangeReads(row);
        EXPECT_TRUE(std::is_sorted(reads.begin(), reads.end())) << "row " << row;
        EXPECT_EQ(lastRowOfRange(row), reads.empty() ? 0 : reads.back()) << "row " << row;
        const RowRange before = rowRange(row, base);
        for (std::int16_t other = kFirstRow; other <= kLastRow; ++other) {
            DesignCase changed = base;
            rowField(changed, other) += 3.0F;
            const RowRange after = rowRange(row, changed);
            const bool moved = after.lower != before.lower || after.upper != before.upper;
            const bool listed = std::find(reads.begin(), reads.end(), other) != reads.end();
            EXPECT_EQ(moved, listed) << "row " << row << ", changed row " << other;
        }
    }
    EXPECT_THROW(rowsRangeReads(0), std::out_of_range);
}

TEST(RowRange, DerivedBoundsAreRoundedToSingle) {
    DesignCase dc;
    dc.D1 = 38.1F;
    dc.D2 = 57.3F;
    EXPECT_EQ(rowRange(17, dc).lower, static_cast<float>(static_cast<double>(38.1F) + 6.0));
    EXPECT_EQ(rowRange(18, dc).upper,
              static_cast<float>((static_cast<double>(57.3F) - 38.1F) / 2.0));
    EXPECT_EQ(rowRange(18, dc).lower, 1.0F);
    EXPECT_EQ(rowRange(17, dc).upper, 500.0F);
}

// --- Prompts and the texts of a stage ---

TEST(RowPrompt, PropertyRowsShowTheirTemperature) {
    DesignCase dc;
    dc.TM1 = 80;
    dc.TM2 = 35;
    EXPECT_EQ(rowPrompt(6, dc), " Теплоемкость охлаждаемой среды ПРИ ТЕМПЕРАТУРЕ 80 гр.Цельс.");
    EXPECT_EQ(rowPrompt(7, dc), " Теплоемкость охлаждаемой среды ПРИ ТЕМПЕРАТУРЕ 35");
    EXPECT_EQ(rowPrompt(8, dc), " Вязкость охлаждаемой среды ПРИ ТЕМПЕРАТУРЕ 80");
    EXPECT_EQ(rowPrompt(11, dc), " Теплопроводность охлаждаемой среды ПРИ ТЕМПЕРАТУРЕ 35");
    EXPECT_EQ(rowPrompt(12, dc), " Плотность охлаждаемой среды ПРИ ТЕМПЕРАТУРЕ 80");
}

// What the prompt of each stage shows: its text (a property's with its mean temperature), label
// and unit.
TEST(StageTexts, PromptLabelAndUnitOfEachStage) {
    DesignCase dc;
    dc.TM1 = 80;
    dc.TM2 = 25;
    EXPECT_EQ(rowPrompt(1, dc), " Массовый расход охлаждаемой смеси");
    EXPECT_EQ(rowLabel(4), "T1к");
    EXPECT_EQ(rowUnit(5), " гр.Цельс.");

    EXPECT_EQ(rowPrompt(6, dc), " Теплоемкость охлаждаемой среды ПРИ ТЕМПЕРАТУРЕ 80 гр.Цельс.");
    EXPECT_EQ(rowPrompt(9, dc), " Вязкость охлаждаемой среды ПРИ ТЕМПЕРАТУРЕ 25");
    EXPECT_EQ(rowLabel(10), "LAMBDA1");
    EXPECT_EQ(rowUnit(12), " кг/м3");

    EXPECT_EQ(rowPrompt(14, dc),
              " Максимально-возможное гидравлическое сопротивление теплообменника для ВОДЫ");
    EXPECT_EQ(rowUnit(13), " ат");
    EXPECT_EQ(rowPrompt(19, dc), " ДЛИНУ СЕКЦИИ");
    EXPECT_EQ(rowLabel(18), "DELTA2");
    EXPECT_EQ(rowUnit(17), " мм");

    EXPECT_THROW(rowPrompt(0, dc), std::out_of_range);
}

// --- Fields ---

TEST(RowField, EachRowReceivesItsOwnField) {
    DesignCase dc;
    for (std::int16_t row = kFirstRow; row <= kLastRow; ++row) {
        rowField(dc, row) = row;
    }
    const float fields[] = {dc.G1,      dc.T1n, dc.T2n,     dc.T1k,     dc.T2k,
                            dc.Cp1,     dc.Cp2, dc.MU1,     dc.MU2,     dc.LAMBDA1,
                            dc.LAMBDA2, dc.RO,  dc.DELTAP1, dc.DELTAP2, dc.D1,
                            dc.DELTA1,  dc.D2,  dc.DELTA2,  dc.LS(0)};
    for (std::int16_t row = kFirstRow; row <= kLastRow; ++row) {
        EXPECT_EQ(fields[row - 1], row) << "row " << row;
    }
    EXPECT_THROW(rowField(dc, 0), std::out_of_range);
    EXPECT_THROW(rowField(dc, 20), std::out_of_range);
}

// --- Lists ---

struct ListCase {
    std::int16_t row;
    InputList list;
    std::int16_t number;
};

class RowListTest : public ::testing::TestWithParam<ListCase> {};

TEST_P(RowListTest, RowNumberAndListPositionAgree) {
    const ListCase& c = GetParam();
    EXPECT_EQ(listOfRow(c.row), c.list);
    EXPECT_EQ(numberInList(c.row), c.number);
    EXPECT_EQ(rowOfListPosition(c.list, c.number - 1), c.row);
}

INSTANTIATE_TEST_SUITE_P(GroupEnds, RowListTest,
                         ::testing::Values(ListCase{1, InputList::MainParameters, 1},
                                           ListCase{5, InputList::MainParameters, 5},
                                           ListCase{6, InputList::MediumProperties, 1},
                                           ListCase{12, InputList::MediumProperties, 7},
                                           ListCase{13, InputList::PressureDrops, 1},
                                           ListCase{14, InputList::PressureDrops, 2},
                                           ListCase{15, InputList::ExchangerSizes, 1},
                                           ListCase{19, InputList::ExchangerSizes, 5}));

TEST(RowList, PositionsOutsideTheListAreRefused) {
    EXPECT_THROW(rowOfListPosition(InputList::PressureDrops, 2), std::out_of_range);
    EXPECT_THROW(rowOfListPosition(InputList::MainParameters, -1), std::out_of_range);
    EXPECT_THROW(listOfRow(0), std::out_of_range);
    EXPECT_THROW(numberInList(20), std::out_of_range);
}

}  // namespace
}  // namespace hx
