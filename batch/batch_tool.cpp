#include "batch/batch_tool.h"

#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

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

/// Writes one case: its JSON object, or its printout if it ran, to `out` in one piece; its
/// error, if any, as one line to `err`, also in one piece. `line` is the caller's buffer, kept from
/// case to case so that its room is reused.
void writeOutcome(const CaseOutcome& outcome, OutputFormat format, int lineNumber,
                  std::string& line, std::ostream& out, std::ostream& err) {
    line.clear();
    if (outcome.status != ExitStatus::Ok) {
        if (lineNumber > 0) {
            line += batch_text::kLinePrefix;
            line += std::to_string(lineNumber);
            line += batch_text::kLineSeparator;
        }
        line += outcome.errorMessage;
        line += '\n';
        err.write(line.data(), static_cast<std::streamsize>(line.size()));
        line.clear();
    }
    if (format == OutputFormat::Json) {
        appendOutcomeJson(outcome, line);
        line += '\n';
    } else if (outcome.status == ExitStatus::Ok) {
        appendPrintoutWithLf(outcome.dc, outcome.warnings, line);
    }
    out.write(line.data(), static_cast<std::streamsize>(line.size()));
}

/// The input without the UTF-8 byte-order mark that editors on Windows begin a file with: the
/// text follows it, whether it holds one object or one per line.
std::string_view withoutByteOrderMark(std::string_view input) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (input.starts_with(kByteOrderMark)) {
        input.remove_prefix(kByteOrderMark.size());
    }
    return input;
}

}  // namespace

bool holdsSeveralCases(std::string_view input) {
    input = withoutByteOrderMark(input);
    return isJsonLines(input, nonBlankLines(input));
}

ExitStatus runBatch(std::string_view input, OutputFormat format, std::ostream& out,
                    std::ostream& err, const std::function<void(const CaseOutcome&)>& ran) {
    // A case's JSON object is about 10 kB, its printout about 4 kB.
    constexpr std::size_t kLineRoom = 16 * 1024;
    std::string line;
    line.reserve(kLineRoom);

    input = withoutByteOrderMark(input);
    const std::vector<NumberedLine> lines = nonBlankLines(input);
    if (!isJsonLines(input, lines)) {
        const CaseOutcome outcome = runCaseText(input);
        writeOutcome(outcome, format, 0, line, out, err);
        if (ran) {
            ran(outcome);
        }
        return outcome.status;
    }
    ExitStatus worst = ExitStatus::Ok;
    for (const NumberedLine& numbered : lines) {
        const CaseOutcome outcome = runCaseText(numbered.text);
        writeOutcome(outcome, format, numbered.number, line, out, err);
        if (ran) {
            ran(outcome);
        }
        if (outcome.status > worst) {
            worst = outcome.status;
        }
    }
    return worst;
}

}  // namespace hx::batch
