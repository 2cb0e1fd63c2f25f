#include "batch/batch_tool.h"

#include <string>
#include <vector>

#include "batch/batch_texts.h"
#include "batch/case_output.h"

namespace hx::batch {
namespace {

/// One line of the input with its number, counted from 1.
struct NumberedLine {
    int number = 0;
    std::string_view text;
};

std::string_view trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = s.find_last_not_of(" \t\r\n");
    return s.substr(first, last - first + 1);
}

std::vector<NumberedLine> nonBlankLines(std::string_view input) {
    std::vector<NumberedLine> lines;
    int number = 0;
    while (!input.empty()) {
        ++number;
        const auto end = input.find('\n');
        const std::string_view line = input.substr(0, end);
        if (!trimmed(line).empty()) {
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
    const std::string_view first = trimmed(lines.front().text);
    return first.front() == '{' && first.back() == '}';
}

void writeOutcome(const CaseOutcome& outcome, OutputFormat format, std::string_view errorPrefix,
                  std::ostream& out, std::ostream& err) {
    if (outcome.status != ExitStatus::Ok) {
        err << errorPrefix << outcome.errorMessage << '\n';
    }
    if (format == OutputFormat::Json) {
        out << outcomeJson(outcome).dump() << '\n';
    } else if (outcome.status == ExitStatus::Ok) {
        out << printoutWithLf(outcome.dc);
    }
}

}  // namespace

ExitStatus runBatch(std::string_view input, OutputFormat format, std::ostream& out,
                    std::ostream& err) {
    const std::vector<NumberedLine> lines = nonBlankLines(input);
    if (!isJsonLines(input, lines)) {
        const CaseOutcome outcome = runCaseText(input);
        writeOutcome(outcome, format, "", out, err);
        return outcome.status;
    }
    ExitStatus worst = ExitStatus::Ok;
    for (const NumberedLine& line : lines) {
        const CaseOutcome outcome = runCaseText(line.text);
        const std::string prefix = std::string(batch_text::kLinePrefix) +
                                   std::to_string(line.number) +
                                   std::string(batch_text::kLineSeparator);
        writeOutcome(outcome, format, prefix, out, err);
        if (outcome.status > worst) {
            worst = outcome.status;
        }
    }
    return worst;
}

}  // namespace hx::batch
