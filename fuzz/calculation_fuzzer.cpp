// The whole calculation on design cases the input window can produce: bytes become an entered
// design case (every value inside its row's range when it was asked), then, as the user may,
// a few rounds of calculating and re-entering single rows. Each round runs the calculation and
// builds the report the results window shows.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

#include "core/calculation.h"
#include "core/case_inputs.h"
#include "core/numeric.h"
#include "fuzz/case_entry.h"
#include "fuzz/fuzz_properties.h"
#include "report/messages.h"
#include "report/report.h"

namespace {

/// Calculations per input: the first, then up to two after re-entering rows.
constexpr int kMaxRounds = 3;
/// Rows re-entered between two calculations, at most.
constexpr int kMaxReentries = 3;

/// Re-entry as the input window allows it: one row at a time, checked against its range as it
/// stands now, nothing else recomputed; the medium may be switched too. False when the chosen
/// row admits no value (the user can then only leave the program).
bool reenterRows(FuzzedDataProvider& bytes, hx::DesignCase& dc) {
    const int count = bytes.ConsumeIntegralInRange(0, kMaxReentries);
    const std::int16_t lastRow = hx::isStandard(dc) ? hx::kLastStandardRow : hx::kLastRow;
    for (int k = 0; k < count; ++k) {
        if (bytes.ConsumeBool()) {
            dc.MEDIUM = hx::code(hx::mediumOf(dc) == hx::Medium::Liquid ? hx::Medium::Gas
                                                                        : hx::Medium::Liquid);
        }
        const auto row = bytes.ConsumeIntegralInRange<std::int16_t>(hx::kFirstRow, lastRow);
        if (!hx::fuzz::enterRow(bytes, dc, row)) {
            return false;
        }
    }
    return true;
}

/// One press of the calculation button: the run and, when it completes, the report.
void calculate(hx::Calculation& calculation, hx::DesignCase& dc) {
    std::vector<hx::VariantOutcome> trace;
    try {
        calculation.run(&trace);
    } catch (const hx::CalculationError& error) {
        hx::fuzz::checkFailureKind(error);
        if (hx::FailureText(error, dc).empty()) {
            hx::fuzz::violation("every failure has its message", error.what());
        }
        return;
    }
    hx::fuzz::checkReportInputs(dc);
    hx::ReportPieces report;
    try {
        report = hx::BuildReport(dc);
    } catch (const hx::CalculationError& error) {
        // The results window handles a failure while building the report like one in the run.
        hx::fuzz::checkFailureKind(error);
        return;
    }
    hx::fuzz::checkNoNonFiniteText(report.screen, "screen text");
    const std::vector<hx::Warning> warnings = hx::RunWarnings(dc, trace);
    for (const hx::Warning& warning : warnings) {
        hx::fuzz::checkNoNonFiniteText(warning.message, "warning");
    }
    hx::fuzz::checkNoNonFiniteText(hx::PrintoutText(report, warnings), "printout");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider bytes(data, size);
    std::optional<hx::DesignCase> entered = hx::fuzz::enterDesignCase(bytes);
    if (!entered) {
        return 0;
    }
    hx::DesignCase& dc = *entered;
    hx::Calculation calculation(dc);
    const int rounds = bytes.ConsumeIntegralInRange(1, kMaxRounds);
    for (int round = 0; round < rounds; ++round) {
        if (round > 0 && !reenterRows(bytes, dc)) {
            break;
        }
        try {
            calculate(calculation, dc);
        } catch (const std::exception& error) {
            hx::fuzz::violation("only hx::CalculationError leaves the calculation", error.what());
        } catch (...) {
            hx::fuzz::violation("only hx::CalculationError leaves the calculation",
                                "an exception of another type");
        }
    }
    return 0;
}
