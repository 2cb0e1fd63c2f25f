// The JSON answers of the batch tool's rating and diagnosis cases.
#include "batch/rating_json.h"

#include <string_view>

#include "batch/case_output.h"
#include "batch/json_writer.h"

namespace hx::batch {
namespace {

/// The members of a rated or diagnosed state, inside the object "results".
void writeState(const RatingResult& r, const std::optional<FluidChoice>& fluid, JsonWriter& w) {
    w.field("T1k", r.T1k);
    w.field("T2k", r.T2k);
    w.field("G2", r.G2);
    w.field("Q", r.Q);
    w.field("DT_MEAN", r.DT_MEAN);
    w.field("EPSILON", r.EPSILON);
    w.field("NTU", r.NTU);
    w.field("KT", r.KT);
    w.field("KT_CLEAN", r.KT_CLEAN);
    w.field("ALFA1", r.ALFA1);
    w.field("ALFA2", r.ALFA2);
    w.field("RE1", r.RE1);
    w.field("RE2", r.RE2);
    w.field("W1", r.W1);
    w.field("W2", r.W2);
    w.field("T_ST1", r.T_ST1);
    w.field("T_ST2", r.T_ST2);
    w.field("DP1", r.DP1);
    w.field("DP2", r.DP2);
    w.field("F", r.F);
    w.field("L_REQ", r.L_REQ);
    w.field("TM1", r.TM1);
    w.field("TM2", r.TM2);
    writeMediumProperties(r.properties, fluid, w);
}

void writeTail(const std::string& report, const std::vector<Warning>& warnings, JsonWriter& w) {
    w.field("report", report);
    writeWarnings(warnings, w);
    w.endObject();
}

void nullable(std::string_view key, std::optional<float> x, JsonWriter& w) {
    w.key(key);
    if (x) {
        w.number(*x);
    } else {
        w.null();
    }
}

}  // namespace

void appendRatingJson(const RatingOutcome& out, const std::optional<FluidChoice>& fluid,
                      const std::string& report, std::string& json) {
    JsonWriter w(json);
    w.beginObject();
    w.field("ok", true);
    w.field("task", "rating");
    w.key("results");
    w.beginObject();
    writeState(out.result, fluid, w);
    if (const std::optional<SurfaceReserve>& s = out.result.required) {
        w.key("REQUIRED");
        w.beginObject();
        w.field("T1k", s->T1k);
        w.field("T2k", s->T2k);
        w.field("F_REQ", s->F_REQ);
        w.field("RESERVE", s->reserve);
        w.field("RF_AVAILABLE", s->foulingAvailable);
        w.endObject();
    }
    w.endObject();
    writeTail(report, out.warnings, w);
}

void appendDiagnosisJson(const DiagnosisOutcome& out, const std::optional<FluidChoice>& fluid,
                         const std::string& report, std::string& json) {
    const FoulingDiagnosis& d = out.diagnosis;
    JsonWriter w(json);
    w.beginObject();
    w.field("ok", true);
    w.field("task", "diagnosis");
    w.key("results");
    w.beginObject();
    writeState(d.state, fluid, w);
    w.field("Q1", d.Q1);
    nullable("Q2", d.Q2, w);
    w.field("KT_MEASURED", d.KT_MEASURED);
    nullable("RF_MEASURED",
             d.foulingMeaningful() ? std::optional<float>(d.RF_MEASURED) : std::nullopt, w);
    w.field("RF_DESIGN", d.RF_DESIGN);
    w.endObject();
    writeTail(report, out.warnings, w);
}

}  // namespace hx::batch
