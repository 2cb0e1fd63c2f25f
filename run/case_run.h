#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/calculation.h"
#include "core/case_inputs.h"
#include "core/design_case.h"
#include "core/numeric.h"
#include "report/messages.h"
#include "report/report.h"

namespace hx {

class InputError;

/// Why a run stopped: the kind and cause of the failure, the field to correct or being
/// computed (empty: none), its value where it has one, and the engineer's message in Russian —
/// what is wrong, the values with their units, what to change.
struct RunFailure {
    FailureKind kind = FailureKind::InvalidInput;
    FailureCause cause = FailureCause::None;
    std::string field;
    std::optional<float> value;
    std::string message;

    /// The names of the kind and the cause as the batch tool's error object gives them
    /// ("invalid_input", "temperature_cross"; the cause empty for none).
    std::string_view kindId() const { return FailureKindId(kind); }
    std::string_view causeId() const { return FailureCauseId(cause); }
};

/// A value the input window would not take (an InputError), as a failure of the run: kind
/// InvalidInput, no cause, the error's field, value and message.
RunFailure inputFailure(const InputError& error);

/// A failed calculation: its kind, cause, field and value, and FailureText of it over the design
/// case as the run left it.
RunFailure calculationFailure(const CalculationError& error, const DesignCase& dc);

/// Which texts a run makes beside its numbers.
enum class RunTexts {
    Report,       ///< the report's pieces, its screen text and the warnings
    NumbersOnly,  ///< none of them: a point of a study reads the numbers alone
};

/// What became of one run: either a failure, or the finished record with what it found.
struct RunOutcome {
    /// Set when the run stopped; nothing below then counts.
    std::optional<RunFailure> failure;
    /// The design case as the run left it: the inputs, TM1, TM2, the water's properties and
    /// every result.
    DesignCase record;
    /// One outcome per examined variant, in the order of the screening.
    std::vector<VariantOutcome> variants;
    /// The run found an exchanger: OK_VAR(VARIANT_IDX).
    bool hasResult = false;
    /// The report of the record (empty with RunTexts::NumbersOnly).
    ReportPieces report;
    /// Beside a result, or why there is none (empty with RunTexts::NumbersOnly).
    std::vector<Warning> warnings;

    bool ok() const { return !failure; }
};

/// Runs one case, the one way every part of the program runs one: the inputs taken into a new
/// design case row by row in input order, each against the range the rows before it give (TM1,
/// TM2 and the water's properties once the temperatures are in), then the design margins
/// against theirs — exactly as a design case object is read —; the whole calculation; the
/// report and the warnings; with a databank fluid, its warnings at TM1 and TM2 first and its
/// line in the report under the input data. Never throws for any input: a value out of its range is
/// a failure of kind InvalidInput, as is data that contradict each other; any other failure of the
/// calculation has its own kind.
RunOutcome runCase(const CaseInputs& inputs, RunTexts texts = RunTexts::Report);

}  // namespace hx
