#include "rating/rating_inputs.h"

#include "core/numeric.h"

namespace hx {
namespace {

/// The program's value of π, as the calculation takes it for the required length.
constexpr double kPi = 3.1416;

}  // namespace

std::shared_ptr<const fluids::Fluid> ownMediumAtInlets(const fluids::MediumProperties& typed,
                                                       float T1n, float T2n, Medium medium) {
    return std::make_shared<fluids::OwnMedium>(typed, T1n, T2n, medium == Medium::Gas);
}

float installedArea(float D1, float L, std::int16_t N) {
    return single(kPi * D1 / 1000.0 * L * N);
}

}  // namespace hx
