// A study of a temperature takes the medium's properties at each point's TM1 and TM2 from the
// case's fluid: at the case's own temperatures the calculated numbers bit for bit, elsewhere a
// databank fluid's values as a single run with FLUID takes them, an own medium marked far beyond
// its two temperatures, and a temperature the fluid refuses a failing point with its message.
#include <cstddef>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "cases/fluid_key.h"
#include "fluids/databank.h"
#include "fluids/fluid_check.h"
#include "fluids/own_medium.h"
#include "report/number_text.h"
#include "study/study_labels.h"
#include "study/study_run.h"
#include "study/study_table.h"
#include "tests/study/single_run.h"

namespace hx {
namespace {

using nlohmann::json;
using testing::exampleCase;
using testing::exampleObject;
using testing::expectAsSingleRun;
using testing::meanOf;
using testing::settings;
using testing::singleRun;

constexpr StudyParameter kTemperatures[] = {StudyParameter::T1n, StudyParameter::T1k,
                                            StudyParameter::T2n, StudyParameter::T2k};

/// The oil duty of the examples (90 -> `T1k` °C, water 20 -> 35 °C) with its medium from FLUID.
json fluidDuty(const char* id, double T1k = 40) {
    json object = exampleObject("standard-liquid.json");
    object["T1k"] = T1k;
    for (const char* key : {"Cp1", "Cp2", "MU1", "MU2", "LAMBDA1", "LAMBDA2", "RO"}) {
        object.erase(key);
    }
    object["FLUID"] = {{"id", id}};
    return object;
}

/// The case a FLUID object describes, its seven properties computed at its own temperatures.
DesignCase fluidCase(const json& object) {
    return readCase(applyFluidKey(object).input);
}

/// The point's object: the case with the parameter at the point's value.
json at(json object, StudyParameter p, float value) {
    object[std::string(studyParameterKey(p))] = double{value};
    return object;
}

// At the calculated case's own temperatures each study of one gives the calculated numbers bit
// for bit, the properties being the values typed, not extrapolated.
TEST(StudyMedium, ThePointAtTheCaseOwnValueIsTheCalculatedCase) {
    for (const char* example :
         {"standard-liquid.json", "standard-gas.json", "nonstandard-accepted.json"}) {
        const json object = exampleObject(example);
        const DesignCase dc = readCase(object);
        const batch::CaseOutcome calculated = batch::runCaseObject(object);
        for (StudyParameter p : kTemperatures) {
            SCOPED_TRACE(std::string(example) + " " + std::string(studyParameterKey(p)));
            const float value = studyParameterValue(dc, p);
            const StudyRun study = runStudy(dc, settings(p, value, value, 1));
            ASSERT_EQ(study.points.size(), 1u);
            const StudyPoint& point = study.points[0];
            EXPECT_EQ(point.value, value);
            expectAsSingleRun(point, calculated);
            ASSERT_TRUE(point.medium);
            EXPECT_FALSE(point.medium->farExtrapolated);
            const MediumProperties& m = point.medium->properties;
            for (const auto& [got, typed] : {std::pair{m.Cp1, dc.Cp1},
                                             {m.Cp2, dc.Cp2},
                                             {m.MU1, dc.MU1},
                                             {m.MU2, dc.MU2},
                                             {m.LAMBDA1, dc.LAMBDA1},
                                             {m.LAMBDA2, dc.LAMBDA2},
                                             {m.RO, dc.RO}}) {
                testing::expectSameBits(got, typed, "property");
            }
        }
    }
}

// A databank oil along each temperature: every point's properties are the fluid's at the
// point's TM1 and TM2, and its numbers those of the batch tool's single run with FLUID there.
TEST(StudyMedium, EachPointTakesTheFluidAtItsMeanTemperatures) {
    const json object = fluidDuty("iso_vg_46");
    const DesignCase dc = fluidCase(object);
    const auto oil = fluids::makeDatabankFluid("iso_vg_46", {});
    struct Case {
        StudyParameter parameter;
        float from, to;
    };
    for (const Case& c : {Case{StudyParameter::T1n, 45, 150}, Case{StudyParameter::T1k, 21, 89},
                          Case{StudyParameter::T2n, 1, 39}, Case{StudyParameter::T2k, 21, 89}}) {
        SCOPED_TRACE(std::string(studyParameterKey(c.parameter)));
        const StudyRun study = runStudy(dc, *oil.fluid, settings(c.parameter, c.from, c.to, 9));
        ASSERT_EQ(study.points.size(), 9u);
        for (const StudyPoint& point : study.points) {
            const json pointCase = at(object, c.parameter, point.value);
            expectAsSingleRun(point, singleRun(object, c.parameter, point.value));
            ASSERT_TRUE(point.medium);
            const float TM1 = meanOf(pointCase, "T1n", "T1k");
            const float TM2 = meanOf(pointCase, "T2n", "T2k");
            EXPECT_EQ(point.medium->at.TM1, TM1);
            EXPECT_EQ(point.medium->at.TM2, TM2);
            const fluids::MediumProperties expected =
                fluids::mediumProperties(*oil.fluid, TM1, TM2);
            EXPECT_EQ(point.medium->properties.Cp1, expected.Cp1);
            EXPECT_EQ(point.medium->properties.MU1, expected.MU1);
            EXPECT_EQ(point.medium->properties.MU2, expected.MU2);
            EXPECT_EQ(point.medium->properties.LAMBDA2, expected.LAMBDA2);
            EXPECT_EQ(point.medium->properties.RO, expected.RO);
        }
    }
    // Another parameter leaves the properties as the case has them.
    const StudyRun flow = runStudy(dc, *oil.fluid, settings(StudyParameter::G1, 1, 2, 3));
    EXPECT_FALSE(flow.points[0].medium);
}

// The values typed at TM1 = 65 and TM2 = 27.5 °C, studied along T1n up to 160 °C (TM1 up to
// 100 °C): the points more than 10 K beyond 65 °C are marked in the table and noted; 75 °C
// itself, 10 K beyond, is not.
TEST(StudyMedium, OwnMediumFarBeyondItsTemperaturesIsMarked) {
    const DesignCase dc = exampleCase("standard-liquid.json");
    const StudyRun study = runStudy(dc, settings(StudyParameter::T1n, 60, 160, 11));
    ASSERT_EQ(study.points.size(), 11u);
    const ExportTable table = studyTable(study.points, StudyParameter::T1n, true, 6.0f);
    ASSERT_EQ(table.headings.size(), static_cast<std::size_t>(kStudyColumns) + 6);
    EXPECT_EQ(table.headings[kStudyColumns], "TM1, гр.Цельс.");
    EXPECT_EQ(table.headings[kStudyColumns + 2], "MU1, сП(мПа*с)");
    EXPECT_EQ(table.headings.back(), "Свойства среды");
    for (std::size_t i = 0; i < study.points.size(); ++i) {
        const StudyPoint& point = study.points[i];
        SCOPED_TRACE("T1n = " + std::to_string(point.value));
        const bool far = point.value > 110.0f;
        ASSERT_TRUE(point.medium);
        EXPECT_EQ(point.medium->farExtrapolated, far);
        EXPECT_EQ(table.rows[i].back().text, far ? "экстраполированы" : "");
        EXPECT_EQ(table.rows[i][kStudyColumns].text, ShortestFixedText(point.medium->at.TM1));
    }
    EXPECT_EQ(extrapolationNote(study.points, dc.TM1, dc.TM2),
              "«экстраполированы»: свойства среды продолжены более чем на 10 К за температуры, "
              "при которых они заданы (TM1 = 65, TM2 = 27.5 гр.Цельс.).");
    // Within the band nothing is noted, and a study of another parameter adds no columns.
    const StudyRun near = runStudy(dc, settings(StudyParameter::T1n, 60, 110, 6));
    EXPECT_EQ(extrapolationNote(near.points, dc.TM1, dc.TM2), "");
    const StudyRun flow = runStudy(dc, settings(StudyParameter::G1, 1, 2, 3));
    EXPECT_EQ(studyTable(flow.points, StudyParameter::G1, true, 6.0f).headings.size(),
              static_cast<std::size_t>(kStudyColumns));
}

// Methanol boils at 64.7 °C: with T1к = 30 °C the points from T1н = 100 °C on have TM1 above
// it. They fail, as the single run with FLUID does, with the fluid's own message.
TEST(StudyMedium, ATemperatureTheFluidRefusesFailsThePoint) {
    const json object = fluidDuty("methanol", 30);
    const DesignCase dc = fluidCase(object);
    const auto methanol = fluids::makeDatabankFluid("methanol", {});
    const StudyRun study =
        runStudy(dc, *methanol.fluid, settings(StudyParameter::T1n, 50, 150, 11));
    ASSERT_TRUE(study.complete);
    int refused = 0;
    for (const StudyPoint& point : study.points) {
        SCOPED_TRACE("T1n = " + std::to_string(point.value));
        expectAsSingleRun(point, singleRun(object, StudyParameter::T1n, point.value));
        const float TM1 = static_cast<float>((double{point.value} + dc.T1k) / 2);
        const fluids::FluidCheck check =
            fluids::checkFluidTemperatures(*methanol.fluid, TM1, dc.TM2);
        if (check.verdict != fluids::FluidVerdict::Refused) {
            EXPECT_TRUE(point.medium);
            continue;
        }
        ++refused;
        ASSERT_EQ(point.outcome, PointOutcome::Failed);
        EXPECT_FALSE(point.medium);
        EXPECT_EQ(point.failure.field, "FLUID");
        EXPECT_EQ(point.failure.message, check.refusal);
        EXPECT_NE(point.failure.message.find("кипит"), std::string::npos);
        EXPECT_EQ(pointVerdict(point, true), "среда вне области данных");
    }
    EXPECT_EQ(refused, 6);  // T1n = 100, 110, ..., 150
}

// A gas's viscosities typed at TM1 = 30.5 and TM2 = 30 °C, 1 900-fold apart: its power of T
// carried to TM2 near 20 °C passes the single range. The row refuses it, and the point fails
// with the row's message instead of ending the study.
TEST(StudyMedium, PropertiesBeyondTheSingleRangeFailThePointByTheirRow) {
    CaseInputs inputs;
    inputs.medium = Medium::Gas;
    inputs.duty = {0.2f, 31, 20, 30, 40};
    inputs.properties = {1.0f, 1.0f, 0.0001f, 0.19f, 0.03f, 0.03f, 1.2f};
    inputs.drops = {1, 1};
    const StudyRun study =
        runStudy(designCaseOf(inputs), settings(StudyParameter::T2k, 20.5f, 21, 2));
    ASSERT_EQ(study.points.size(), 2u);
    for (const StudyPoint& point : study.points) {
        ASSERT_EQ(point.outcome, PointOutcome::Failed);
        EXPECT_EQ(point.failure.field, "MU2");
        EXPECT_TRUE(point.medium);
    }
}

}  // namespace
}  // namespace hx
