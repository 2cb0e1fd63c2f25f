#include "batch/sweep_tool.h"

#include <algorithm>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "batch/case_output.h"
#include "batch/json_writer.h"
#include "batch/sweep_request.h"
#include "batch/sweep_texts.h"
#include "batch/task_runner.h"
#include "cases/case_file.h"
#include "cases/fluid_key.h"
#include "cases/rating_case.h"
#include "fluids/databank.h"
#include "rating_study/rating_study.h"
#include "rating_study/rating_study_table.h"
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

/// The message of a point that failed, for the errors: "точка 12, T2k = 95: ...".
std::string failureLine(int number, const std::string& key, float value, const RunFailure& f) {
    return std::string(sweep_text::kPointPrefix) + std::to_string(number) + ", " + key + " = " +
           ShortestText(value) + std::string(sweep_text::kPointSeparator) + f.message + '\n';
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
    appendCaseJson(outcome, caseObject);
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

/// A sweep of a rating case (TASK "rating"): each point the rating of the case with that one
/// value, written as the case alone writes it (ratedCase); a diagnosis is refused.
ExitStatus runTaskSweep(std::string_view request, const nlohmann::json& object, SweepFormat format,
                        std::ostream& out, std::ostream& err) {
    TaskCase task;
    RatingStudySettings settings;
    try {
        task = readTaskCase(object);
        const auto* rating = std::get_if<RatingInputs>(&task.inputs);
        if (!rating) {
            err << sweep_text::kRequestOpen << request << sweep_text::kRequestClose
                << sweep_text::kDiagnosis << '\n';
            return ExitStatus::InvalidInput;
        }
        settings = readRatingSweepRequest(request, *rating);
    } catch (const InputError& error) {
        err << error.what() << '\n';
        return ExitStatus::InvalidInput;
    } catch (const SweepRequestError& error) {
        err << error.what() << '\n';
        return ExitStatus::InvalidInput;
    }
    const RatingInputs& in = std::get<RatingInputs>(task.inputs);
    const std::string key(ratingParameterKey(settings.parameter));
    ExitStatus worst = ExitStatus::Ok;
    std::string line;
    const RatingStudyRun study = runRatingPoints(
        ratingStudyPointValues(in, settings),
        [&](float value) { return runRatingPoint(in, settings.parameter, value); },
        [&](int number, const RatingOutcome& rated, const RatingStudyPoint& point) {
            const CaseOutcome outcome = ratedCase(
                ratingPointInputs(in, settings.parameter, point.value), rated, task.fluid);
            worst = std::max(worst, outcome.status);
            if (outcome.failure) {
                writeLine(failureLine(number, key, point.value, *outcome.failure), err);
            }
            if (format == SweepFormat::Json) {
                line.clear();
                appendPointJson(key, number, point.value, outcome, line);
                writeLine(line, out);
            }
            return true;
        });
    if (format == SweepFormat::Csv) {
        writeLine(tableCsv(ratingStudyTable(study.points, settings.parameter,
                                            in.requiredT1k.has_value())),
                  out);
    }
    return worst;
}

}  // namespace

ExitStatus runSweep(std::string_view request, std::string_view input, SweepFormat format,
                    std::ostream& out, std::ostream& err) {
    nlohmann::json object;
    DesignCase dc;
    std::shared_ptr<const fluids::Fluid> fluid;
    try {
        object = parseCaseText(input);
    } catch (const InputError& error) {
        err << error.what() << '\n';
        return ExitStatus::InvalidInput;
    }
    if (isTaskCase(object)) {
        return runTaskSweep(request, object, format, out, err);
    }
    try {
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
                writeLine(failureLine(number, key, point.value, *run.failure), err);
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
