#pragma once

// What the study tests compare a study's points with: the batch tool's single run of the case
// at the point's value, bit for bit.

#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "batch/case_runner.h"
#include "cases/case_file.h"
#include "study/study_parameter.h"
#include "study/study_point.h"
#include "study/study_run.h"
#include "tests/study/point_case.h"

namespace hx::testing {

using nlohmann::json;

inline json exampleObject(const char* name) {
    std::ifstream in(std::filesystem::path(EXAMPLES_DIR) / name, std::ios::binary);
    return json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
}

inline DesignCase exampleCase(const char* name) {
    return readCase(exampleObject(name));
}

/// The same single, bit for bit.
inline void expectSameBits(float study, float batch, const char* what) {
    EXPECT_EQ(std::bit_cast<std::uint32_t>(study), std::bit_cast<std::uint32_t>(batch))
        << what << ": study " << study << ", batch " << batch;
}

/// A study of `count` points of `p` from `from` to `to`, evenly spaced.
inline StudySettings settings(StudyParameter p, float from, float to, int count) {
    StudySettings s;
    s.parameter = p;
    s.from = from;
    s.to = to;
    s.count = count;
    return s;
}

/// What the batch tool gives for the case with one value changed (pointCase).
inline batch::CaseOutcome singleRun(const json& object, StudyParameter p, float value) {
    return batch::runCaseObject(pointCase(object, p, value));
}

/// A point of a study against the single batch run at its value: the same pair, every result
/// and section count bit for bit, or the same error.
inline void expectAsSingleRun(const StudyPoint& point, const batch::CaseOutcome& run) {
    if (run.status != batch::ExitStatus::Ok) {
        ASSERT_EQ(point.outcome, PointOutcome::Failed);
        EXPECT_EQ(point.failure.kind, run.failure->kind);
        EXPECT_EQ(point.failure.cause, run.failure->cause);
        EXPECT_EQ(point.failure.field, run.failure->field);
        EXPECT_EQ(point.failure.message, run.failure->message);
        return;
    }
    const DesignCase& dc = run.record;
    expectSameBits(*point.result(StudyQuantity::G2), dc.G2, "G2");
    expectSameBits(*point.result(StudyQuantity::DT_MEAN), dc.DT_MEAN, "DT_MEAN");
    if (dc.OK_VAR(dc.VARIANT_IDX) == kFalse) {
        EXPECT_EQ(point.outcome, PointOutcome::NoPair);
        EXPECT_FALSE(point.result(StudyQuantity::L_REQ));
        return;
    }
    ASSERT_EQ(point.outcome, PointOutcome::Recommended);
    EXPECT_EQ(point.pair, dc.VARIANT_IDX);
    expectSameBits(point.D1, dc.D1, "D1");
    expectSameBits(point.D2, dc.D2, "D2");
    expectSameBits(*point.result(StudyQuantity::L_REQ), dc.L_REQ, "L_REQ");
    expectSameBits(*point.result(StudyQuantity::F_REQ), dc.F_REQ, "F_REQ");
    expectSameBits(*point.result(StudyQuantity::KT), dc.KT, "KT");
    expectSameBits(*point.result(StudyQuantity::DP1), dc.DP1, "DP1");
    expectSameBits(*point.result(StudyQuantity::DP2), dc.DP2, "DP2");
    // Every standard pair is made in sections of 6 m (the study's section length).
    for (int k = 0; k <= 3; ++k) {
        if (dc.LS(k) == kDefaultStudySectionLength) {
            EXPECT_EQ(*point.result(StudyQuantity::NSEC), dc.NSEC(k));
        }
    }
}

}  // namespace hx::testing
