// A rating or diagnosis case written as the text of its file, which reads back to it.
#include <string>
#include <string_view>

#include "cases/case_file.h"
#include "cases/object_text.h"
#include "cases/rating_case.h"
#include "core/design_case.h"
#include "core/design_margins.h"
#include "report/number_text.h"
#include "rules/margin_rules.h"

namespace hx {
namespace {

constexpr std::string_view kRating = "\"rating\"";
constexpr std::string_view kDiagnosis = "\"diagnosis\"";

void writeNumber(ObjectText& object, std::string_view key, float value) {
    object.member(key, ShortestText(value));
}

void writeExchanger(ObjectText& object, const InstalledExchanger& x) {
    if (x.pair != 0) {
        object.member("PAIR", std::to_string(x.pair));
    } else {
        writeNumber(object, "D1", x.D1);
        writeNumber(object, "DELTA1", x.DELTA1);
        writeNumber(object, "D2", x.D2);
        writeNumber(object, "DELTA2", x.DELTA2);
    }
    writeNumber(object, "L", x.L);
    object.member("N", std::to_string(x.N));
}

void writeMedium(ObjectText& object, const TaskCase& task) {
    if (task.fluid) {
        object.member("FLUID", fluidObjectText(*task.fluid));
    } else if (task.typed) {
        const MediumProperties& p = *task.typed;
        writeNumber(object, "Cp1", p.Cp1);
        writeNumber(object, "Cp2", p.Cp2);
        writeNumber(object, "MU1", p.MU1);
        writeNumber(object, "MU2", p.MU2);
        writeNumber(object, "LAMBDA1", p.LAMBDA1);
        writeNumber(object, "LAMBDA2", p.LAMBDA2);
        writeNumber(object, "RO", p.RO);
    }
}

void writeDropsAndMargins(ObjectText& object, const RatingInputs& in) {
    if (in.drops) {
        writeNumber(object, "DELTAP1", in.drops->DELTAP1);
        writeNumber(object, "DELTAP2", in.drops->DELTAP2);
    }
    // A margin at its default is left out, as a design case file leaves it out.
    DesignCase margins;
    margins.RF1 = in.margins.RF1;
    margins.RF2 = in.margins.RF2;
    margins.LAMBDA_WALL = in.margins.LAMBDA_WALL;
    for (Margin m : kMargins) {
        if (differsFromDefault(margins, m)) {
            writeNumber(object, marginKey(m), marginValue(margins, m));
        }
    }
}

}  // namespace

std::string taskCaseText(const TaskCase& task) {
    const auto* diagnosis = std::get_if<DiagnosisInputs>(&task.inputs);
    const RatingInputs& in = diagnosis ? diagnosis->exchanger : std::get<RatingInputs>(task.inputs);
    ObjectText object;
    object.member(kTaskKey, diagnosis ? kDiagnosis : kRating);
    object.member("MEDIUM", std::to_string(static_cast<int>(in.medium)));
    object.member("USER_NAME", jsonStringText(in.userName));
    if (!task.itemTag.empty()) {
        object.member(kItemTagKey, jsonStringText(task.itemTag));
    }
    writeExchanger(object, in.exchanger);
    writeNumber(object, "G1", in.G1);
    writeNumber(object, "T1n", in.T1n);
    // A diagnosis without the measured water flow keeps G2 at 0: no key.
    if (!diagnosis || in.G2 != 0.0f) {
        writeNumber(object, "G2", in.G2);
    }
    writeNumber(object, "T2n", in.T2n);
    if (diagnosis) {
        writeNumber(object, "T1k", diagnosis->T1k);
        if (diagnosis->T2k) {
            writeNumber(object, "T2k", *diagnosis->T2k);
        }
    } else if (in.requiredT1k) {
        writeNumber(object, "T1k", *in.requiredT1k);
    }
    writeMedium(object, task);
    writeDropsAndMargins(object, in);
    return object.text();
}

}  // namespace hx
