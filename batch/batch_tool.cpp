#include "batch/batch_tool.h"

#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "batch/batch_texts.h"
#include "batch/case_output.h"
#include "core/plain_text.h"

namespace hx::batch {
namespace {

/// One line of the input with its number, counted from 1.
struct NumberedLine {
    int number = 0;
    std::string_view text;
};

/// The blanks JSON allows around a value.
constexpr std::string_view kJsonBlanks = " \t\r\n";

std::vector<NumberedLine> nonBlankLines(std::string_view input) {
    std::vector<NumberedLine> lines;
    int number = 0;
    while (!input.empty()) {
        ++number;
        const auto end = input.find('\n');
        const std::string_view line = input.substr(0, end);
        if (!trimmed(line, kJsonBlanks).empty()) {
            lines.push_back({number, line});
        }
        input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
    }
    return lines;
}

/// JSON Lines: the input is not one JSON value, it has several lines, and the first of them
/// holds a whole object. A pretty-printed object opens with a lone "{" and stays one case.
bool isJsonLines(std::string_view input, const std::vector<NumberedLine>& lines) {
    if (lines.size() < 2 || nlohmann::json::accept(input)) {
        return false;
    }
    const std::string_view first = trimmed(lines.front().text, kJsonBlanks);
    return first.front() == '{' && first.back() == '}';
}

/// Writes one case: its JSON object, or its printout if it ran, to `out` in one piece; its
/// error, if any, as one line to `err`, also in one piece. `line` is the caller's buffer, kept from
/// case to case so that its room is reused.
void writeOutcome(const CaseOutcome& outcome, OutputFormat format, int lineNumber,
                  std::string& line, std::ostream& out, std::ostream& err) {
    line.clear();
    if (outcome.failure) {
        if (lineNumber > 0) {
            line += batch_text::kLinePrefix;
            line += std::to_string(lineNumber);
            line += batch_text::kLineSeparator;
        }
        line += outcome.failure->message;
        line += '\n';
        err.write(line.data(), static_cast<std::streamsize>(line.size()));
        line.clear();
    }
    if (format == OutputFormat::Json) {
        appendOutcomeJson(outcome, line, outcome.fluid);
        line += '\n';
    } else if (outcome.ok()) {
        appendPrintoutWithLf(outcome.report, outcome.warnings, line);
    }
    out.write(line.data(), static_cast<std::streamsize>(line.size()));
}

}  // namespace

ExitStatus runBatch(std::string_view input, OutputFormat format, std::ostream& out,
                    std::ostream& err) {
    // A case's JSON object is about 10 kB, its printout about 4 kB.
    constexpr std::size_t kLineRoom = 16 * 1024;
    std::string line;
    line.reserve(kLineRoom);

    // A UTF-8 byte-order mark, as editors on Windows begin a file with: the text follows it,
    // whether it holds one object or one per line.
    input = withoutByteOrderMark(input);
    const std::vector<NumberedLine> lines = nonBlankLines(input);
    if (!isJsonLines(input, lines)) {
        const CaseOutcome outcome = runCaseText(input);
        writeOutcome(outcome, format, 0, line, out, err);
        return outcome.status;
    }
    ExitStatus worst = ExitStatus::Ok;
    for (const NumberedLine& numbered : lines) {
        const CaseOutcome outcome = runCaseText(numbered.text);
        writeOutcome(outcome, format, numbered.number, line, out, err);
        if (outcome.status > worst) {
            worst = outcome.status;
        }
    }
    return worst;
}

}  // namespace hx::batch
