// The calculation run as a whole: selection, final pass, section counts, identities on real
// duties, and every failure kind reached from a design case.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/calculation.h"
#include "core/numeric.h"
#include "core/sections.h"
#include "duties.h"
#include "test_support.h"

namespace hx {
namespace {

using namespace hx::testing;  // the duties

/// The failure kind a run ends with, or no value when it completes.
std::optional<FailureKind> failureOf(const Duty& d) {
    DutyRun r(d);
    try {
        r.run();
        return std::nullopt;
    } catch (const CalculationError& e) {
        return e.kind();
    }
}

TEST(MaxIndex, LargestWithTiesToTheHigherIndex) {
    BoundedArray<float, 1, 17> a;
    EXPECT_EQ(Calculation::MAXINDEX(a, 17), 17);  // all equal (nothing accepted)
    EXPECT_EQ(Calculation::MAXINDEX(a, 1), 1);
    a(3) = 500;
    a(9) = 500;
    a(12) = 499;
    EXPECT_EQ(Calculation::MAXINDEX(a, 17), 9);
    EXPECT_EQ(Calculation::MAXINDEX(a, 8), 3);
    a(17) = 501;
    EXPECT_EQ(Calculation::MAXINDEX(a, 16), 9);
    EXPECT_EQ(Calculation::MAXINDEX(a, 17), 17);
}

TEST(SectionCount, StandardRuleForTenMetres) {
    // Start R(10) div R(ls), then up to 1.2·10 = 12 m installed.
    const std::pair<float, int> cases[] = {{1.5f, 8}, {3, 4}, {4.5f, 3}, {6, 2}, {12, 1}};
    for (const auto& [ls, expected] : cases) {
        EXPECT_EQ(standardSectionCount(10, ls), expected) << ls;
    }
    EXPECT_EQ(standardSectionCount(30, 6), 6);  // start 5, 5·6 = 30 < 36
}

TEST(SectionCount, NonStandardRuleAddsOne) {
    EXPECT_EQ(nonStandardSectionCount(10, 6), 3);     // R(12) div R(6) + 1
    EXPECT_EQ(nonStandardSectionCount(10, 2.5f), 7);  // R(2.5) = 2
    EXPECT_EQ(nonStandardSectionCount(10, 0.6f), 13);
}

TEST(SectionCount, FailuresNameTheirKind) {
    try {
        (void)nonStandardSectionCount(10, 0.5f);  // rounds to 0 sections
        FAIL();
    } catch (const CalculationError& e) {
        EXPECT_EQ(e.kind(), FailureKind::DivisionByZero);
    }
    try {
        (void)standardSectionCount(40000, 1.5f);
        FAIL();
    } catch (const CalculationError& e) {
        EXPECT_EQ(e.kind(), FailureKind::Int16Overflow);
    }
}

/// Checks that hold for every completed run with a result.
void expectConsistentResult(const DutyRun& r) {
    const DesignCase& dc = r.dc;
    SCOPED_TRACE("variant " + std::to_string(dc.VARIANT_IDX));
    // Heat taken by the water equals heat given by the medium, to single precision.
    EXPECT_FLOAT_EQ(dc.Q, static_cast<float>(double{dc.G2} * dc.CP_W * (dc.T2k - dc.T2n)));
    // The area carries the load with the coefficient it was computed from.
    EXPECT_NEAR(double{dc.KT} * dc.F_REQ * dc.DT_MEAN, dc.Q * 1000.0, 2e-6 * dc.Q * 1000.0);
    // The chosen exchanger meets its own limits.
    EXPECT_LE(dc.W2, 5.0f);
    EXPECT_LE(dc.W1, dc.MEDIUM == 1 ? 5.0f : 100.0f);
    EXPECT_LE(dc.DP1, 0.5f * dc.DELTAP1);
    EXPECT_LE(dc.DP2, 0.5f * dc.DELTAP2);
    EXPECT_GT(dc.KT, 0);
    EXPECT_GT(dc.L_REQ, 0);
}

TEST(CalculationRun, StandardLiquidChoosesTheLargestCoefficientAndReproducesIt) {
    DutyRun r(kOil);
    r.run();
    const DesignCase& dc = r.dc;
    ASSERT_TRUE(r.calc.hasResult());
    expectConsistentResult(r);
    ASSERT_EQ(r.trace.size(), 17u);

    // The chosen pair has the largest KT of the accepted ones; the final pass gives it again.
    for (const VariantOutcome& v : r.trace) {
        EXPECT_EQ(v.accepted, dc.OK_VAR(v.index) != 0);
        EXPECT_EQ(dc.K_VAR(v.index), v.accepted ? v.KT : 0.0f);
        if (v.accepted) {
            EXPECT_LE(v.KT, dc.K_VAR(dc.VARIANT_IDX));
        }
    }
    const VariantOutcome& chosen = r.trace[static_cast<std::size_t>(dc.VARIANT_IDX - 1)];
    EXPECT_EQ(dc.KT, chosen.KT);
    EXPECT_EQ(dc.L_REQ, chosen.L_REQ);
    EXPECT_EQ(dc.DP1, chosen.DP1);
    EXPECT_EQ(dc.DP2, chosen.DP2);
    EXPECT_EQ(dc.D1, chosen.D1);
    EXPECT_EQ(dc.VARIANT_CUR, dc.VARIANT_IDX);

    // Section counts: smallest count reaching 1.2·L_REQ for every standard length.
    for (int k = 0; k <= 3; ++k) {
        if (dc.LS(k) > 0) {
            EXPECT_GE(dc.NSEC(k) * dc.LS(k), static_cast<float>(1.2 * dc.L_REQ)) << k;
            EXPECT_LT((dc.NSEC(k) - 1) * dc.LS(k), static_cast<float>(1.2 * dc.L_REQ)) << k;
        }
    }
}

TEST(CalculationRun, RejectionsFollowTheLimits) {
    DutyRun r(kOil);
    r.run();
    for (const VariantOutcome& v : r.trace) {
        SCOPED_TRACE(v.index);
        const bool tooFast = v.W2 > 5.0f || v.W1 > 5.0f;
        EXPECT_EQ(v.rejectedBy == Rejection::Velocity, tooFast);
        if (!tooFast) {
            const bool tooMuchDrop = v.DP1 > 0.5f * kOil.DELTAP1 || v.DP2 > 0.5f * kOil.DELTAP2;
            EXPECT_EQ(v.rejectedBy == Rejection::PressureDrop, tooMuchDrop);
            EXPECT_EQ(v.accepted, !tooMuchDrop);
        }
    }
}

TEST(CalculationRun, GasIsAllowedUpToOneHundredMetresPerSecond) {
    DutyRun r(kAir);
    r.run();
    ASSERT_TRUE(r.calc.hasResult());
    expectConsistentResult(r);
    bool fastAccepted = false;
    for (const VariantOutcome& v : r.trace) {
        fastAccepted = fastAccepted || (v.accepted && v.W1 > 5.0f);
        EXPECT_EQ(v.rejectedBy == Rejection::Velocity, v.W1 > 100.0f || v.W2 > 5.0f);
    }
    EXPECT_TRUE(fastAccepted);  // a liquid would have lost these pairs
}

TEST(CalculationRun, NonStandardChecksTheGivenExchanger) {
    DutyRun r(nonStandard(kOil, 57, 4, 89, 5, 6));
    r.run();
    const DesignCase& dc = r.dc;
    ASSERT_TRUE(r.calc.hasResult());
    expectConsistentResult(r);
    EXPECT_EQ(dc.VARIANT_IDX, 1);
    EXPECT_EQ(dc.VARIANT_CUR, 1);
    EXPECT_EQ(r.trace.size(), 1u);
    EXPECT_EQ(dc.D1, 57);  // the user's sizes stay
    EXPECT_EQ(dc.NSEC(0), nonStandardSectionCount(dc.L_REQ, 6));
}

TEST(CalculationRun, NoSuitablePairLeavesTheLastPairAndNoCoefficients) {
    Duty strict = kOil;
    strict.DELTAP1 = 1e-4f;
    DutyRun r(strict);
    r.run();
    EXPECT_FALSE(r.calc.hasResult());
    EXPECT_EQ(r.dc.VARIANT_IDX, 17);
    EXPECT_EQ(r.dc.OK_VAR(17), 0);
    for (float k : r.dc.K_VAR) {
        EXPECT_EQ(k, 0);
    }
    EXPECT_EQ(r.dc.D1, 159);  // pair 17 loaded by the final pass
    EXPECT_EQ(r.dc.DELTA1, 4.5f);
}

TEST(CalculationRun, AFollowingRunOverwritesTheEarlierMode) {
    DutyRun r(nonStandard(kOil, 57, 4, 89, 5, 6));
    r.run();
    r.dc.STANDARD = 1;
    r.trace.clear();
    r.run();
    EXPECT_EQ(r.trace.size(), 17u);
    DutyRun fresh(kOil);
    fresh.run();
    EXPECT_EQ(r.dc.VARIANT_IDX, fresh.dc.VARIANT_IDX);
    EXPECT_EQ(r.dc.KT, fresh.dc.KT);
    EXPECT_EQ(r.dc.D1, fresh.dc.D1);
}

struct FailureCase {
    const char* what;
    Duty duty;
    FailureKind kind;
    friend void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.what; }
};

class RunFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(RunFailure, EndsWithItsNamedFailure) {
    EXPECT_EQ(failureOf(GetParam().duty), GetParam().kind) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    RealDuties, RunFailure,
    ::testing::Values(
        FailureCase{"equal end differences 80->40 against 20->60",
                    withTemperatures(kOil, 80, 40, 20, 60), FailureKind::DivisionByZero},
        FailureCase{"no water temperature rise", withTemperatures(kOil, 90, 50, 20, 20),
                    FailureKind::DivisionByZero},
        FailureCase{"water leaves hotter than the medium enters",
                    withTemperatures(kOil, 50, 40, 20, 60), FailureKind::InvalidLog},
        FailureCase{"no bore: wall of half the diameter", nonStandard(kOil, 57, 28.5f, 89, 5, 6),
                    FailureKind::DivisionByZero},
        FailureCase{"no bore: wall above half the diameter", nonStandard(kOil, 57, 29, 89, 5, 6),
                    FailureKind::InvalidLog},
        FailureCase{"accepted exchanger with 0.5 m sections", nonStandard(kOil, 57, 4, 89, 5, 0.5f),
                    FailureKind::DivisionByZero},
        FailureCase{"friction factor beyond the float range", viscousTrickle(),
                    FailureKind::Overflow},
        FailureCase{"negative extrapolated water viscosity at the wall", hotGas(),
                    FailureKind::NegativePower},
        FailureCase{"more than 32767 sections", endlessGasCooler(), FailureKind::Int16Overflow}),
    [](const ::testing::TestParamInfo<FailureCase>& info) {
        return hx::testing::testNameOf(info.param.what);
    });

TEST(RunFailure, EqualMeanTemperaturesDivideByZero) {
    // Stage 2 takes 70 -> 30 °C against water 10 -> 90 °C: both means are 50 °C. Re-entering
    // the water outlet as 60 °C afterwards leaves the means as they were and the ends positive,
    // so the run reaches the wall properties of the medium, on a line through one point.
    DutyRun r(withTemperatures(kOil, 70, 30, 10, 90));
    ASSERT_EQ(r.dc.TM1, r.dc.TM2);
    r.dc.T2k = 60;
    try {
        r.run();
        FAIL();
    } catch (const CalculationError& e) {
        EXPECT_EQ(e.kind(), FailureKind::DivisionByZero);
    }
}

// The screening loads the catalogue texts of a pair only where they are kept: with the chosen
// pair, or with the pair the run failed on, as loading every pair whole would leave them.
TEST(RunFailure, LeavesTheCatalogueTextsOfThePairItFailedOn) {
    for (const Duty& d : {viscousTrickle(), hotGas()}) {
        DutyRun r(d);
        EXPECT_THROW(r.run(), CalculationError);
        const auto failedOn = static_cast<std::int16_t>(r.trace.size() + 1);
        DesignCase expected;
        Calculation(expected).HEATEXCHANGER(failedOn);
        EXPECT_EQ(r.dc.D1S, expected.D1S) << "pair " << failedOn;
        EXPECT_EQ(r.dc.DELTA1S, expected.DELTA1S);
        EXPECT_EQ(r.dc.D2S, expected.D2S);
        EXPECT_EQ(r.dc.DELTA2S, expected.DELTA2S);
        EXPECT_EQ(r.dc.LS_TEXT, expected.LS_TEXT);
    }
}

TEST(RunFailure, IterationWithoutEnoughPassesDoesNotConverge) {
    DutyRun r(kOil);
    Calculation limited(r.dc, 1);
    try {
        limited.run();
        FAIL();
    } catch (const CalculationError& e) {
        EXPECT_EQ(e.kind(), FailureKind::NoConvergence);
    }
}

// Without a result the answer "no suitable exchanger" stands, whatever fails in computing what
// will not be shown; with a result every failure is reported.
TEST(RunWithoutResult, FailureInTheFinalPassOfTheLastPairIsNotReported) {
    Duty d = endlessGasCooler();
    d.DELTAP1 = 1e-3f;  // nothing passes now; pair 17 still needs more than 32767 sections
    DutyRun r(d);
    EXPECT_NO_THROW(r.run());
    EXPECT_FALSE(r.calc.hasResult());
    EXPECT_EQ(r.dc.VARIANT_IDX, 17);
}

TEST(RunWithoutResult, SectionCountOfARejectedExchangerIsNotReported) {
    Duty fast = nonStandard(kOil, 57, 4, 89, 5, 0.5f);
    fast.G1 = 15;  // 7.5 m/s in the annulus: rejected
    DutyRun r(fast);
    EXPECT_NO_THROW(r.run());
    EXPECT_FALSE(r.calc.hasResult());
    EXPECT_EQ(r.trace.at(0).rejectedBy, Rejection::Velocity);
}

}  // namespace
}  // namespace hx
