#include "batch/sweep_tool.h"

#include <algorithm>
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
#include "study/study_run.h"
#include "study/study_table.h"
#include "tables/export_table.h"

namespace hx::batch {
namespace {

void writeLine(const std::string& line, std::ostream& stream) {
    stream.write(line.data(), static_cast<std::streamsize>(line.size()));
}

/// The JSON line of one point: the sweep's member, then the members of the case's object.
void appendPointJson(std::string_view key, int number, float value, const RunOutcome& outcome,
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
    ExitStatus worst = ExitStatus::Ok;
    std::string line;
    // Each point reads the case's object with the point's value, as a case of its own is read:
    // a value quoted in a message is the object's text of it.
    const StudyRun study = runPoints(
        studyPointValues(dc, settings), settings.sectionLength,
        [&](float value) -> RunOutcome {
            object[key] = double{value};
            return runCaseObject(object);
        },
        [&](int number, const RunOutcome& run, const StudyPoint& point) {
            worst = std::max(worst, exitStatus(run));
            if (run.failure) {
                line = std::string(sweep_text::kPointPrefix) + std::to_string(number) + ", " + key +
                       " = " + ShortestText(point.value) +
                       std::string(sweep_text::kPointSeparator) + run.failure->message + '\n';
                writeLine(line, err);
            }
            if (format == SweepFormat::Json) {
                line.clear();
                appendPointJson(key, number, point.value, run, line);
                writeLine(line, out);
            }
            return true;
        });
    if (format == SweepFormat::Csv) {
        line = tableCsv(
            studyTable(study.points, settings.parameter, isStandard(dc), settings.sectionLength));
        writeLine(line, out);
    }
    return worst;
}

}  // namespace hx::batch
