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
        if (!trimmed(number == 1 ? withoutByteOrderMark(line) : line, kJsonBlanks).empty()) {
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
    const std::string_view first = trimmed(withoutByteOrderMark(lines.front().text), kJsonBlanks);
    return first.front() == '{' && first.back() == '}';
}

/// In front of the printout of the case on input line `lineNumber`: "=== строка 3 ===", after a
/// form feed unless it is the first printout, so that the cases of a JSON Lines input stand on
/// pages of their own and a script can split them.
void appendCaseHeader(int lineNumber, bool first, std::string& text) {
    if (!first) {
        text += '\f';
    }
    text += batch_text::kCaseHeaderOpen;
    text += std::to_string(lineNumber);
    text += batch_text::kCaseHeaderClose;
    text += '\n';
}

/// Writes one case: its JSON object, or its printout if it ran, to `out` in one piece; its
/// error, if any, as one line to `err`, also in one piece. A printout of a case of JSON Lines
/// (`lineNumber` > 0) has its header; `printed` counts the printouts written so far. `line` is
/// the caller's buffer, kept from case to case so that its room is reused.
void writeOutcome(const CaseOutcome& outcome, OutputFormat format, int lineNumber, int& printed,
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
        appendCaseJson(outcome, line);
        line += '\n';
    } else if (outcome.ok()) {
        if (lineNumber > 0) {
            appendCaseHeader(lineNumber, printed == 0, line);
        }
        if (outcome.task) {
            // A rating's or diagnosis's report is one text, its warnings included.
            appendPrintoutWithLf(ReportPieces{{outcome.task->printout}, {}}, {}, line);
        } else {
            appendPrintoutWithLf(outcome.report, outcome.warnings, line);
        }
        ++printed;
    }
    out.write(line.data(), static_cast<std::streamsize>(line.size()));
}

}  // namespace

bool holdsSeveralCases(std::string_view input) {
    return isJsonLines(withoutByteOrderMark(input), nonBlankLines(input));
}

ExitStatus runBatch(std::string_view input, OutputFormat format, std::ostream& out,
                    std::ostream& err, const std::function<void(const CaseOutcome&)>& ran) {
    // A case's JSON object is about 10 kB, its printout about 4 kB.
    constexpr std::size_t kLineRoom = 16 * 1024;
    std::string line;
    line.reserve(kLineRoom);
    int printed = 0;

    // A UTF-8 byte-order mark, as editors on Windows begin a file with, may begin the text,
    // whether it holds one object or one per line. It stays with the first case's text, which
    // skips it and counts it toward the limit of a case, as a design case file's reader does.
    const std::vector<NumberedLine> lines = nonBlankLines(input);
    if (!isJsonLines(withoutByteOrderMark(input), lines)) {
        const CaseOutcome outcome = runCaseText(input);
        writeOutcome(outcome, format, 0, printed, line, out, err);
        if (ran) {
            ran(outcome);
        }
        return outcome.status;
    }
    ExitStatus worst = ExitStatus::Ok;
    for (const NumberedLine& numbered : lines) {
        const CaseOutcome outcome =
            runCaseText(numbered.text, static_cast<std::size_t>(numbered.number));
        writeOutcome(outcome, format, numbered.number, printed, line, out, err);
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
