// Temperatures of the two streams along the exchanger: exact ends, the logarithmic mean as the
// mean difference, each stream's heat balance, straight lines for equal rates.
#include <gtest/gtest.h>

#include <cmath>

#include "core/calculation.h"
#include "core/catalogue.h"
#include "core/temperature_profile.h"
#include "test_support.h"

namespace hx {
namespace {

// One counterflow duty: the medium cools from T1n to T1k and the water warms from T2n to T2k over
// length L. PrintTo makes gtest print the description instead of the struct's raw bytes.
struct Duty {
    const char* what;
    float T1n, T1k, T2n, T2k;  // [°C]
    float L;                   // [m]
    friend void PrintTo(const Duty& d, std::ostream* os) { *os << d.what; }
};

// The trailing notes give dA = T1n − T2k (at x = 0) and dB = T1k − T2n (at x = L). The duties
// cover dA > dB, dA < dB, equal ends, almost equal ends, and a close approach of 0.3 K and 0.1 K.
const Duty kDuties[] = {
    {"oil 90 to 40 against water 20 to 30", 90, 40, 20, 30, 61.3f},        // dA 60, dB 20
    {"air 150 to 40 against water 20 to 40", 150, 40, 20, 40, 7.25f},      // dA 110, dB 20
    {"medium rate larger: 90 to 80, water 20 to 60", 90, 80, 20, 60, 12},  // dA 30, dB 60
    {"balanced: oil 80 to 40, water 20 to 60", 80, 40, 20, 60, 24},        // dA = dB = 20
    {"nearly balanced: water leaves at 60.001", 80, 40, 20, 60.001f, 24},
    {"close approach: 40.5 to 40.1, water 40 to 40.2", 40.5f, 40.1f, 40, 40.2f, 3.3f},
};

class ProfileOfDuty : public ::testing::TestWithParam<Duty> {
  protected:
    // EXPECT_TRUE rather than ASSERT_TRUE, because gtest's fatal assertions can only be used in
    // functions returning void.
    TemperatureProfile profile() const {
        const Duty& d = GetParam();
        std::optional<TemperatureProfile> p =
            TemperatureProfile::of(d.T1n, d.T1k, d.T2n, d.T2k, d.L);
        EXPECT_TRUE(p.has_value());
        return *p;
    }
    // Takes the reference mean from Calculation on a DesignCase holding only the four
    // temperatures, so the profile is checked against the program's own figure rather than a
    // formula repeated here.
    float logMean() const {
        const Duty& d = GetParam();
        DesignCase dc;
        dc.T1n = d.T1n;
        dc.T1k = d.T1k;
        dc.T2n = d.T2n;
        dc.T2k = d.T2k;
        return Calculation(dc).fDELTA_Tср();
    }
};

TEST_P(ProfileOfDuty, EndsAreTheEndTemperatures) {
    const Duty& d = GetParam();
    const TemperatureProfile p = profile();
    const std::vector<ProfilePoint> points = p.points(50);
    // 50 intervals give 51 points, both ends included.
    ASSERT_EQ(points.size(), 51U);
    EXPECT_EQ(points.front().x, 0.0);
    // The comparisons go through float because the duty is given in float while the profile's
    // points are double.
    EXPECT_EQ(static_cast<float>(points.back().x), d.L);
    EXPECT_EQ(static_cast<float>(points.front().T1), d.T1n);  // medium enters
    EXPECT_EQ(static_cast<float>(points.front().T2), d.T2k);  // water leaves
    EXPECT_EQ(static_cast<float>(points.back().T1), d.T1k);   // medium leaves
    EXPECT_EQ(static_cast<float>(points.back().T2), d.T2n);   // water enters
}

TEST_P(ProfileOfDuty, MeanDifferenceOverTheLengthIsTheLogarithmicMean) {
    // Simpson's rule over the profile's own points.
    const TemperatureProfile p = profile();
    // Simpson's rule needs an even number of intervals. With h = L/n, the integral is h/3·Σw·θ,
    // and dividing it by L leaves Σw·θ/(3n).
    const int n = 2000;
    const std::vector<ProfilePoint> points = p.points(n);
    double sum = 0;
    for (int i = 0; i <= n; ++i) {
        // The weights run 1, 4, 2, 4, …, 2, 4, 1: odd indices take 4 and inner even indices take
        // 2.
        const double weight = (i == 0 || i == n) ? 1 : (i % 2 == 1 ? 4 : 2);
        sum += weight * (points[i].T1 - points[i].T2);
    }
    const double mean = sum / (3.0 * n);
    // The tolerance is 0.1 % of the logarithmic mean.
    EXPECT_NEAR(mean, logMean(), 0.001 * logMean());
}

TEST_P(ProfileOfDuty, DifferenceChangesExponentially) {
    // ln θ is a straight line in x: θ at mid-length is the geometric mean of the ends.
    const Duty& d = GetParam();
    const TemperatureProfile p = profile();
    const ProfilePoint mid = p.at(0.5 * d.L);
    const double dA = double{d.T1n} - d.T2k;
    const double dB = double{d.T1k} - d.T2n;
    // For the first duty, dA = 60 and dB = 20, so θ at L/2 must be √1200 ≈ 34.64 K. For balanced
    // ends the root is dA itself.
    EXPECT_NEAR(mid.T1 - mid.T2, std::sqrt(dA * dB), 1e-9 * dA);
}

TEST_P(ProfileOfDuty, HeatGivenByTheMediumIsTakenByTheWater) {
    // Rates of the duty's heat balance: C1 = 1 kW/K, C2 = C1·(T1n − T1k)/(T2k − T2n).
    const Duty& d = GetParam();
    const double C1 = 1.0;
    // For the first duty, C2 = 50/10 = 5 kW/K. For the balanced duty, C2 = C1.
    const double C2 = C1 * (double{d.T1n} - d.T1k) / (double{d.T2k} - d.T2n);
    const TemperatureProfile p = profile();
    for (const ProfilePoint& point : p.points(20)) {
        // Both sides are measured from x = 0, where the medium enters and the water leaves. Heat
        // lost by the medium up to x must equal heat the water gains between x and x = 0. The
        // tolerance is scaled by the whole duty.
        const double given = C1 * (d.T1n - point.T1);
        const double taken = C2 * (d.T2k - point.T2);
        EXPECT_NEAR(given, taken, 1e-9 * C1 * (d.T1n - d.T1k)) << "at x = " << point.x;
    }
}

TEST_P(ProfileOfDuty, BothStreamsAreAtTheirMeansAtTheMeanPlace) {
    const Duty& d = GetParam();
    const TemperatureProfile p = profile();
    // Once half the duty has passed, each stream is halfway between its end temperatures, so a
    // single place serves both. It must lie strictly inside the exchanger.
    const double x = p.meanPlace();
    EXPECT_GT(x, 0.0);
    EXPECT_LT(x, d.L);
    const ProfilePoint mean = p.at(x);
    EXPECT_NEAR(mean.T1, (double{d.T1n} + d.T1k) / 2, 1e-9 * d.T1n);
    EXPECT_NEAR(mean.T2, (double{d.T2n} + d.T2k) / 2, 1e-9 * d.T2k);
}

// testNameOf keeps only letters and digits, so "balanced: oil 80 to 40, water 20 to 60" becomes
// the legal name "balancedoil80to40water20to60".
INSTANTIATE_TEST_SUITE_P(Duties, ProfileOfDuty, ::testing::ValuesIn(kDuties),
                         [](const auto& info) { return testing::testNameOf(info.param.what); });

TEST(TemperatureProfile, EqualRatesGiveStraightLines) {
    // Oil 80 -> 40 °C and water 20 -> 60 °C: both rates equal, dA = dB = 20 K.
    const std::optional<TemperatureProfile> p = TemperatureProfile::of(80, 40, 20, 60, 24);
    ASSERT_TRUE(p.has_value());
    for (const ProfilePoint& point : p->points(24)) {
        // Both streams fall by 40 K over 24 m. At x = 6, T1 = 70 and T2 = 50, and the difference
        // stays 20 K throughout.
        EXPECT_DOUBLE_EQ(point.T1, 80 - 40 * point.x / 24) << "at x = " << point.x;
        EXPECT_DOUBLE_EQ(point.T2, 60 - 40 * point.x / 24) << "at x = " << point.x;
    }
    // Exact equality: with straight lines the mean place is L/2.
    EXPECT_EQ(p->meanPlace(), 12.0);
}

TEST(TemperatureProfile, NearlyEqualRatesGiveNearlyStraightLines) {
    // Water leaving at 60.001 instead of 60: the curve may not jump away from the straight line.
    const std::optional<TemperatureProfile> p = TemperatureProfile::of(80, 40, 20, 60.001f, 24);
    ASSERT_TRUE(p.has_value());
    // dA/dB is only just off 1 here, so the profile must stay beside the straight line (T1 = 60 at
    // 12 m) rather than leave it.
    EXPECT_NEAR(p->at(12).T1, 60, 1e-3);
    EXPECT_NEAR(p->meanPlace(), 12, 1e-3);
}

TEST(TemperatureProfile, NoneWhereTheStreamsMeetOrCrossOrThereIsNoLength) {
    // EXPECT_FALSE on an optional checks that no value was returned. Rejected cases are a zero end
    // difference (90 − 90), a crossing (40 − 45 = −5), and a length that is zero, negative or
    // infinite.
    EXPECT_FALSE(TemperatureProfile::of(90, 40, 20, 90, 10));  // dA = 0
    EXPECT_FALSE(TemperatureProfile::of(90, 40, 45, 60, 10));  // dB < 0
    EXPECT_FALSE(TemperatureProfile::of(90, 40, 20, 30, 0));
    EXPECT_FALSE(TemperatureProfile::of(90, 40, 20, 30, -1));
    EXPECT_FALSE(TemperatureProfile::of(90, 40, 20, 30, INFINITY));
}

TEST(TemperatureProfile, OfTheDesignCaseSpansTheRequiredLength) {
    DesignCase dc;
    dc.T1n = 90;
    dc.T1k = 40;
    dc.T2n = 20;
    dc.T2k = 30;
    dc.L_REQ = 61.3f;
    // This overload takes its length from L_REQ.
    const std::optional<TemperatureProfile> p = TemperatureProfile::of(dc);
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(static_cast<float>(p->length()), 61.3f);
}

TEST(SectionMarks, FirstSectionLengthSkipsBlankLengths) {
    DesignCase dc;
    LoadCatalogueEntry(dc, 1);
    // The first length is used when it is nonzero, the second otherwise. A default DesignCase
    // gives 0.
    EXPECT_EQ(firstSectionLength(dc), dc.LS(0));
    LoadCatalogueEntry(dc, 12);  // pairs from 10 on have no first length
    // ASSERT makes sure the fallback case really is exercised.
    ASSERT_EQ(dc.LS(0), 0.0f);
    EXPECT_EQ(firstSectionLength(dc), dc.LS(1));
    DesignCase none;
    EXPECT_EQ(firstSectionLength(none), 0.0f);
}

TEST(SectionMarks, SectionsPerDivision) {
    struct Case {
        double L, section;
        int maxDivisions, expected;
    };
    // The expectations follow from rounding the section count up and then dividing it by the
    // maximum divisions. 121/6 is just over 20 sections, which needs 2 per division. 68.54/1.5
    // gives 46 sections, which needs 3. 1e9/1.5 gives 666,666,667 sections, which needs
    // 33,333,334.
    for (const Case& c : {Case{10, 6, 20, 1}, Case{120, 6, 20, 1}, Case{121, 6, 20, 2},
                          Case{68.54, 1.5, 20, 3}, Case{1e9, 1.5, 20, 33333334}}) {
        EXPECT_EQ(sectionsPerDivision(c.L, c.section, c.maxDivisions), c.expected)
            << c.L << " m in sections of " << c.section << " m";
    }
    // A count beyond the int range saturates at INT_MAX.
    EXPECT_EQ(sectionsPerDivision(1e30, 1, 20), std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace hx
