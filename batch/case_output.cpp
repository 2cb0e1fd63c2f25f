#include "batch/case_output.h"

#include <cstdint>
#include <cstring>
#include <string_view>

#include "batch/json_writer.h"
#include "core/design_margins.h"
#include "report/messages.h"
#include "report/report.h"
#include "rules/margin_rules.h"

namespace hx::batch {
namespace {

/// Why a variant was rejected, as `rejected_by` names it: "velocity", "pressure_drop", or for a
/// pair that could not be computed its failure's cause ("wall_beyond_water_table"), else its
/// kind ("overflow"); empty for an accepted variant.
std::string_view rejectionName(const VariantOutcome& v) {
    switch (v.rejectedBy) {
        case Rejection::Velocity:
            return "velocity";
        case Rejection::PressureDrop:
            return "pressure_drop";
        case Rejection::Failure:
            return v.failure.cause != FailureCause::None ? FailureCauseId(v.failure.cause)
                                                         : FailureKindId(v.failure.kind);
        case Rejection::None:
            break;
    }
    return {};
}

/// A text member, null when the text is empty.
void textOrNull(std::string_view name, std::string_view utf8, JsonWriter& w) {
    w.key(name);
    if (utf8.empty()) {
        w.null();
    } else {
        w.string(utf8);
    }
}

void writeFields(const DesignCase& dc, const std::optional<FluidChoice>& fluid, JsonWriter& w) {
    const bool standard = isStandard(dc);
    w.beginObject();
    w.field("STANDARD", dc.STANDARD);
    w.field("MEDIUM", dc.MEDIUM);
    w.field("USER_NAME", dc.USER_NAME);
    w.field("G1", dc.G1);
    w.field("T1n", dc.T1n);
    w.field("T2n", dc.T2n);
    w.field("T1k", dc.T1k);
    w.field("T2k", dc.T2k);
    writeMediumProperties({dc.Cp1, dc.Cp2, dc.MU1, dc.MU2, dc.LAMBDA1, dc.LAMBDA2, dc.RO}, fluid,
                          w);
    w.field("DELTAP1", dc.DELTAP1);
    w.field("DELTAP2", dc.DELTAP2);
    for (Margin m : kMargins) {
        w.field(marginKey(m), marginValue(dc, m));
    }
    w.field("TM1", dc.TM1);
    w.field("TM2", dc.TM2);
    w.field("CP_W", dc.CP_W);
    w.field("MU_W", dc.MU_W);
    w.field("LAMBDA_W", dc.LAMBDA_W);
    w.field("RO_W", dc.RO_W);
    w.field("Q", dc.Q);
    w.field("G2", dc.G2);
    w.field("DT_MEAN", dc.DT_MEAN);
    w.field("VARIANT_IDX", dc.VARIANT_IDX);
    w.field("accepted", dc.OK_VAR(dc.VARIANT_IDX) != kFalse);
    w.field("D1", dc.D1);
    w.field("DELTA1", dc.DELTA1);
    w.field("D2", dc.D2);
    w.field("DELTA2", dc.DELTA2);
    if (!standard) {
        w.field("L", dc.LS(0));
    }
    w.key("LS");
    w.beginArray();
    for (float length : dc.LS) {
        w.number(length);
    }
    w.endArray();
    w.key("NSEC");
    w.beginArray();
    for (std::int16_t count : dc.NSEC) {
        w.number(count);
    }
    w.endArray();
    w.field("RE1", dc.RE1);
    w.field("RE2", dc.RE2);
    w.field("ALFA1", dc.ALFA1);
    w.field("ALFA2", dc.ALFA2);
    w.field("KT", dc.KT);
    w.field("KT_CLEAN", dc.KT_CLEAN);
    w.field("T_ST1", dc.T_ST1);
    w.field("T_ST2", dc.T_ST2);
    w.field("F_REQ", dc.F_REQ);
    w.field("L_REQ", dc.L_REQ);
    w.field("DP1", dc.DP1);
    w.field("DP2", dc.DP2);
    w.endObject();
}

void writeVariant(const VariantOutcome& v, JsonWriter& w) {
    w.beginObject();
    w.field("index", v.index);
    w.field("D1", v.D1);
    w.field("DELTA1", v.DELTA1);
    w.field("D2", v.D2);
    w.field("DELTA2", v.DELTA2);
    w.field("W1", v.W1);
    w.field("W2", v.W2);
    w.field("accepted", v.accepted);
    textOrNull("rejected_by", rejectionName(v), w);
    if (v.computed()) {
        w.field("RE1", v.RE1);
        w.field("RE2", v.RE2);
        w.field("KT", v.KT);
        w.field("F_REQ", v.F_REQ);
        w.field("L_REQ", v.L_REQ);
        w.field("DP1", v.DP1);
        w.field("DP2", v.DP2);
    }
    w.endObject();
}

void writeError(const RunOutcome& outcome, JsonWriter& w) {
    w.beginObject();
    w.field("ok", false);
    w.key("error");
    w.beginObject();
    const RunFailure& failure = *outcome.failure;
    w.field("kind", failure.kindId());
    textOrNull("cause", failure.causeId(), w);
    textOrNull("field", failure.field, w);
    w.key("value");
    if (failure.value) {
        w.number(*failure.value);  // null beyond the float range
    } else {
        w.null();
    }
    w.field("message", failure.message);
    w.endObject();
    w.endObject();
}

}  // namespace

void writeFluidKey(const FluidChoice& fluid, JsonWriter& w) {
    w.key("FLUID");
    w.beginObject();
    w.field("id", fluid.id);
    for (const auto& [key, value] : fluid.parameters) {
        w.field(key, static_cast<float>(value));
    }
    w.endObject();
}

void writeMediumProperties(const MediumProperties& p, const std::optional<FluidChoice>& fluid,
                           JsonWriter& w) {
    w.field("Cp1", p.Cp1);
    w.field("Cp2", p.Cp2);
    w.field("MU1", p.MU1);
    w.field("MU2", p.MU2);
    w.field("LAMBDA1", p.LAMBDA1);
    w.field("LAMBDA2", p.LAMBDA2);
    w.field("RO", p.RO);
    if (fluid) {
        writeFluidKey(*fluid, w);
    }
}

void writeWarnings(const std::vector<Warning>& warnings, JsonWriter& w) {
    w.key("warnings");
    w.beginArray();
    for (const Warning& warning : warnings) {
        w.beginObject();
        w.field("id", warning.id);
        w.field("message", warning.message);
        w.endObject();
    }
    w.endArray();
}

void appendPrintoutWithLf(const ReportPieces& report, const std::vector<Warning>& warnings,
                          std::string& out) {
    // Copies the pieces in runs between CRs, dropping each CR that a LF follows, also where a
    // CRLF would be split between two pieces.
    const std::string warningsText = WarningsText(warnings);
    const std::string_view pieces[] = {report.piece(1), report.piece(2), report.piece(3),
                                       report.piece(4), report.piece(5), warningsText};
    bool pendingCr = false;
    for (std::string_view rest : pieces) {
        if (rest.empty()) {
            continue;
        }
        if (pendingCr && rest.front() != '\n') {
            out += '\r';
        }
        pendingCr = false;
        while (!rest.empty()) {
            const auto* cr = static_cast<const char*>(std::memchr(rest.data(), '\r', rest.size()));
            if (cr == nullptr) {
                out += rest;
                break;
            }
            const auto at = static_cast<std::size_t>(cr - rest.data());
            out.append(rest.data(), at);
            if (at + 1 == rest.size()) {
                pendingCr = true;  // decided by the next piece
            } else if (rest[at + 1] != '\n') {
                out += '\r';
            }
            rest.remove_prefix(at + 1);
        }
    }
    if (pendingCr) {
        out += '\r';
    }
}

std::string printoutWithLf(const ReportPieces& report, const std::vector<Warning>& warnings) {
    std::string lf;
    appendPrintoutWithLf(report, warnings, lf);
    return lf;
}

void appendOutcomeJson(const RunOutcome& outcome, std::string& out,
                       const std::optional<FluidChoice>& fluid) {
    JsonWriter w(out);
    if (outcome.failure) {
        writeError(outcome, w);
        return;
    }
    w.beginObject();
    w.field("ok", true);
    w.key("fields");
    writeFields(outcome.record, fluid, w);
    w.key("variants");
    w.beginArray();
    for (const VariantOutcome& v : outcome.variants) {
        writeVariant(v, w);
    }
    w.endArray();
    w.key("report");
    w.beginArray();
    for (const std::string& piece : outcome.report.pieces) {
        w.string(piece);
    }
    w.endArray();
    w.field("screen", outcome.report.screen);
    writeWarnings(outcome.warnings, w);
    w.endObject();
}

void appendCaseJson(const CaseOutcome& outcome, std::string& out) {
    if (outcome.task) {
        out += outcome.task->json;
    } else {
        appendOutcomeJson(outcome, out, outcome.fluid);
    }
}

}  // namespace hx::batch
