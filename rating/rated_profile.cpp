// The exchanger a rated or measured state's temperature profile is drawn for.
#include "rating/rated_profile.h"

namespace hx {

DesignCase ratedProfileCase(const InstalledExchanger& x, const RatingResult& state,
                            const DesignCase& record) {
    DesignCase dc = record;
    dc.T1k = state.T1k;
    dc.T2k = state.T2k;
    dc.T_ST1 = state.T_ST1;
    dc.T_ST2 = state.T_ST2;
    dc.L_REQ = static_cast<float>(double{x.L} * x.N);
    for (float& length : dc.LS) {
        length = 0.0f;
    }
    dc.LS(0) = x.L;
    return dc;
}

}  // namespace hx
