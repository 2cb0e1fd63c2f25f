#include "batch/sweep_tool.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "batch/case_output.h"
#include "batch/json_writer.h"
#include "batch/sweep_request.h"
#include "batch/sweep_texts.h"
#include "cases/case_file.h"
#include "fluids/databank.h"
#include "report/number_text.h"
#include "run/case_fluid.h"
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
    appendOutcomeJson(outcome, caseObject, outcome.fluid);
    line += ',';
    line.append(caseObject, 1);
    line += '\n';
}

/// Writes the seven properties of the medium into a case's object, as a case typed with them.
void setPropertyKeys(const MediumProperties& p, nlohmann::json& object) {
    object["Cp1"] = double{p.Cp1};
    object["Cp2"] = double{p.Cp2};
    object["MU1"] = double{p.MU1};
    object["MU2"] = double{p.MU2};
    object["LAMBDA1"] = double{p.LAMBDA1};
    object["LAMBDA2"] = double{p.LAMBDA2};
    object["RO"] = double{p.RO};
}

}  // namespace

ExitStatus runSweep(std::string_view request, std::string_view input, SweepFormat format,
                    std::ostream& out, std::ostream& err) {
    nlohmann::json object;
    DesignCase dc;
    std::shared_ptr<const fluids::Fluid> fluid;
    try {
        object = parseCaseText(input);
        const FluidCase fluidCase = applyFluidKey(object);
        dc = readCase(fluidCase.input);
        if (fluidCase.fluid) {
            fluid =
                fluids::makeDatabankFluid(fluidCase.fluid->id, fluidCase.fluid->parameters).fluid;
        } else {
            fluid = caseFluid(caseInputsOf(dc));
        }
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
    const CaseInputs base = caseInputsOf(dc);
    // A case with FLUID takes its properties at each point's temperatures as it is read; the
    // values typed are written at each point's as the study takes them (takeMedium).
    const bool ownMedium = !object.contains(std::string(kFluidField));
    ExitStatus worst = ExitStatus::Ok;
    std::string line;
    CaseOutcome last;
    // Each point reads the case's object with the point's value, as a case of its own is read:
    // a value quoted in a message is the object's text of it.
    const StudyRun study = runPoints(
        studyPointValues(dc, settings), settings.sectionLength,
        [&](float value) -> StudyPointRun {
            object[key] = double{value};
            StudyPointRun point;
            if (movesPropertyTemperatures(settings.parameter)) {
                CaseInputs inputs = base;
                setStudyParameter(inputs, settings.parameter, value);
                point = takeMedium(inputs, *fluid);
                if (ownMedium && point.medium) {
                    setPropertyKeys(point.medium->properties, object);
                }
            }
            last = runCaseObject(object);
            point.run = last;
            return point;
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
                appendPointJson(key, number, point.value, last, line);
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
