// The engineer's messages of failed calculations and the warnings beside a result.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/design_case.h"
#include "core/numeric.h"
#include "report/messages.h"

namespace hx {
namespace {

/// A design case with a result: pair 1 accepted and chosen.
DesignCase withResult(float TM2, float T_ST2) {
    DesignCase dc;
    dc.VARIANT_IDX = 1;
    dc.OK_VAR(1) = kTrue;
    dc.TM2 = TM2;
    dc.T_ST2 = T_ST2;
    return dc;
}

std::vector<std::string> idsOf(const std::vector<Warning>& warnings) {
    std::vector<std::string> ids;
    for (const Warning& w : warnings) {
        ids.emplace_back(w.id);
    }
    return ids;
}

TEST(ResultWarnings, EachAtItsEdgeAndInItsOrder) {
    const float above80 = std::nextafter(80.0f, 81.0f);
    const struct {
        float TM2, T_ST2;
        std::vector<std::string> ids;
    } cases[] = {
        {80, 80, {}},  // the table's last row is no extrapolation
        {above80, 60, {"water_table_extrapolated"}},
        {60, above80, {"water_table_extrapolated"}},
        {60, std::nextafter(100.0f, 0.0f), {"water_table_extrapolated"}},
        {60, 100, {"water_table_extrapolated", "wall_boiling_risk"}},
        {85, 120, {"water_table_extrapolated", "wall_boiling_risk"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(idsOf(ResultWarnings(withResult(c.TM2, c.T_ST2))), c.ids)
            << c.TM2 << " " << c.T_ST2;
    }
}

TEST(ResultWarnings, NoneWithoutAResult) {
    DesignCase dc = withResult(85, 120);
    dc.OK_VAR(1) = kFalse;
    EXPECT_TRUE(ResultWarnings(dc).empty());
}

TEST(ResultWarnings, TextsGiveTheTemperatures) {
    const std::vector<Warning> w = ResultWarnings(withResult(82.5f, 104.25f));
    ASSERT_EQ(w.size(), 2U);
    EXPECT_NE(w[0].message.find("TM2 = 82.5 гр.Цельс."), std::string::npos) << w[0].message;
    EXPECT_NE(w[0].message.find("Tст2 = 104.25 гр.Цельс."), std::string::npos);
    EXPECT_NE(w[1].message.find("Tст2 = 104.25 гр.Цельс. не ниже 100 гр.Цельс."), std::string::npos)
        << w[1].message;
}

TEST(FailureText, NamesTheValuesAndWhatToChange) {
    DesignCase dc;
    dc.T1n = 90;
    dc.T1k = 95;
    dc.T2n = 20;
    dc.T2k = 15;
    dc.TM1 = 50;
    dc.TM2 = 50;
    dc.D1 = 10;
    dc.DELTA1 = 6;
    dc.D2 = 57;
    dc.DELTA2 = 30;
    dc.T_ST2 = 163.5f;
    dc.MU_W_ST = -0.07f;
    dc.L_REQ = 99650.5f;
    const auto invalid = [](FailureCause cause, const char* field, float value) {
        return CalculationError(FailureKind::InvalidInput, cause, field, value);
    };
    const struct {
        CalculationError error;
        std::vector<std::string> parts;
    } cases[] = {
        {invalid(FailureCause::MediumNotCooled, "T1k", 95),
         {"T1к = 95 гр.Цельс.", "T1н = 90 гр.Цельс.", "Уменьшите T1к или увеличьте T1н."}},
        {invalid(FailureCause::WaterNotHeated, "T2k", 15),
         {"T2к = 15 гр.Цельс.", "T2н = 20 гр.Цельс.", "Увеличьте T2к или уменьшите T2н."}},
        {invalid(FailureCause::TemperatureCross, "T2k", 15),
         {"T2к = 15 гр.Цельс.", "T1н = 90 гр.Цельс.", "Уменьшите T2к или увеличьте T1н."}},
        {invalid(FailureCause::TemperatureCross, "T1k", 95),
         {"T1к = 95 гр.Цельс.", "T2н = 20 гр.Цельс.", "Увеличьте T1к или уменьшите T2н."}},
        {invalid(FailureCause::EqualMeanTemperatures, "TM1", 50),
         {"TM1 = 50 гр.Цельс.", "TM2 = 50 гр.Цельс.", "Измените температуры"}},
        {invalid(FailureCause::NoBore, "DELTA1", 6),
         {"DELTA1 = 6 мм", "D1 = 10 мм", "Уменьшите DELTA1 или увеличьте D1."}},
        {invalid(FailureCause::ClosedAnnulus, "DELTA2", 30),
         {"D2 = 57 мм", "DELTA2 = 30 мм", "D1 = 10 мм", "Уменьшите DELTA2 или увеличьте D2."}},
        {{FailureKind::OutOfRange, FailureCause::WallBeyondWaterTable, "T_ST2", 163.5f},
         {"Tст2 = 163.5 гр.Цельс.", "-0.07 сП", "Уменьшите T2к"}},
        {{FailureKind::Int16Overflow, FailureCause::TooManySections, "NSEC"},
         {"99650.5 м", "32767 секций"}},
        {{FailureKind::NoConvergence, FailureCause::NoConvergence, "KT"},
         {"для труб 10x6 / 57x30 мм не сходится", "Проверьте свойства среды"}},
        {{FailureKind::DivisionByZero, FailureCause::None, "G2"},
         {"Расчет невозможен: деление на ноль при вычислении расхода воды (G2). Проверьте "
          "температуры воды T2н и T2к."}},
        {{FailureKind::Overflow, FailureCause::None, "RE1"},
         {"переполнение", "числа Рейнольдса для охлаждаемой среды (RE1) для труб 10x6 / 57x30 мм"}},
    };
    for (const auto& c : cases) {
        const std::string text = FailureText(c.error, dc);
        for (const std::string& part : c.parts) {
            EXPECT_NE(text.find(part), std::string::npos) << part << "\n in: " << text;
        }
    }
}

TEST(FailureText, EveryQuantityTheRunNamesHasItsWords) {
    DesignCase dc;
    for (const char* field :
         {"Q",      "G2",      "DT_MEAN", "S1",          "S2",     "W1",     "W2",    "RE1",
          "RE2",    "PR",      "KAPPA",   "LAMBDA_TR",   "ALFA1",  "ALFA2",  "KT",    "T_ST2",
          "T_ST1",  "MU_W_ST", "CP_W_ST", "LAMBDA_W_ST", "PR2_ST", "MU1_ST", "Cp1ст", "LAMBDA1ст",
          "PR1_ST", "F_REQ",   "L_REQ",   "DP1",         "DP2"}) {
        const std::string text =
            FailureText(CalculationError(FailureKind::Overflow, FailureCause::None, field), dc);
        EXPECT_NE(text.find(std::string("(") + field + ")"), std::string::npos) << text;
    }
}

}  // namespace
}  // namespace hx
