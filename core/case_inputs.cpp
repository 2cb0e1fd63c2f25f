#include "core/case_inputs.h"

namespace hx {

CaseInputs caseInputsOf(const DesignCase& dc) {
    CaseInputs in;
    in.exchanger = exchangerOf(dc);
    in.medium = mediumOf(dc);
    in.userName = dc.USER_NAME;
    in.duty = {dc.G1, dc.T1n, dc.T2n, dc.T1k, dc.T2k};
    in.properties = {dc.Cp1, dc.Cp2, dc.MU1, dc.MU2, dc.LAMBDA1, dc.LAMBDA2, dc.RO};
    in.drops = {dc.DELTAP1, dc.DELTAP2};
    in.margins = {dc.RF1, dc.RF2, dc.LAMBDA_WALL};
    in.tubes = {dc.D1, dc.DELTA1, dc.D2, dc.DELTA2, dc.LS(0)};
    return in;
}

DesignCase designCaseOf(const CaseInputs& in) {
    DesignCase dc;
    dc.STANDARD = code(in.exchanger);
    dc.MEDIUM = code(in.medium);
    dc.USER_NAME = in.userName;
    dc.G1 = in.duty.G1;
    dc.T1n = in.duty.T1n;
    dc.T2n = in.duty.T2n;
    dc.T1k = in.duty.T1k;
    dc.T2k = in.duty.T2k;
    dc.Cp1 = in.properties.Cp1;
    dc.Cp2 = in.properties.Cp2;
    dc.MU1 = in.properties.MU1;
    dc.MU2 = in.properties.MU2;
    dc.LAMBDA1 = in.properties.LAMBDA1;
    dc.LAMBDA2 = in.properties.LAMBDA2;
    dc.RO = in.properties.RO;
    dc.DELTAP1 = in.drops.DELTAP1;
    dc.DELTAP2 = in.drops.DELTAP2;
    dc.RF1 = in.margins.RF1;
    dc.RF2 = in.margins.RF2;
    dc.LAMBDA_WALL = in.margins.LAMBDA_WALL;
    if (in.exchanger == Exchanger::UserOwn) {
        dc.D1 = in.tubes.D1;
        dc.DELTA1 = in.tubes.DELTA1;
        dc.D2 = in.tubes.D2;
        dc.DELTA2 = in.tubes.DELTA2;
        dc.LS(0) = in.tubes.L;
    }
    return dc;
}

}  // namespace hx
