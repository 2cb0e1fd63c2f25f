// The cached evaluation of the film coefficients (invariants kept through the passes of KH)
// against the plain one (every correlation from scratch): whole runs must leave the same bits
// in every number of the design case and of the calculation's working fields, and fail alike.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/calculation.h"
#include "core/numeric.h"
#include "duties.h"
#include "test_support.h"

namespace hx {
namespace {

using namespace hx::testing;  // the duties

/// One number of a finished run, by name, as its bits.
struct Bits {
    // Names the number so that a mismatch reports which field differs.
    std::string name;
    // The raw bits, so that NaNs with equal bits compare equal and +0 and −0 compare unequal,
    // unlike a float comparison.
    std::uint32_t bits;
    friend bool operator==(const Bits&, const Bits&) = default;
    // gtest calls this to print a failing value, both as a float and in hex.
    friend void PrintTo(const Bits& b, std::ostream* os) {
        *os << b.name << " = " << std::bit_cast<float>(b.bits) << " (0x" << std::hex << b.bits
            << std::dec << ")";
    }
};

template <typename Array>
void addArray(std::vector<Bits>& out, const char* name, const Array& a) {
    // The bounds are inclusive and come from the array type, so arrays that do not start at 0 are
    // walked over their whole range.
    for (int i = Array::first; i <= Array::last; ++i) {
        const auto v = a(i);
        const std::string n = std::string(name) + "(" + std::to_string(i) + ")";
        // Float elements are bit-cast. Any other element is taken as a 16-bit integer and widened
        // through uint16_t, so −1 becomes 0x0000FFFF rather than a sign-extended 0xFFFFFFFF.
        if constexpr (std::is_same_v<decltype(v), const float>) {
            out.push_back({n, std::bit_cast<std::uint32_t>(v)});
        } else {
            out.push_back({n, static_cast<std::uint32_t>(static_cast<std::uint16_t>(v))});
        }
    }
}

/// Every number of the design case and the five working fields of the calculation.
std::vector<Bits> numbersOf(const DesignCase& dc, const Calculation& calc) {
    // The order of the calls below is fixed. Both runs list their numbers in the same order, and
    // expectSameBits pairs them by index.
    std::vector<Bits> out;
    const auto f = [&out](const char* name, float v) {
        out.push_back({name, std::bit_cast<std::uint32_t>(v)});
    };
    const auto i = [&out](const char* name, std::int16_t v) {
        out.push_back({name, static_cast<std::uint32_t>(static_cast<std::uint16_t>(v))});
    };
    i("STANDARD", dc.STANDARD);
    i("MEDIUM", dc.MEDIUM);
    f("G1", dc.G1);
    f("T1n", dc.T1n);
    f("T2n", dc.T2n);
    f("T1k", dc.T1k);
    f("T2k", dc.T2k);
    f("Cp1", dc.Cp1);
    f("Cp2", dc.Cp2);
    f("MU1", dc.MU1);
    f("MU2", dc.MU2);
    f("LAMBDA1", dc.LAMBDA1);
    f("LAMBDA2", dc.LAMBDA2);
    f("RO", dc.RO);
    f("DELTAP1", dc.DELTAP1);
    f("DELTAP2", dc.DELTAP2);
    f("D1", dc.D1);
    f("DELTA1", dc.DELTA1);
    f("D2", dc.D2);
    f("DELTA2", dc.DELTA2);
    addArray(out, "LS", dc.LS);
    f("TM1", dc.TM1);
    f("TM2", dc.TM2);
    f("CP_W", dc.CP_W);
    f("MU_W", dc.MU_W);
    f("LAMBDA_W", dc.LAMBDA_W);
    f("RO_W", dc.RO_W);
    addArray(out, "T_TAB", dc.T_TAB);
    addArray(out, "CP_W_TAB", dc.CP_W_TAB);
    addArray(out, "MU_W_TAB", dc.MU_W_TAB);
    addArray(out, "RO_W_TAB", dc.RO_W_TAB);
    addArray(out, "LAMBDA_W_TAB", dc.LAMBDA_W_TAB);
    f("Q", dc.Q);
    f("G2", dc.G2);
    f("DT_MEAN", dc.DT_MEAN);
    f("W1", dc.W1);
    f("W2", dc.W2);
    f("RE1", dc.RE1);
    f("RE2", dc.RE2);
    addArray(out, "PR", dc.PR);
    addArray(out, "LAMBDA_TR", dc.LAMBDA_TR);
    f("NU1", dc.NU1);
    f("NU2", dc.NU2);
    f("NU1_ALT", dc.NU1_ALT);
    f("NU2_ALT", dc.NU2_ALT);
    f("ALFA1", dc.ALFA1);
    f("ALFA2", dc.ALFA2);
    f("KT", dc.KT);
    f("T_ST1", dc.T_ST1);
    f("T_ST2", dc.T_ST2);
    f("MU1_ST", dc.MU1_ST);
    f("MU_W_ST", dc.MU_W_ST);
    f("CP_W_ST", dc.CP_W_ST);
    f("LAMBDA_W_ST", dc.LAMBDA_W_ST);
    f("PR1_ST", dc.PR1_ST);
    f("PR2_ST", dc.PR2_ST);
    f("F_REQ", dc.F_REQ);
    f("L_REQ", dc.L_REQ);
    f("DP1", dc.DP1);
    f("DP2", dc.DP2);
    addArray(out, "K_VAR", dc.K_VAR);
    addArray(out, "OK_VAR", dc.OK_VAR);
    i("VARIANT_CUR", dc.VARIANT_CUR);
    i("VARIANT_IDX", dc.VARIANT_IDX);
    addArray(out, "NSEC", dc.NSEC);
    // These fields are read from the Calculation that ran, so numbersOf needs that object as well
    // as the design case.
    f("S1", calc.S1);
    f("S2", calc.S2);
    f("Cp1ст", calc.Cp1ст);
    f("LAMBDA1ст", calc.LAMBDA1ст);
    f("KAPPA", calc.KAPPA);
    return out;
}

/// A run in one evaluation: what it left, how it ended, and what it found per variant.
struct Outcome {
    std::vector<Bits> numbers;
    // Left empty when the run ends without a CalculationError.
    std::optional<FailureKind> failure;
    FailureCause cause = FailureCause::None;
    std::string field;  ///< what the failure names
    std::vector<VariantOutcome> trace;
};

// A separate Calculation is built on r.dc with the requested pass limit and evaluation, and only
// that one runs. The numbers are read from r.dc and from calc.
Outcome runWith(const Duty& d, Calculation::Evaluation evaluation, int passLimit) {
    DutyRun r(d, evaluation);
    Calculation calc(r.dc, passLimit, evaluation);
    Outcome o;
    // A CalculationError is caught rather than passed on, so failing runs are compared too. Their
    // failure kind, cause and field must agree, and so must the state each left behind at the
    // point of failure.
    try {
        calc.run(&o.trace);
    } catch (const CalculationError& e) {
        o.failure = e.kind();
        o.cause = e.cause();
        o.field = e.field();
    }
    // Read after the try block, so a failed run still records its partial state.
    o.numbers = numbersOf(r.dc, calc);
    return o;
}

/// Runs a duty both ways and expects the same bits, the same failure and the same trace.
void expectSameBits(const Duty& d, int passLimit = Calculation::kMaxPasses) {
    // Each evaluation gets its own fresh DutyRun, so neither run sees fields written by the other.
    const Outcome plain = runWith(d, Calculation::Evaluation::Plain, passLimit);
    const Outcome cached = runWith(d, Calculation::Evaluation::Cached, passLimit);
    EXPECT_EQ(cached.failure, plain.failure);
    EXPECT_EQ(cached.cause, plain.cause);
    EXPECT_EQ(cached.field, plain.field);
    // ASSERT rather than EXPECT: with lists of unequal length, pairing the numbers by index would
    // mean nothing.
    ASSERT_EQ(cached.numbers.size(), plain.numbers.size());
    for (std::size_t k = 0; k < plain.numbers.size(); ++k) {
        EXPECT_EQ(cached.numbers[k], plain.numbers[k]);
    }
    // Equal length means both runs screened the same number of variants before finishing or
    // failing.
    ASSERT_EQ(cached.trace.size(), plain.trace.size());
    for (std::size_t k = 0; k < plain.trace.size(); ++k) {
        const VariantOutcome& c = cached.trace[k];
        const VariantOutcome& p = plain.trace[k];
        SCOPED_TRACE("variant " + std::to_string(p.index));
        EXPECT_EQ(c.accepted, p.accepted);
        EXPECT_EQ(c.rejectedBy, p.rejectedBy);
        // The five per-variant results are compared bit for bit, like the numbers of the design
        // case.
        for (const auto& [x, y] : {std::pair{c.KT, p.KT},
                                   {c.F_REQ, p.F_REQ},
                                   {c.L_REQ, p.L_REQ},
                                   {c.DP1, p.DP1},
                                   {c.DP2, p.DP2}}) {
            EXPECT_EQ(std::bit_cast<std::uint32_t>(x), std::bit_cast<std::uint32_t>(y));
        }
    }
}

// Each helper takes the duty by value and returns the changed copy, so shared duties such as kOil
// stay as they are.
Duty withViscosities(Duty d, float MU1, float MU2) {
    d.MU1 = MU1;
    d.MU2 = MU2;
    return d;
}

Duty withFlow(Duty d, float G1) {
    d.G1 = G1;
    return d;
}

Duty withAllowedDrops(Duty d, float DELTAP1, float DELTAP2) {
    d.DELTAP1 = DELTAP1;
    d.DELTAP2 = DELTAP2;
    return d;
}

// passLimit defaults to the full pass count. The "no convergence" case sets it to 1 so that the
// run stops early.
struct IdentityCase {
    const char* what;
    Duty duty;
    int passLimit = Calculation::kMaxPasses;
    friend void PrintTo(const IdentityCase& c, std::ostream* os) { *os << c.what; }
};

class SameBits : public ::testing::TestWithParam<IdentityCase> {};

TEST_P(SameBits, CachedRunEqualsPlainRun) {
    expectSameBits(GetParam().duty, GetParam().passLimit);
}

// The cases cover both modes and media, each flow regime of the annulus and the water, runs
// without a result, and each kind of failure. Expected failures are checked only for agreement
// between the two evaluations, not for a particular outcome.
INSTANTIATE_TEST_SUITE_P(
    Duties, SameBits,
    ::testing::Values(
        IdentityCase{"standard liquid", kOil}, IdentityCase{"standard gas", kAir},
        IdentityCase{"non-standard liquid", nonStandard(kOil, 57, 4, 89, 5, 6)},
        IdentityCase{"non-standard gas", nonStandard(kAir, 38, 3, 76, 4, 3)},
        // Annulus laminar (RE1 of a few hundred) and in transition (RE1 of a few thousand).
        IdentityCase{"laminar annulus", withViscosities(kOil, 40, 80)},
        IdentityCase{"transition annulus", withViscosities(kOil, 5, 8)},
        // A trickle of oil: the water flow is laminar in most pairs.
        IdentityCase{"laminar water", withFlow(kOil, 0.01f)},
        IdentityCase{"no result", withAllowedDrops(kOil, 1e-4f, 1)},
        IdentityCase{"rejected for velocity", withFlow(nonStandard(kOil, 57, 4, 89, 5, 6), 15)},
        IdentityCase{"no convergence", kOil, 1},
        IdentityCase{"failure in the final pass without result",
                     withAllowedDrops(endlessGasCooler(), 1e-3f, 9.9f)},
        IdentityCase{"failure: friction factor overflow", viscousTrickle()},
        IdentityCase{"failure: negative wall viscosity", hotGas()},
        IdentityCase{"more than 32767 m of tube", endlessGasCooler()},
        IdentityCase{"failure: more than 32767 sections",
                     nonStandard(endlessGasCooler(), 89, 5, 159, 4.5f, 3)},
        IdentityCase{"failure: no bore", nonStandard(kOil, 57, 29, 89, 5, 6)}),
    [](const ::testing::TestParamInfo<IdentityCase>& info) {
        // Test names come from the descriptions, so each description must give a distinct valid
        // name.
        return hx::testing::testNameOf(info.param.what);
    });

// The final pass of a standard run restores the chosen pair's thermal pass from its screening;
// the plain evaluation recomputes it. The pairs screened after the chosen one overwrite its
// fields, and the wall properties and power-law Nusselt numbers are written only for a fully
// turbulent stream (Re > 10 000), so the duties below have chosen pairs of both families with
// each stream on either side of that limit, and other pairs whose regime differs.

/// Which side of the full-turbulence limit a stream of the chosen pair is on.
enum class Regime : std::uint8_t { Laminar, UpToFullTurbulence, FullyTurbulent };

struct FinalPassCase {
    const char* what;
    Duty duty;
    bool secondFamily;  ///< chosen pair 10..17 (12 m annulus entry length), else 1..9
    Regime annulus, water;
    friend void PrintTo(const FinalPassCase& c, std::ostream* os) { *os << c.what; }
};

// Limits: RE ≤ 2300 is laminar, 2300 < RE ≤ 10000 is up to full turbulence, and anything above is
// fully turbulent. For example, 10000 gives UpToFullTurbulence and 13720 gives FullyTurbulent.
Regime regimeOf(float RE) {
    if (RE <= 2300) {
        return Regime::Laminar;
    }
    return RE > 10000 ? Regime::FullyTurbulent : Regime::UpToFullTurbulence;
}

// STANDARD keeps its default of 1, so these duties run over the standard pairs and leave the
// geometry fields at zero.
Duty gas(float G1, float T1n, float T2n, float T1k, float T2k, float Cp1, float Cp2, float MU1,
         float MU2, float LAMBDA1, float LAMBDA2, float RO, float DELTAP1, float DELTAP2) {
    return Duty{.MEDIUM = 2,
                .G1 = G1,
                .T1n = T1n,
                .T2n = T2n,
                .T1k = T1k,
                .T2k = T2k,
                .Cp1 = Cp1,
                .Cp2 = Cp2,
                .MU1 = MU1,
                .MU2 = MU2,
                .LAMBDA1 = LAMBDA1,
                .LAMBDA2 = LAMBDA2,
                .RO = RO,
                .DELTAP1 = DELTAP1,
                .DELTAP2 = DELTAP2};
}

// Same argument order as gas; only the medium is switched to 1.
Duty liquid(float G1, float T1n, float T2n, float T1k, float T2k, float Cp1, float Cp2, float MU1,
            float MU2, float LAMBDA1, float LAMBDA2, float RO, float DELTAP1, float DELTAP2) {
    Duty d =
        gas(G1, T1n, T2n, T1k, T2k, Cp1, Cp2, MU1, MU2, LAMBDA1, LAMBDA2, RO, DELTAP1, DELTAP2);
    d.MEDIUM = 1;
    return d;
}

class FinalPass : public ::testing::TestWithParam<FinalPassCase> {};

// First checks with a plain run that the duty still picks the intended family and regimes;
// otherwise the case would no longer cover the branch it was chosen for. Only then does it compare
// the two evaluations.
TEST_P(FinalPass, RestoredChosenPairEqualsRecomputedOne) {
    const FinalPassCase& c = GetParam();
    // The duty still chooses the kind of pair it is meant to.
    DutyRun r(c.duty, Calculation::Evaluation::Plain);
    r.run();
    // ASSERT stops the test before VARIANT_IDX and the Reynolds numbers are read from a run
    // without a result.
    ASSERT_TRUE(r.calc.hasResult());
    EXPECT_EQ(r.dc.VARIANT_IDX >= 10, c.secondFamily) << "chosen pair " << r.dc.VARIANT_IDX;
    EXPECT_EQ(regimeOf(r.dc.RE1), c.annulus) << "RE1 " << r.dc.RE1;
    EXPECT_EQ(regimeOf(r.dc.RE2), c.water) << "RE2 " << r.dc.RE2;
    expectSameBits(c.duty);
}

// The duty values are given to full float precision because the chosen pair and its regimes depend
// on them. Rounding them can move a case into a different row of the checks above.
INSTANTIATE_TEST_SUITE_P(
    ChosenPairs, FinalPass,
    ::testing::Values(
        FinalPassCase{"first family, both streams fully turbulent",
                      gas(0.407452315f, 295.677795f, 28.6070805f, 148.617966f, 88.2328949f,
                          1.07632482f, 1.05923688f, 0.012848313f, 0.0106531195f, 0.0229154937f,
                          0.0229321811f, 4.34622526f, 0.892293513f, 0.76134032f),
                      false, Regime::FullyTurbulent, Regime::FullyTurbulent},
        FinalPassCase{"first family, neither stream fully turbulent",
                      liquid(0.779582441f, 76.8085251f, 12.8128996f, 62.4796906f, 40.8664207f,
                             1.81689584f, 1.77813351f, 1.27332366f, 2.62959409f, 0.40399304f,
                             0.439738303f, 1083.2981f, 0.940009177f, 1.66403246f),
                      false, Regime::UpToFullTurbulence, Regime::UpToFullTurbulence},
        FinalPassCase{"second family, annulus fully turbulent, water not",
                      gas(0.598896444f, 154.99762f, 12.2131004f, 58.1785774f, 90.5949097f,
                          1.11439264f, 1.03490961f, 0.0281099696f, 0.0238348097f, 0.0290004704f,
                          0.0281125754f, 6.34894419f, 0.119401567f, 0.347207785f),
                      true, Regime::FullyTurbulent, Regime::UpToFullTurbulence},
        FinalPassCase{"second family, water fully turbulent, annulus not",
                      liquid(4.88613987f, 133.067123f, 22.3903885f, 113.447311f, 74.2834625f,
                             3.63830376f, 3.46599293f, 3.58768821f, 9.39174175f, 0.33564353f,
                             0.359352887f, 786.986694f, 1.12121594f, 0.0956159905f),
                      true, Regime::UpToFullTurbulence, Regime::FullyTurbulent},
        FinalPassCase{"first family, laminar annulus",
                      liquid(0.602078378f, 90.5869827f, 27.5659142f, 39.3578186f, 76.8019333f,
                             3.52585912f, 3.20718384f, 12.008769f, 15.9402351f, 0.517714381f,
                             0.541726112f, 802.398071f, 1.10521698f, 1.87280703f),
                      false, Regime::Laminar, Regime::FullyTurbulent},
        FinalPassCase{"second family, laminar annulus",
                      liquid(0.904477f, 140.221069f, 6.10876894f, 28.618576f, 40.1962242f,
                             3.34249735f, 3.01431227f, 35.5694771f, 93.8599091f, 0.421839476f,
                             0.381099403f, 1057.50146f, 0.396129012f, 1.68353403f),
                      true, Regime::Laminar, Regime::FullyTurbulent}),
    [](const ::testing::TestParamInfo<FinalPassCase>& info) {
        return hx::testing::testNameOf(info.param.what);
    });

/// A spread of valid duties: both modes and media, flows, temperatures and properties over the
/// input ranges, drawn by a fixed linear congruential sequence.
std::vector<Duty> spreadOfDuties(int count) {
    // A fixed seed makes the 300 duties identical on every run, so a failing duty index can be
    // reproduced.
    std::uint64_t state = 12345;
    const auto uniform = [&state](double lo, double hi) {
        // A 64-bit linear congruential step; unsigned arithmetic wraps modulo 2^64.
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        // The top 53 bits times 2^-53 give a value in [0, 1), which is scaled to [lo, hi).
        return static_cast<float>(lo + (hi - lo) * static_cast<double>(state >> 11) * 0x1p-53);
    };
    std::vector<Duty> duties;
    for (int n = 0; n < count; ++n) {
        // Even n starts from the oil, odd n from the air. Every third n is non-standard, so n = 0
        // is non-standard oil, n = 1 standard air and n = 3 non-standard air.
        Duty d = n % 2 == 0 ? kOil : kAir;
        d.STANDARD = n % 3 == 0 ? 0 : 1;
        const bool gas = d.MEDIUM == 2;
        d.G1 = gas ? uniform(0.02, 0.8) : uniform(0.05, 6);
        d.T1n = uniform(60, gas ? 400 : 150);
        d.T2n = uniform(5, 30);
        // The range is never empty: T1n is at least 60 and T2n at most 30, so T1n − 5 ≥ 55 > 35 ≥
        // T2n + 5.
        d.T1k = uniform(d.T2n + 5, d.T1n - 5);
        // The water outlet is capped at 95 °C and kept 2 K below the hot inlet. The lower bound is
        // at most 32 and the upper at least 58.
        d.T2k = uniform(d.T2n + 2, std::min(95.0f, d.T1n - 2));
        d.Cp1 = gas ? uniform(0.9, 1.2) : uniform(1.6, 4.2);
        // Derived properties are drawn as ratios to the ones before them, keeping each pair of
        // values close together.
        d.Cp2 = d.Cp1 * uniform(0.9, 1.0);
        d.MU1 = gas ? uniform(0.012, 0.03) : uniform(0.3, 60);
        d.MU2 = d.MU1 * (gas ? uniform(0.8, 1.0) : uniform(1.0, 3.0));
        d.LAMBDA1 = gas ? uniform(0.015, 0.06) : uniform(0.1, 0.6);
        d.LAMBDA2 = d.LAMBDA1 * uniform(0.9, 1.1);
        d.RO = gas ? uniform(0.5, 10) : uniform(700, 1100);
        d.DELTAP1 = uniform(0.05, 2);
        d.DELTAP2 = uniform(0.05, 2);
        // Geometry is drawn only for non-standard duties, so the number of draws per duty varies.
        // Reordering or adding any uniform call changes every later duty.
        if (d.STANDARD == 0) {
            d.D1 = uniform(14, 160);
            d.DELTA1 = uniform(1.5, 6);
            // The outer tube diameter is always at least 12 mm more than D1.
            d.D2 = d.D1 + uniform(12, 80);
            d.DELTA2 = uniform(1.5, 5);
            d.L = uniform(1, 12);
        }
        duties.push_back(d);
    }
    return duties;
}

// expectSameBits uses EXPECT checks, so the loop goes on after a mismatch, and the scoped trace
// names which duty failed.
TEST(SameBits, SpreadOfValidDuties) {
    int index = 0;
    for (const Duty& d : spreadOfDuties(300)) {
        SCOPED_TRACE("duty " + std::to_string(index++));
        expectSameBits(d);
    }
}

}  // namespace
}  // namespace hx
