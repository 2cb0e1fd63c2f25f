// The temperature profile of a rated exchanger: from the inlets to the rated outlets over the
// installed length, its sections marking the length.
#include <gtest/gtest.h>

#include "core/temperature_profile.h"
#include "rating/rate_exchanger.h"
#include "rating/rated_profile.h"
#include "tests/rating/rating_cases.h"

namespace hx {
namespace {

TEST(RatedProfile, RunsFromTheInletsToTheRatedOutletsOverTheInstalledLength) {
    for (const RatingInputs& in : {oilCooler(), ownLiquid()}) {
        const RatingOutcome out = rateExchanger(in);
        ASSERT_TRUE(out.ok()) << out.failure->message;
        const DesignCase dc = ratedProfileCase(in.exchanger, out.result, out.record);
        const double installed = double{in.exchanger.L} * in.exchanger.N;
        EXPECT_EQ(dc.L_REQ, static_cast<float>(installed));
        EXPECT_EQ(dc.LS(0), in.exchanger.L);
        for (int k = 1; k <= 3; ++k) {
            EXPECT_EQ(dc.LS(k), 0.0f);
        }
        EXPECT_EQ(dc.T_ST1, out.result.T_ST1);
        const std::optional<TemperatureProfile> profile = TemperatureProfile::of(dc);
        ASSERT_TRUE(profile.has_value());
        // The medium enters where the water leaves.
        EXPECT_NEAR(profile->at(0).T1, in.T1n, 1e-4);
        EXPECT_NEAR(profile->at(0).T2, out.result.T2k, 1e-4);
        EXPECT_NEAR(profile->at(installed).T1, out.result.T1k, 1e-4);
        EXPECT_NEAR(profile->at(installed).T2, in.T2n, 1e-4);
    }
}

}  // namespace
}  // namespace hx
