#include "batch/case_output.h"

#include <charconv>
#include <cstdint>

#include "report/report.h"

namespace hx::batch {
namespace {

using Json = nlohmann::ordered_json;

/// A single value as the double nearest to its 9-significant-digit decimal text, so that the
/// JSON shows at most 9 digits and reads back to the same single value.
double nineDigits(float x) {
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(x),
                                       std::chars_format::general, 9);
    double value = 0;
    std::from_chars(buffer, written.ptr, value);
    return value;
}

const char* rejectionName(Rejection r) {
    switch (r) {
        case Rejection::Velocity:
            return "velocity";
        case Rejection::PressureDrop:
            return "pressure_drop";
        case Rejection::None:
            break;
    }
    return nullptr;
}

Json fieldsJson(const DesignCase& dc) {
    const bool standard = dc.STANDARD == 1;
    Json f;
    f["STANDARD"] = dc.STANDARD;
    f["MEDIUM"] = dc.MEDIUM;
    f["USER_NAME"] = dc.USER_NAME;
    f["G1"] = nineDigits(dc.G1);
    f["T1n"] = nineDigits(dc.T1n);
    f["T2n"] = nineDigits(dc.T2n);
    f["T1k"] = nineDigits(dc.T1k);
    f["T2k"] = nineDigits(dc.T2k);
    f["Cp1"] = nineDigits(dc.Cp1);
    f["Cp2"] = nineDigits(dc.Cp2);
    f["MU1"] = nineDigits(dc.MU1);
    f["MU2"] = nineDigits(dc.MU2);
    f["LAMBDA1"] = nineDigits(dc.LAMBDA1);
    f["LAMBDA2"] = nineDigits(dc.LAMBDA2);
    f["RO"] = nineDigits(dc.RO);
    f["DELTAP1"] = nineDigits(dc.DELTAP1);
    f["DELTAP2"] = nineDigits(dc.DELTAP2);
    f["TM1"] = nineDigits(dc.TM1);
    f["TM2"] = nineDigits(dc.TM2);
    f["CP_W"] = nineDigits(dc.CP_W);
    f["MU_W"] = nineDigits(dc.MU_W);
    f["LAMBDA_W"] = nineDigits(dc.LAMBDA_W);
    f["RO_W"] = nineDigits(dc.RO_W);
    f["Q"] = nineDigits(dc.Q);
    f["G2"] = nineDigits(dc.G2);
    f["DT_MEAN"] = nineDigits(dc.DT_MEAN);
    f["VARIANT_IDX"] = dc.VARIANT_IDX;
    f["accepted"] = dc.OK_VAR(dc.VARIANT_IDX) != kFalse;
    f["D1"] = nineDigits(dc.D1);
    f["DELTA1"] = nineDigits(dc.DELTA1);
    f["D2"] = nineDigits(dc.D2);
    f["DELTA2"] = nineDigits(dc.DELTA2);
    if (!standard) {
        f["L"] = nineDigits(dc.LS(0));
    }
    Json ls = Json::array();
    for (float length : dc.LS) {
        ls.push_back(nineDigits(length));
    }
    f["LS"] = ls;
    Json nsec = Json::array();
    for (std::int16_t count : dc.NSEC) {
        nsec.push_back(count);
    }
    f["NSEC"] = nsec;
    f["RE1"] = nineDigits(dc.RE1);
    f["RE2"] = nineDigits(dc.RE2);
    f["ALFA1"] = nineDigits(dc.ALFA1);
    f["ALFA2"] = nineDigits(dc.ALFA2);
    f["KT"] = nineDigits(dc.KT);
    f["F_REQ"] = nineDigits(dc.F_REQ);
    f["L_REQ"] = nineDigits(dc.L_REQ);
    f["DP1"] = nineDigits(dc.DP1);
    f["DP2"] = nineDigits(dc.DP2);
    return f;
}

Json variantJson(const VariantOutcome& v) {
    Json j;
    j["index"] = v.index;
    j["D1"] = nineDigits(v.D1);
    j["DELTA1"] = nineDigits(v.DELTA1);
    j["D2"] = nineDigits(v.D2);
    j["DELTA2"] = nineDigits(v.DELTA2);
    j["W1"] = nineDigits(v.W1);
    j["W2"] = nineDigits(v.W2);
    j["accepted"] = v.accepted;
    const char* rejection = rejectionName(v.rejectedBy);
    j["rejected_by"] = rejection != nullptr ? Json(rejection) : Json(nullptr);
    if (v.rejectedBy != Rejection::Velocity) {
        j["RE1"] = nineDigits(v.RE1);
        j["RE2"] = nineDigits(v.RE2);
        j["KT"] = nineDigits(v.KT);
        j["F_REQ"] = nineDigits(v.F_REQ);
        j["L_REQ"] = nineDigits(v.L_REQ);
        j["DP1"] = nineDigits(v.DP1);
        j["DP2"] = nineDigits(v.DP2);
    }
    return j;
}

}  // namespace

std::string printoutWithLf(const DesignCase& dc) {
    const std::string crlf = PrintoutText(dc);
    std::string lf;
    lf.reserve(crlf.size());
    for (std::size_t i = 0; i < crlf.size(); ++i) {
        if (crlf[i] == '\r' && i + 1 < crlf.size() && crlf[i + 1] == '\n') {
            continue;
        }
        lf += crlf[i];
    }
    return lf;
}

Json outcomeJson(const CaseOutcome& outcome) {
    Json j;
    if (outcome.status != ExitStatus::Ok) {
        j["ok"] = false;
        Json error;
        error["kind"] = outcome.errorKind;
        error["field"] = outcome.errorField.empty() ? Json(nullptr) : Json(outcome.errorField);
        error["message"] = outcome.errorMessage;
        j["error"] = error;
        return j;
    }
    j["ok"] = true;
    j["fields"] = fieldsJson(outcome.dc);
    Json variants = Json::array();
    for (const VariantOutcome& v : outcome.trace) {
        variants.push_back(variantJson(v));
    }
    j["variants"] = variants;
    Json report = Json::array();
    for (const std::string& piece : outcome.dc.REPORT_PART) {
        report.push_back(piece);
    }
    j["report"] = report;
    j["screen"] = outcome.screen;
    return j;
}

}  // namespace hx::batch
