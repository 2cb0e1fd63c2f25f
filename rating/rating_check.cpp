#include "rating/rating_check.h"

#include <string>
#include <string_view>

#include "core/catalogue.h"
#include "fluids/message_fill.h"
#include "rating/rating_texts.h"

namespace hx {
namespace {

namespace rt = rating_text;

RunFailure refusal(std::string_view field, float value, std::string message) {
    return {FailureKind::InvalidInput, FailureCause::None, std::string(field), value,
            std::move(message)};
}

std::string withValue(std::string_view pattern, double value) {
    return fluids::fillText(pattern, {{"value", fluids::numberForMessage(value)}});
}

}  // namespace

std::optional<RunFailure> checkRatingInputs(const RatingInputs& in) {
    const InstalledExchanger& x = in.exchanger;
    if (!in.fluid) {
        return refusal("FLUID", 0, std::string(rt::kNoFluid));
    }
    if (x.pair < 0 || x.pair > kCatalogueSize) {
        return refusal("PAIR", x.pair, withValue(rt::kPairOutOfCatalogue, x.pair));
    }
    if (!(x.L > 0.0f)) {
        return refusal("L", x.L, withValue(rt::kSectionLengthNotPositive, x.L));
    }
    if (x.N < 1 || x.N > kMaxSections) {
        return refusal("N", x.N, withValue(rt::kSectionsNotPositive, x.N));
    }
    if (!(in.G2 > 0.0f) || !(in.G2 <= kMaxWaterFlow)) {
        return refusal("G2", in.G2, withValue(rt::kWaterFlowNotPositive, in.G2));
    }
    if (in.drops && !(in.drops->DELTAP1 > 0.0f)) {
        return refusal("DELTAP1", in.drops->DELTAP1,
                       withValue(rt::kAllowedDropNotPositive, in.drops->DELTAP1));
    }
    if (in.drops && !(in.drops->DELTAP2 > 0.0f)) {
        return refusal("DELTAP2", in.drops->DELTAP2,
                       withValue(rt::kAllowedDropNotPositive, in.drops->DELTAP2));
    }
    const std::string T1n = fluids::numberForMessage(in.T1n);
    const std::string T2n = fluids::numberForMessage(in.T2n);
    if (!(in.T1n > in.T2n)) {
        return refusal("T1n", in.T1n,
                       fluids::fillText(rt::kInletsCross, {{"T1n", T1n}, {"T2n", T2n}}));
    }
    if (in.requiredT1k && !(*in.requiredT1k > in.T2n && *in.requiredT1k < in.T1n)) {
        return refusal("T1k", *in.requiredT1k,
                       fluids::fillText(rt::kRequiredOutsideInlets,
                                        {{"value", fluids::numberForMessage(*in.requiredT1k)},
                                         {"T1n", T1n},
                                         {"T2n", T2n}}));
    }
    return std::nullopt;
}

}  // namespace hx
