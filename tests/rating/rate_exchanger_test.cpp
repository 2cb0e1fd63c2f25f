// The rating of an existing exchanger: the outlets it finds must be those at which the design
// of the same exchanger needs exactly the installed length.
#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "fluids/message_fill.h"
#include "rating/diagnosis.h"
#include "rating/rate_exchanger.h"
#include "run/case_run.h"
#include "tests/rating/rating_cases.h"

namespace hx {
namespace {

/// The warnings of `warnings` with the id `id`, in order.
std::vector<Warning> withId(const std::vector<Warning>& warnings, std::string_view id) {
    std::vector<Warning> found;
    for (const Warning& w : warnings) {
        if (w.id == id) {
            found.push_back(w);
        }
    }
    return found;
}

struct ConsistencyCase {
    const char* name;
    RatingInputs (*inputs)();
};

void PrintTo(const ConsistencyCase& c, std::ostream* os) {
    *os << c.name;
}

class RatingConsistency : public ::testing::TestWithParam<ConsistencyCase> {};

// A design run of the same exchanger on the rated outlets, with the properties the rating
// used, needs the installed length, and both streams carry the same heat.
TEST_P(RatingConsistency, TheDesignOnTheRatedOutletsNeedsTheInstalledLength) {
    const RatingInputs in = GetParam().inputs();
    const RatingOutcome rated = rateExchanger(in);
    ASSERT_TRUE(rated.ok()) << rated.failure->message;
    const RatingResult& r = rated.result;
    EXPECT_GT(r.T1k, in.T2n);
    EXPECT_LT(r.T1k, in.T1n);

    CaseInputs design = caseInputsOf(rated.record);
    design.duty.T1k = r.T1k;
    design.duty.T2k = r.T2k;
    design.properties = r.properties;
    const RunOutcome check = runCase(design, RunTexts::NumbersOnly);
    ASSERT_TRUE(check.ok()) << check.failure->message;
    const double installed = double{in.exchanger.L} * in.exchanger.N;
    EXPECT_NEAR(check.record.L_REQ / installed, 1.0, 1e-3);

    // Q = G1·Cp1·(T1н − T1к) = G2·CP_W·(T2к − T2н).
    const double q1 = double{in.G1} * r.properties.Cp1 * (double{in.T1n} - r.T1k);
    const double q2 = double{in.G2} * check.record.CP_W * (double{r.T2k} - in.T2n);
    EXPECT_NEAR(r.Q / q1, 1.0, 1e-4);
    EXPECT_NEAR(q2 / q1, 1.0, 1e-4);

    // ε of the counter-current exchanger from its NTU and rate ratio.
    const double c1 = double{in.G1} * r.properties.Cp1;
    const double c2 = double{in.G2} * check.record.CP_W;
    const double cr = std::min(c1, c2) / std::max(c1, c2);
    const double ntu = r.NTU;
    const double eps = std::abs(1.0 - cr) < 1e-9 ? ntu / (1.0 + ntu)
                                                 : (1.0 - std::exp(-ntu * (1.0 - cr))) /
                                                       (1.0 - cr * std::exp(-ntu * (1.0 - cr)));
    EXPECT_NEAR(r.EPSILON / eps, 1.0, 1e-3) << "NTU " << ntu << ", Cr " << cr;
}

INSTANTIATE_TEST_SUITE_P(Cases, RatingConsistency,
                         ::testing::Values(ConsistencyCase{"OilCataloguePair", oilCooler},
                                           ConsistencyCase{"OwnLiquidUserTubes", ownLiquid},
                                           ConsistencyCase{"AirCataloguePair", air},
                                           ConsistencyCase{"EqualRates", equalRates},
                                           ConsistencyCase{"LaminarFouled", laminarFouled}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Rating, ARequiredOutletGivesTheSurfaceToSpareOrTheShortfall) {
    RatingInputs in = oilCooler();
    const RatingOutcome rated = rateExchanger(in);
    ASSERT_TRUE(rated.ok()) << rated.failure->message;
    const float T1k = rated.result.T1k;

    // The rated outlet itself needs the installed surface: nothing to spare.
    in.requiredT1k = T1k;
    RatingOutcome exact = rateExchanger(in);
    ASSERT_TRUE(exact.ok());
    ASSERT_TRUE(exact.result.required);
    EXPECT_NEAR(exact.result.required->reserve, 0.0f, 0.1f);

    // A warmer outlet needs less: the exchanger has surface and fouling to spare.
    in.requiredT1k = T1k + 5;
    exact = rateExchanger(in);
    ASSERT_TRUE(exact.result.required);
    EXPECT_GT(exact.result.required->reserve, 10.0f);
    EXPECT_GT(exact.result.required->foulingAvailable, 0.0f);
    EXPECT_TRUE(withId(exact.warnings, "surface_shortfall").empty());

    // A colder one needs more: the shortfall is a warning.
    in.requiredT1k = T1k - 5;
    exact = rateExchanger(in);
    ASSERT_TRUE(exact.result.required);
    EXPECT_LT(exact.result.required->reserve, 0.0f);
    EXPECT_LT(exact.result.required->foulingAvailable, 0.0f);
    EXPECT_EQ(withId(exact.warnings, "surface_shortfall").size(), 1u);
}

TEST(Rating, DropsBeyondThoseAllowedAreAWarningNotARefusal) {
    RatingInputs in = oilCooler();
    in.drops = AllowedDrops{0.01f, 0.01f};
    const RatingOutcome rated = rateExchanger(in);
    ASSERT_TRUE(rated.ok()) << rated.failure->message;
    const std::vector<Warning> drops = withId(rated.warnings, "pressure_drop_beyond_allowed");
    ASSERT_EQ(drops.size(), 2u);
    EXPECT_NE(drops[0].message.find("охлаждаемой среды"), std::string::npos);
    EXPECT_NE(drops[1].message.find("воды"), std::string::npos);
    // The drops are those of the installed length, not of half of it or of a section.
    const RatingOutcome free = rateExchanger(oilCooler());
    EXPECT_EQ(free.result.DP1, rated.result.DP1);
    EXPECT_GT(rated.result.DP1, 0.01f);
}

TEST(Rating, WhereNoOutletFillsTheLengthTheFailureSaysWhy) {
    // Little water through a long exchanger: it would leave hotter than the water table and
    // the rows allow (100 °C) long before the medium is cooled to fill 600 m.
    RatingInputs in = oilCooler();
    in.T1n = 180;
    in.G2 = 0.2f;
    in.exchanger.N = 100;
    const RatingOutcome rated = rateExchanger(in);
    ASSERT_FALSE(rated.ok());
    EXPECT_NE(rated.failure->message.find("Нет конечной температуры среды"), std::string::npos)
        << rated.failure->message;
    EXPECT_NE(rated.failure->message.find("600 м"), std::string::npos) << rated.failure->message;
}

TEST(Rating, InputsTheDesignDoesNotCheckAreRefusedByName) {
    struct Refusal {
        const char* field;
        void (*spoil)(RatingInputs&);
    };
    const Refusal refusals[] = {
        {"FLUID", [](RatingInputs& in) { in.fluid.reset(); }},
        {"PAIR", [](RatingInputs& in) { in.exchanger.pair = 18; }},
        {"N", [](RatingInputs& in) { in.exchanger.N = 0; }},
        {"L", [](RatingInputs& in) { in.exchanger.L = 0; }},
        {"G2", [](RatingInputs& in) { in.G2 = 0; }},
        {"T1n", [](RatingInputs& in) { in.T1n = 15; }},
        {"T1k", [](RatingInputs& in) { in.requiredT1k = 95; }},
        // The design run's own refusal of a row: its field and message, unchanged.
        {"D2",
         [](RatingInputs& in) {
             in.exchanger.pair = 0;
             in.exchanger.D1 = 38;
             in.exchanger.DELTA1 = 3;
             in.exchanger.D2 = 40;
             in.exchanger.DELTA2 = 3;
         }},
    };
    for (const Refusal& r : refusals) {
        RatingInputs in = oilCooler();
        r.spoil(in);
        const RatingOutcome rated = rateExchanger(in);
        ASSERT_FALSE(rated.ok()) << r.field;
        EXPECT_EQ(rated.failure->field, r.field);
        EXPECT_EQ(rated.failure->kind, FailureKind::InvalidInput);
        EXPECT_FALSE(rated.failure->message.empty());
    }
}

TEST(Rating, AStreamTooFastForTheCatalogueIsRefusedNamingIt) {
    RatingInputs in = oilCooler();
    in.G2 = 40;  // 40 kg/s through a 49 mm bore: over 20 m/s
    const RatingOutcome rated = rateExchanger(in);
    ASSERT_FALSE(rated.ok());
    EXPECT_EQ(rated.failure->field, "W2");
    EXPECT_NE(rated.failure->message.find("Скорость воды"), std::string::npos);
}

// Rate a fouled exchanger, give its outlets to the diagnosis of the same exchanger: the fouling
// found is the one the rating assumed.
TEST(Diagnosis, RecoversTheFoulingAFouledExchangerWasRatedWith) {
    for (RatingInputs (*make)() : {laminarFouled, oilCooler}) {
        RatingInputs in = make();
        in.margins = {0.0003f, 0.0002f, 20};
        const RatingOutcome rated = rateExchanger(in);
        ASSERT_TRUE(rated.ok()) << rated.failure->message;

        const DiagnosisOutcome byWater =
            diagnoseExchanger({in, rated.result.T1k, rated.result.T2k});
        ASSERT_TRUE(byWater.ok()) << byWater.failure->message;
        const FoulingDiagnosis& d = byWater.diagnosis;
        const double d1 = rated.record.D1;
        const double bore = d1 - 2.0 * rated.record.DELTA1;
        EXPECT_NEAR(d.RF_DESIGN, 0.0003 + 0.0002 * d1 / bore, 1e-9);
        EXPECT_NEAR(d.RF_MEASURED / d.RF_DESIGN, 1.0, 0.01);
        ASSERT_TRUE(d.Q2);
        EXPECT_NEAR(*d.Q2 / d.Q1, 1.0, 1e-4);
        EXPECT_TRUE(withId(byWater.warnings, "duty_mismatch").empty());
        EXPECT_TRUE(withId(byWater.warnings, "negative_fouling").empty());

        // The water's flow in place of its outlet gives the same.
        RatingInputs noT2k = in;
        const DiagnosisOutcome byFlow = diagnoseExchanger({noT2k, rated.result.T1k, std::nullopt});
        ASSERT_TRUE(byFlow.ok());
        EXPECT_NEAR(byFlow.diagnosis.RF_MEASURED / d.RF_DESIGN, 1.0, 0.01);
    }
}

TEST(Diagnosis, AnExchangerBetterThanCleanIsToldInWords) {
    // The outlet a clean exchanger gives, but 3 K colder: more than the clean correlations
    // predict.
    RatingInputs in = oilCooler();
    const RatingOutcome clean = rateExchanger(in);
    ASSERT_TRUE(clean.ok());
    in.G2 = 0;
    const DiagnosisOutcome d = diagnoseExchanger({in, clean.result.T1k - 3, clean.result.T2k + 1});
    ASSERT_TRUE(d.ok()) << d.failure->message;
    EXPECT_FALSE(d.diagnosis.foulingMeaningful());
    EXPECT_EQ(withId(d.warnings, "negative_fouling").size(), 1u);
}

TEST(Diagnosis, DutiesFarApartAreAWarningNamingBoth) {
    RatingInputs in = oilCooler();
    const RatingOutcome rated = rateExchanger(in);
    ASSERT_TRUE(rated.ok());
    in.G2 = in.G2 * 1.2f;  // the water meter reads 20 % high
    const DiagnosisOutcome d = diagnoseExchanger({in, rated.result.T1k, rated.result.T2k});
    ASSERT_TRUE(d.ok());
    const std::vector<Warning> mismatch = withId(d.warnings, "duty_mismatch");
    ASSERT_EQ(mismatch.size(), 1u);
    EXPECT_NE(mismatch[0].message.find(fluids::numberForMessage(d.diagnosis.Q1)),
              std::string::npos);

    in.G2 = 0;
    EXPECT_EQ(diagnoseExchanger({in, rated.result.T1k, std::nullopt}).failure->field, "T2k");
}

}  // namespace
}  // namespace hx
