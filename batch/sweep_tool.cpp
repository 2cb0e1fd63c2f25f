#include "batch/sweep_tool.h"

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "batch/case_output.h"
#include "batch/json_writer.h"
#include "batch/sweep_request.h"
#include "batch/sweep_texts.h"
#include "cases/case_file.h"
#include "report/number_text.h"
#include "study/study_point.h"
#include "study/study_table.h"
#include "tables/export_table.h"

namespace hx::batch {
namespace {

void writeLine(const std::string& line, std::ostream& stream) {
    stream.write(line.data(), static_cast<std::streamsize>(line.size()));
}

/// The JSON line of one point: the sweep's member, then the members of the case's object.
void appendPointJson(std::string_view key, int number, float value, const CaseOutcome& outcome,
                     std::string& line) {
    JsonWriter w(line);
    w.beginObject();
    w.key("sweep");
    w.beginObject();
    w.field("parameter", key);
    w.field("point", number);
    w.field("value", value);
    w.endObject();
    // The case's own object, without its opening brace: its members follow the sweep's, and its
    // closing brace closes the line's object.
    std::string caseObject;
    appendOutcomeJson(outcome, caseObject);
    line += ',';
    line.append(caseObject, 1);
    line += '\n';
}

}  // namespace

ExitStatus runSweep(std::string_view request, std::string_view input, SweepFormat format,
                    std::ostream& out, std::ostream& err) {
    nlohmann::json object;
    DesignCase dc;
    try {
        object = parseCaseText(input);
        dc = readCase(object);
    } catch (const InputError& error) {
        err << error.what() << '\n';
        return ExitStatus::InvalidInput;
    }
    StudySettings settings;
    try {
        settings = readSweepRequest(request, dc);
    } catch (const SweepRequestError& error) {
        err << error.what() << '\n';
        return ExitStatus::InvalidInput;
    }

    const std::string key(studyParameterKey(settings.parameter));
    const std::vector<float> values = studyPointValues(dc, settings);
    std::vector<StudyPoint> points;
    ExitStatus worst = ExitStatus::Ok;
    std::string line;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        object[key] = double{values[i]};
        const CaseOutcome outcome = runCase(object);
        if (outcome.status > worst) {
            worst = outcome.status;
        }
        if (outcome.status != ExitStatus::Ok) {
            line = std::string(sweep_text::kPointPrefix) + std::to_string(number) + ", " + key +
                   " = " + ShortestText(values[i]) + std::string(sweep_text::kPointSeparator) +
                   outcome.errorMessage + '\n';
            writeLine(line, err);
        }
        if (format == SweepFormat::Json) {
            line.clear();
            appendPointJson(key, number, values[i], outcome, line);
            writeLine(line, out);
        } else if (outcome.status != ExitStatus::Ok) {
            points.push_back(
                failedPoint(values[i], {outcome.errorKind, outcome.errorCause, outcome.errorField,
                                        outcome.errorValue, outcome.errorMessage}));
        } else {
            points.push_back(
                finishedPoint(values[i], outcome.dc, outcome.trace, settings.sectionLength));
        }
    }
    if (format == SweepFormat::Csv) {
        line = tableCsv(
            studyTable(points, settings.parameter, dc.STANDARD == 1, settings.sectionLength));
        writeLine(line, out);
    }
    return worst;
}

}  // namespace hx::batch
