// The calculation run as a whole: selection, final pass, section counts, identities on real
// duties, and every failure kind reached from a design case.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/calculation.h"
#include "core/numeric.h"
#include "core/sections.h"
#include "core/water.h"
#include "duties.h"
#include "test_support.h"

namespace hx {
namespace {

using namespace hx::testing;  // the duties

/// What a failed run says: kind, cause and field.
struct Failure {
    FailureKind kind;
    FailureCause cause = FailureCause::None;
    std::string field;
    bool operator==(const Failure&) const = default;
    friend void PrintTo(const Failure& f, std::ostream* os) {
        *os << "kind " << static_cast<int>(f.kind) << ", cause " << static_cast<int>(f.cause)
            << ", field " << f.field;
    }
};

/// The failure a run ends with, or no value when it completes.
std::optional<Failure> failureOf(DesignCase dc) {
    Calculation calc(dc);
    try {
        calc.run();
        return std::nullopt;
    } catch (const CalculationError& e) {
        return Failure{e.kind(), e.cause(), std::string(e.field())};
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

TEST(SectionCount, NonStandardRuleAddsOneAndThenWhatIsShort) {
    // L_REQ = 10 m: 1.2·10 = 12 m to install.
    const std::pair<float, int> cases[] = {
        {6, 3},      // exactly R(L): R(12) div 6 + 1, one more than the standard rule
        {2, 7},      // exactly R(L): 12 div 2 + 1
        {2.5f, 7},   // R(2.5) = 2: 12 div 2 + 1 = 7 sections of 2.5 m = 17.5 m
        {0.6f, 20},  // R rounds up: 12 div 1 + 1 = 13 gives 7.8 m; 20 give 12 m
        {1.6f, 8},   // 12 div 2 + 1 = 7 gives 11.2 m; 8 give 12.8 m
        {0.5f, 24},  // R(0.5) = 0: from 1 up to 24 sections of 0.5 m = 12 m
        {0.1f, 120},
    };
    for (const auto& [ls, expected] : cases) {
        EXPECT_EQ(nonStandardSectionCount(10, ls), expected) << ls;
    }
}

/// Expects a section count to fail as too many sections.
void expectTooManySections(const std::function<std::int16_t()>& count) {
    try {
        const std::int16_t n = count();
        ADD_FAILURE() << "counted " << n;
    } catch (const CalculationError& e) {
        EXPECT_EQ(e.kind(), FailureKind::Int16Overflow);
        EXPECT_EQ(e.cause(), FailureCause::TooManySections);
        EXPECT_EQ(e.field(), "NSEC");
    }
}

TEST(SectionCount, CountedWideOnlyTheCountMustFitSixteenBits) {
    // Required lengths beyond 32767 m are counted: 40 000 m in 1.5 m sections is 32 000.
    EXPECT_EQ(standardSectionCount(40000, 1.5f), 32000);
    EXPECT_EQ(standardSectionCount(50000, 12), 5000);
    // 1.2·327 670 = 393 204 m = 32 767·12; 327 680 m needs 32 768 sections.
    EXPECT_EQ(standardSectionCount(327670, 12), 32767);
    expectTooManySections([] { return standardSectionCount(327680, 12); });
    // Non-standard: R(1.2·27 305) = 32 766, + 1 = 32 767 sections of 1 m, enough for 32 766 m;
    // R(1.2·27 305.834) = 32 767 starts at 32 768.
    EXPECT_EQ(nonStandardSectionCount(27305, 1), 32767);
    expectTooManySections([] { return nonStandardSectionCount(27305.834f, 1); });
    // Start within the range, sections added beyond it.
    expectTooManySections([] { return nonStandardSectionCount(20000, 0.6f); });
    expectTooManySections([] { return standardSectionCount(3.0e38f, 1.5f); });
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
    DesignCase dc;
    Failure failure;
    friend void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.what; }
};

class RunFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(RunFailure, EndsWithItsNamedFailure) {
    EXPECT_EQ(failureOf(GetParam().dc), GetParam().failure) << GetParam().what;
}

/// A design case whose rows were re-entered after stage 2: the property temperatures and the
/// water's properties stay as the duty left them.
DesignCase reentered(const Duty& d, float T1n, float T1k, float T2n, float T2k) {
    DesignCase dc = designCaseOf(d);
    dc.T1n = T1n;
    dc.T1k = T1k;
    dc.T2n = T2n;
    dc.T2k = T2k;
    return dc;
}

/// The endless gas cooler in its own exchanger of pair 13's tubes and 3 m sections: about
/// 100 km of tube, more than 32767 sections.
Duty endlessGasCoolerInThreeMetreSections() {
    return nonStandard(endlessGasCooler(), 89, 5, 159, 4.5f, 3);
}

constexpr FailureKind kInvalid = FailureKind::InvalidInput;

INSTANTIATE_TEST_SUITE_P(
    ContradictingData, RunFailure,
    ::testing::Values(FailureCase{"medium leaves at its inlet temperature",
                                  reentered(kOil, 90, 90, 20, 35),
                                  {kInvalid, FailureCause::MediumNotCooled, "T1k"}},
                      FailureCase{"medium warmed",
                                  reentered(kOil, 90, 95, 20, 35),
                                  {kInvalid, FailureCause::MediumNotCooled, "T1k"}},
                      FailureCase{"no water temperature rise",
                                  designCaseOf(withTemperatures(kOil, 90, 50, 20, 20)),
                                  {kInvalid, FailureCause::WaterNotHeated, "T2k"}},
                      FailureCase{"water leaves at the medium's inlet temperature",
                                  designCaseOf(withTemperatures(kOil, 60, 40, 20, 60)),
                                  {kInvalid, FailureCause::TemperatureCross, "T2k"}},
                      FailureCase{"water leaves hotter than the medium enters",
                                  designCaseOf(withTemperatures(kOil, 50, 40, 20, 60)),
                                  {kInvalid, FailureCause::TemperatureCross, "T2k"}},
                      FailureCase{"medium leaves at the water's inlet temperature",
                                  reentered(kOil, 90, 20, 20, 35),
                                  {kInvalid, FailureCause::TemperatureCross, "T1k"}},
                      FailureCase{"equal mean temperatures after re-entry",
                                  reentered(withTemperatures(kOil, 70, 30, 10, 90), 70, 30, 10, 60),
                                  {kInvalid, FailureCause::EqualMeanTemperatures, "TM1"}},
                      FailureCase{"no bore: wall of half the diameter",
                                  designCaseOf(nonStandard(kOil, 57, 28.5f, 89, 5, 6)),
                                  {kInvalid, FailureCause::NoBore, "DELTA1"}},
                      FailureCase{"no bore: wall above half the diameter",
                                  designCaseOf(nonStandard(kOil, 57, 29, 89, 5, 6)),
                                  {kInvalid, FailureCause::NoBore, "DELTA1"}},
                      FailureCase{"annulus closed by the outer wall",
                                  designCaseOf(nonStandard(kOil, 57, 4, 89, 16, 6)),
                                  {kInvalid, FailureCause::ClosedAnnulus, "DELTA2"}},
                      FailureCase{"annulus closed by a wider inner tube re-entered",
                                  designCaseOf(nonStandard(kOil, 90, 4, 89, 5, 6)),
                                  {kInvalid, FailureCause::ClosedAnnulus, "DELTA2"}}),
    [](const ::testing::TestParamInfo<FailureCase>& info) {
        return hx::testing::testNameOf(info.param.what);
    });

/// The user's own exchanger of catalogue pair 17's tubes, in 12 m sections.
Duty inPairSeventeensTubes(const Duty& d) {
    return nonStandard(d, 159, 4.5f, 219, 6, 12);
}

// The user's own exchanger has no other to go on to: a failure while it is computed ends the
// run.
INSTANTIATE_TEST_SUITE_P(
    InTheRun, RunFailure,
    ::testing::Values(
        FailureCase{"friction factor beyond the float range",
                    designCaseOf(inPairSeventeensTubes(viscousTrickle())),
                    {FailureKind::Overflow, FailureCause::None, "LAMBDA_TR"}},
        FailureCase{"negative extrapolated water viscosity at the wall",
                    designCaseOf(inPairSeventeensTubes(hotGas())),
                    {FailureKind::OutOfRange, FailureCause::WallBeyondWaterTable, "T_ST2"}},
        FailureCase{"more than 32767 sections",
                    designCaseOf(endlessGasCoolerInThreeMetreSections()),
                    {FailureKind::Int16Overflow, FailureCause::TooManySections, "NSEC"}}),
    [](const ::testing::TestParamInfo<FailureCase>& info) {
        return hx::testing::testNameOf(info.param.what);
    });

// The first failing check names the failure: each case breaks this check and every later one
// it can.
TEST(ConsistencyChecks, TheFirstThatFailsEndsTheRun) {
    const struct {
        const char* what;
        DesignCase dc;
        FailureCause cause;
        const char* field;
    } cases[] = {
        {"medium warmed and water cooled, crossing both ends", reentered(kOil, 30, 50, 60, 40),
         FailureCause::MediumNotCooled, "T1k"},
        {"water cooled, crossing both ends", reentered(kOil, 40, 30, 60, 50),
         FailureCause::WaterNotHeated, "T2k"},
        {"both ends crossed", reentered(kOil, 50, 30, 40, 60), FailureCause::TemperatureCross,
         "T2k"},
        {"crossed with equal means", designCaseOf(withTemperatures(kOil, 60, 40, 20, 80)),
         FailureCause::TemperatureCross, "T2k"},
        {"no bore and a closed annulus",
         reentered(nonStandard(kOil, 57, 29, 60, 20, 6), 90, 50, 20, 35), FailureCause::NoBore,
         "DELTA1"},
        {"crossed, without a bore",
         designCaseOf(nonStandard(withTemperatures(kOil, 50, 40, 20, 60), 57, 29, 89, 5, 6)),
         FailureCause::TemperatureCross, "T2k"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(failureOf(c.dc), (Failure{FailureKind::InvalidInput, c.cause, c.field}))
            << c.what;
    }
}

TEST(ConsistencyChecks, CarryTheValueToCorrectAndComeBeforeTheHeatLoad) {
    DesignCase dc = designCaseOf(withTemperatures(kOil, 90, 50, 20, 95));
    dc.Q = -1;
    try {
        Calculation(dc).run();
        FAIL();
    } catch (const CalculationError& e) {
        EXPECT_EQ(e.value(), 95.0f);
    }
    EXPECT_EQ(dc.Q, -1);  // not computed
}

TEST(ConsistencyChecks, StandardModeDoesNotCheckTheUsersSizes) {
    Duty d = nonStandard(kOil, 57, 29, 60, 20, 6);  // left from a non-standard case
    d.STANDARD = 1;
    DesignCase dc = designCaseOf(d);
    dc.D1 = 57;
    dc.DELTA1 = 29;
    EXPECT_EQ(failureOf(dc), std::nullopt);
}

TEST(WallViscosity, MustBePositive) {
    EXPECT_NO_THROW(checkWallViscosity(0.355f, 80));
    EXPECT_NO_THROW(checkWallViscosity(1e-45f, 149.6f));  // the smallest positive single
    for (const float mu : {0.0f, -0.0f, -1e-45f, -0.07f}) {
        try {
            checkWallViscosity(mu, 163.2f);
            ADD_FAILURE() << mu;
        } catch (const CalculationError& e) {
            EXPECT_EQ(e.kind(), FailureKind::OutOfRange);
            EXPECT_EQ(e.cause(), FailureCause::WallBeyondWaterTable);
            EXPECT_EQ(e.field(), "T_ST2");
            EXPECT_EQ(e.value(), 163.2f);
        }
    }
}

TEST(WallViscosity, CheckedBeforeTheWaterCoefficientUsesIt) {
    // The hot gas's wall: the viscosity at T_ST2 is the table's line beyond 80 °C, not positive,
    // and the run stops there, with T_ST2 and MU_W_ST as they were found.
    DutyRun r(inPairSeventeensTubes(hotGas()));
    EXPECT_THROW(r.run(), CalculationError);
    EXPECT_GT(r.dc.T_ST2, 149.0f);
    EXPECT_LE(r.dc.MU_W_ST, 0.0f);
    EXPECT_EQ(r.dc.MU_W_ST, waterProperty(r.dc, r.dc.MU_W_TAB, r.dc.T_ST2));
}

TEST(CalculationRun, BalancedDutyHasTheCommonEndDifference) {
    // Oil 80 -> 40 °C against water 20 -> 60 °C: 20 K at both ends.
    DutyRun r(withTemperatures(kOil, 80, 40, 20, 60));
    r.run();
    EXPECT_EQ(r.dc.DT_MEAN, 20.0f);
    ASSERT_TRUE(r.calc.hasResult());
    expectConsistentResult(r);
}

TEST(CalculationRun, HalfMetreSectionsAreCounted) {
    DutyRun r(nonStandard(kOil, 57, 4, 89, 5, 0.5f));
    r.run();
    ASSERT_TRUE(r.calc.hasResult());
    EXPECT_GE(r.dc.NSEC(0) * 0.5f, static_cast<float>(1.2 * r.dc.L_REQ));
    EXPECT_LT((r.dc.NSEC(0) - 1) * 0.5f, static_cast<float>(1.2 * r.dc.L_REQ));
}

TEST(CalculationRun, RequiredLengthBeyond32767MetresIsCounted) {
    DutyRun r(endlessGasCooler());  // pair 13: about 100 km of tube
    r.run();
    ASSERT_TRUE(r.calc.hasResult());
    EXPECT_GT(r.dc.L_REQ, 32767.0f);
    EXPECT_EQ(r.dc.NSEC(3), standardSectionCount(r.dc.L_REQ, 12));
    EXPECT_GT(r.dc.NSEC(3), 10000);
}

// The screening loads each pair whole: a failing run leaves the texts of the pair it failed on.
// In standard mode one catalogue pair that cannot be computed rejects that pair alone.
TEST(Screening, GoesOnPastAPairItCannotComputeAndRecommendsAnother) {
    // The flue gas at 1000 °C is too fast for most pairs; pair 17's wall lies beyond the water
    // table, which once ended the whole run. Pairs 13, 15 and 16 carry it.
    DutyRun r(hotGas());
    ASSERT_NO_THROW(r.run());
    ASSERT_TRUE(r.calc.hasResult());
    expectConsistentResult(r);
    EXPECT_EQ(r.dc.VARIANT_IDX, 13);
    ASSERT_EQ(r.trace.size(), 17U);
    const VariantOutcome& failed = r.trace[16];
    EXPECT_EQ(failed.rejectedBy, Rejection::Failure);
    EXPECT_FALSE(failed.accepted);
    EXPECT_FALSE(failed.computed());
    EXPECT_EQ(failed.failure.kind, FailureKind::OutOfRange);
    EXPECT_EQ(failed.failure.cause, FailureCause::WallBeyondWaterTable);
    EXPECT_EQ(failed.failure.field, "T_ST2");
    ASSERT_TRUE(failed.failure.value.has_value());
    EXPECT_GT(*failed.failure.value, 140.0f);
    EXPECT_EQ(r.dc.K_VAR(17), 0.0f);
    EXPECT_EQ(r.dc.OK_VAR(17), kFalse);
    // The one that failed is the same failure the user's own exchanger of its tubes ends with.
    EXPECT_EQ(failureOf(designCaseOf(inPairSeventeensTubes(hotGas()))),
              (Failure{failed.failure.kind, failed.failure.cause, "T_ST2"}));
}

TEST(Screening, EveryPairFailingLeavesNoResult) {
    // A trickle so viscous that the friction factor of every pair is beyond the float range.
    DutyRun r(viscousTrickle());
    ASSERT_NO_THROW(r.run());
    EXPECT_FALSE(r.calc.hasResult());
    EXPECT_EQ(r.dc.VARIANT_IDX, 17);
    ASSERT_EQ(r.trace.size(), 17U);
    for (const VariantOutcome& v : r.trace) {
        SCOPED_TRACE(v.index);
        EXPECT_EQ(v.rejectedBy, Rejection::Failure);
        EXPECT_EQ(v.failure.kind, FailureKind::Overflow);
        EXPECT_EQ(v.failure.cause, FailureCause::None);
        EXPECT_EQ(v.failure.field, "LAMBDA_TR");
        EXPECT_EQ(r.dc.K_VAR(v.index), 0.0f);
    }
}

TEST(Screening, IterationWithoutEnoughPassesRejectsEveryPairButFailsTheUsersOwn) {
    DutyRun standard(kOil);
    Calculation limited(standard.dc, 1);
    std::vector<VariantOutcome> trace;
    ASSERT_NO_THROW(limited.run(&trace));
    EXPECT_FALSE(limited.hasResult());
    for (const VariantOutcome& v : trace) {
        if (v.rejectedBy != Rejection::Velocity) {
            EXPECT_EQ(v.rejectedBy, Rejection::Failure) << v.index;
            EXPECT_EQ(v.failure.cause, FailureCause::NoConvergence) << v.index;
        }
    }

    DutyRun own(nonStandard(kOil, 57, 4, 89, 5, 6));
    try {
        Calculation(own.dc, 1).run();
        FAIL();
    } catch (const CalculationError& e) {
        EXPECT_EQ(e.kind(), FailureKind::NoConvergence);
        EXPECT_EQ(e.cause(), FailureCause::NoConvergence);
        EXPECT_EQ(e.field(), "KT");
    }
}

// Without a result the answer "no suitable exchanger" stands, whatever fails in computing what
// will not be shown; with a result every failure is reported.
TEST(RunWithoutResult, FailureInTheFinalPassOfTheLastPairIsNotReported) {
    Duty d = endlessGasCooler();
    d.DELTAP1 = 1e-3f;              // nothing passes now; pair 17 is recomputed
    d.LAMBDA1 = d.LAMBDA2 = 1e-4f;  // and needs more than 32767 sections of 12 m
    DutyRun r(d);
    EXPECT_NO_THROW(r.run());
    EXPECT_FALSE(r.calc.hasResult());
    EXPECT_EQ(r.dc.VARIANT_IDX, 17);
}

TEST(RunWithoutResult, SectionCountOfARejectedExchangerIsNotReported) {
    Duty fast = endlessGasCoolerInThreeMetreSections();
    fast.DELTAP1 = 1e-3f;  // rejected by its pressure drop over about 100 km
    DutyRun r(fast);
    EXPECT_NO_THROW(r.run());
    EXPECT_FALSE(r.calc.hasResult());
    EXPECT_EQ(r.trace.at(0).rejectedBy, Rejection::PressureDrop);
}

}  // namespace
}  // namespace hx
