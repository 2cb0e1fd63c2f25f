#include "rules/input_quantities.h"

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "core/case_inputs.h"
#include "rules/input_rows.h"
#include "rules/margin_rules.h"

namespace hx {
namespace {

// Every key names one quantity, and the design's rows and margins are those quantities: a row
// or a margin reads its key, label, unit and range nowhere else.
TEST(InputQuantities, EveryKeyNamesOneQuantityAndTheRowsAndMarginsAreThem) {
    std::set<std::string> keys;
    for (std::size_t i = 0; i < kQuantityCount; ++i) {
        const auto q = static_cast<Quantity>(i);
        const QuantityText& t = quantityText(q);
        EXPECT_TRUE(keys.insert(std::string(t.key)).second) << t.key;
        EXPECT_EQ(quantityOfKey(t.key), q) << t.key;
        EXPECT_FALSE(t.label.empty()) << t.key;
        EXPECT_FALSE(t.prompt.empty()) << t.key;
    }
    EXPECT_FALSE(quantityOfKey("t1n"));  // keys are spelled exactly
    for (std::int16_t row = kFirstRow; row <= kLastRow; ++row) {
        const Quantity q = quantityOfRow(row);
        EXPECT_EQ(rowOfQuantity(q), row);
        EXPECT_EQ(rowLabel(row), quantityText(q).label);
        EXPECT_EQ(rowUnit(row), quantityText(q).unit);
    }
    for (Margin m : kMargins) {
        EXPECT_EQ(marginOfQuantity(quantityOfMargin(m)), m);
        EXPECT_EQ(marginKey(m), quantityText(quantityOfMargin(m)).key);
        EXPECT_EQ(rowOfQuantity(quantityOfMargin(m)), 0);
    }
    EXPECT_FALSE(marginOfQuantity(Quantity::G2));
    EXPECT_THROW(quantityOfRow(20), std::out_of_range);
}

struct AdmitCase {
    Quantity q;
    double value;
    bool admitted;
};

// The bounds and their inclusions: a row's range is open and never holds 0, a fouling may be 0,
// the rating's counts are whole as typed and include both ends, its water flow its upper end.
TEST(InputQuantities, RangesAdmitWhatEachQuantityMayBe) {
    DesignCase dc;
    dc.MEDIUM = code(Medium::Liquid);
    dc.T1n = 90;
    dc.T2n = 20;
    const AdmitCase cases[] = {
        {Quantity::G1, 0, false},          {Quantity::G1, 99.9, true},
        {Quantity::G1, 100, false},        {Quantity::T1k, 20, false},
        {Quantity::T1k, 50, true},         {Quantity::T1k, 90, false},
        {Quantity::RF1, 0, true},          {Quantity::RF1, 0.01, false},
        {Quantity::LAMBDA_WALL, 5, false}, {Quantity::LAMBDA_WALL, 385, true},
        {Quantity::PAIR, 1, true},         {Quantity::PAIR, 17, true},
        {Quantity::PAIR, 18, false},       {Quantity::PAIR, 2.5, false},
        {Quantity::N, 1000, true},         {Quantity::N, 1.0000001, false},
        {Quantity::N, 0, false},           {Quantity::G2, 100, true},
        {Quantity::G2, 0, false},          {Quantity::G2, 100.001, false},
    };
    for (const AdmitCase& c : cases) {
        EXPECT_EQ(quantityRange(c.q, dc).admits(c.value), c.admitted)
            << quantityText(c.q).key << " = " << c.value;
    }
    // A property's bounds follow the kind of medium: a gas is far thinner than any liquid.
    dc.MEDIUM = code(Medium::Gas);
    EXPECT_TRUE(quantityRange(Quantity::RO, dc).admits(1.2));
    dc.MEDIUM = code(Medium::Liquid);
    EXPECT_FALSE(quantityRange(Quantity::RO, dc).admits(1.2));
}

}  // namespace
}  // namespace hx
