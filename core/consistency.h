#pragma once

#include "core/design_case.h"

namespace hx {

/// Checks, before the heat load, that the design case describes a cooler at all. Each row was
/// checked against its own range when it was entered, but re-entering a row afterwards (or a
/// batch case) can leave the rows contradicting each other. In this order, the first that fails
/// throws CalculationError of kind InvalidInput with its cause, the field to correct and its
/// value:
/// - T1k >= T1n: the medium is not cooled (field T1k);
/// - T2k <= T2n: the water is not heated (T2k);
/// - T2k >= T1n: the water would leave hotter than the medium enters (T2k);
/// - T1k <= T2n: the medium would leave colder than the water enters (T1k);
/// - TM1 = TM2: the medium's properties are given at one temperature only (TM1);
/// - non-standard exchanger only: D1 − 2·DELTA1 <= 0, no bore (DELTA1); D2 − 2·DELTA2 − D1 <= 0,
///   no annulus (DELTA2).
void checkConsistency(const DesignCase& dc);

}  // namespace hx
