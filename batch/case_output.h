#pragma once

#include <string>
#include <vector>

#include "batch/case_runner.h"
#include "batch/json_writer.h"

namespace hx::batch {

/// Appends the printout of a finished case (report pieces 1 to 5, then its warnings as
/// WarningsText lays them out) with LF line ends instead of CRLF.
void appendPrintoutWithLf(const ReportPieces& report, const std::vector<Warning>& warnings,
                          std::string& out);

/// The printout of a finished case with LF line ends, as a text of its own.
std::string printoutWithLf(const ReportPieces& report, const std::vector<Warning>& warnings = {});

/// The key FLUID as the case gave it: its id and each parameter given, as a member of the
/// object being written.
void writeFluidKey(const FluidChoice& fluid, JsonWriter& w);

/// The medium's seven properties Cp1 ... RO as members of the object being written, then FLUID
/// where the case gave it.
void writeMediumProperties(const MediumProperties& p, const std::optional<FluidChoice>& fluid,
                           JsonWriter& w);

/// The member "warnings": an array of {"id", "message"}.
void writeWarnings(const std::vector<Warning>& warnings, JsonWriter& w);

/// Appends one case as a compact JSON object (no line end), keys in a fixed order:
/// {"ok":true,"fields":{...},"variants":[...],"report":[p1..p5],"screen":"...","warnings":[...]}
/// or {"ok":false,"error":{"kind":...,"cause":...,"field":...,"value":...,"message":...}}.
/// Single-precision values are written as the shortest text that reads back to the same single.
/// Report pieces and the screen text keep their CRLF line ends (as \r\n). A case whose medium
/// came from the key FLUID gives it back in "fields", after the seven properties computed.
void appendOutcomeJson(const RunOutcome& outcome, std::string& out,
                       const std::optional<FluidChoice>& fluid = std::nullopt);

/// Appends a case of any task as its JSON object: a finished rating's or diagnosis's own
/// (TaskOutput), else appendOutcomeJson with the case's FLUID.
void appendCaseJson(const CaseOutcome& outcome, std::string& out);

}  // namespace hx::batch
