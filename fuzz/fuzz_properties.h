#pragma once

#include <string_view>

#include "core/design_case.h"
#include "core/numeric.h"

namespace hx::fuzz {

// The properties every fuzz target checks. A violation prints what was violated and aborts,
// which libFuzzer records as a crash together with the input that caused it.

/// Aborts the run with a message naming the violated property.
[[noreturn]] void violation(std::string_view property, std::string_view detail);

/// True when text is well-formed UTF-8 (no overlong forms, no surrogates, nothing past U+10FFFF).
bool isValidUtf8(std::string_view text);

/// NumberText of a finite float, read back with the program's own number reading, gives the
/// float to 7 significant digits: the decimal read differs from x by at most 5e-7 of |x|, and
/// rounded to single it differs by at most that plus half a unit in the last place of x (the
/// rounding to single may land on the neighbour of x on the far side of the decimal).
void checkNumberTextRoundTrip(float x);

/// FormatValue of a positive finite float: not empty, no leading blank, no "nan" or "inf".
void checkFormatValue(float x);

/// No "nan" or "inf" (either case) anywhere in a text the program shows or prints.
void checkNoNonFiniteText(std::string_view text, std::string_view where);

/// After a completed run: every float the report reads (inputs, property temperatures, heat
/// balance and, when a result exists, the results and the water density) is finite, and each
/// of them passes checkNumberTextRoundTrip.
void checkReportInputs(const DesignCase& dc);

/// The kind of a caught calculation failure is one of the named kinds.
void checkFailureKind(const CalculationError& error);

}  // namespace hx::fuzz
