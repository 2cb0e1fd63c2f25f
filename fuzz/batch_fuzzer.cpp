// The batch tool's input: bytes as the JSON text of one case, read, checked, calculated and
// reported by the batch library exactly as the tool does it, and written both as the printout
// and as its JSON object. The same bytes also go through the tool's whole input handling
// (one case or JSON Lines), with the output kept in memory.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "batch/batch_tool.h"
#include "batch/case_output.h"
#include "batch/case_runner.h"
#include "fuzz/fuzz_properties.h"
#include "report/report.h"

namespace {

/// The error kinds the batch tool documents.
const std::set<std::string, std::less<>> kErrorKinds = {
    "invalid_input",  "division_by_zero", "overflow",       "invalid_log",
    "negative_power", "int16_overflow",   "no_convergence", "out_of_range",
};

/// The report and screen texts, with the user's name taken out: the tool writes the name as
/// given, so it may spell anything.
void checkReportTexts(const hx::batch::CaseOutcome& outcome) {
    std::string printout = hx::PrintoutText(outcome.report, outcome.warnings);
    const std::size_t name = printout.find(outcome.record.USER_NAME);
    if (name != std::string::npos) {
        printout.erase(name, outcome.record.USER_NAME.size());
    }
    hx::fuzz::checkNoNonFiniteText(printout, "printout");
    hx::fuzz::checkNoNonFiniteText(outcome.report.screen, "screen text");
}

void checkOutcome(const hx::batch::CaseOutcome& outcome) {
    using hx::batch::ExitStatus;
    switch (outcome.status) {
        case ExitStatus::Ok:
            if (outcome.failure) {
                hx::fuzz::violation("a case that ran has no error",
                                    std::string(outcome.failure->kindId()));
            }
            hx::fuzz::checkReportInputs(outcome.record);
            checkReportTexts(outcome);
            (void)hx::batch::printoutWithLf(outcome.report, outcome.warnings);
            break;
        case ExitStatus::InvalidInput:
            if (!outcome.failure || outcome.failure->kindId() != "invalid_input") {
                hx::fuzz::violation("invalid input is reported as invalid_input",
                                    outcome.failure ? std::string(outcome.failure->kindId()) : "");
            }
            break;
        case ExitStatus::Arithmetic:
            if (!outcome.failure || outcome.failure->kindId() == "invalid_input" ||
                !kErrorKinds.contains(outcome.failure->kindId())) {
                hx::fuzz::violation("a failure of the calculation has its documented kind",
                                    outcome.failure ? std::string(outcome.failure->kindId()) : "");
            }
            break;
        default:
            hx::fuzz::violation("a case ends with status 0, 2 or 3",
                                std::to_string(static_cast<int>(outcome.status)));
    }
    // The JSON object the tool writes for the case must be valid JSON.
    std::string text;
    hx::batch::appendOutcomeJson(outcome, text);
    if (!nlohmann::json::accept(text)) {
        hx::fuzz::violation("the case's JSON object is valid JSON", text);
    }
}

void checkWholeInput(std::string_view input) {
    using hx::batch::ExitStatus;
    for (const auto format : {hx::batch::OutputFormat::Printout, hx::batch::OutputFormat::Json}) {
        std::ostringstream out;
        std::ostringstream err;
        const ExitStatus status = hx::batch::runBatch(input, format, out, err);
        if (status != ExitStatus::Ok && status != ExitStatus::InvalidInput &&
            status != ExitStatus::Arithmetic) {
            hx::fuzz::violation("the tool's input ends with status 0, 2 or 3",
                                std::to_string(static_cast<int>(status)));
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    try {
        // The tool parses the text, then hands the value to the case runner.
        const nlohmann::json parsed = nlohmann::json::parse(input, nullptr, false);
        if (!parsed.is_discarded()) {
            checkOutcome(hx::batch::runCaseObject(parsed));
        }
        checkWholeInput(input);
    } catch (const std::exception& error) {
        hx::fuzz::violation("the batch tool never throws for any input", error.what());
    } catch (...) {
        hx::fuzz::violation("the batch tool never throws for any input",
                            "an exception of another type");
    }
    return 0;
}
