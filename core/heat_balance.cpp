// Heat balance of the cooler and the counter-current logarithmic mean temperature difference.
#include "core/calculation.h"
#include "core/numeric.h"

namespace hx {

float Calculation::fDELTA_Tср() const {
    // Temperature differences at the two ends [K]: where the medium enters and the water leaves,
    // and where the medium leaves and the water enters.
    const float dA = single(double{dc_.T1n} - dc_.T2k);
    const float dB = single(double{dc_.T1k} - dc_.T2n);
    // ln(dA/dB) is only a mean of two positive differences; a zero or negative end difference
    // means the streams cross, and the logarithm of that end is undefined.
    if (!(dA > 0.0f) || !(dB > 0.0f)) {
        throw CalculationError(FailureKind::InvalidLog);
    }
    // Equal ends (a balanced duty): the logarithmic mean tends to the common difference as the
    // two approach each other; the formula itself would be 0/0.
    if (dA == dB) {
        return dA;
    }
    return single(divide(double{dA} - dB, ln(divide(dA, dB))));
}

}  // namespace hx
