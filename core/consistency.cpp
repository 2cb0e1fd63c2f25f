#include "core/consistency.h"

#include <string_view>

#include "core/case_inputs.h"
#include "core/numeric.h"

namespace hx {
namespace {

[[noreturn]] void contradiction(FailureCause cause, std::string_view field, float value) {
    throw CalculationError(FailureKind::InvalidInput, cause, field, value);
}

}  // namespace

void checkConsistency(const DesignCase& dc) {
    if (dc.T1k >= dc.T1n) {
        contradiction(FailureCause::MediumNotCooled, "T1k", dc.T1k);
    }
    if (dc.T2k <= dc.T2n) {
        contradiction(FailureCause::WaterNotHeated, "T2k", dc.T2k);
    }
    // Counter-current flow: each end difference must be positive.
    if (dc.T2k >= dc.T1n) {
        contradiction(FailureCause::TemperatureCross, "T2k", dc.T2k);
    }
    if (dc.T1k <= dc.T2n) {
        contradiction(FailureCause::TemperatureCross, "T1k", dc.T1k);
    }
    // The medium's wall properties lie on the straight line through its two given points.
    if (dc.TM1 == dc.TM2) {
        contradiction(FailureCause::EqualMeanTemperatures, "TM1", dc.TM1);
    }
    if (isStandard(dc)) {
        return;  // the catalogue's pairs all have a bore and an annulus
    }
    // Bore of the inner tube and width of the annulus [mm], as the flow areas form them.
    if (!(double{dc.D1} - 2.0 * dc.DELTA1 > 0.0)) {
        contradiction(FailureCause::NoBore, "DELTA1", dc.DELTA1);
    }
    if (!(double{dc.D2} - 2.0 * dc.DELTA2 - dc.D1 > 0.0)) {
        contradiction(FailureCause::ClosedAnnulus, "DELTA2", dc.DELTA2);
    }
}

}  // namespace hx
