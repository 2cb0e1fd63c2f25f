// The engineer's messages of failed calculations and the warnings beside a result.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/calculation.h"
#include "core/design_case.h"
#include "core/numeric.h"
#include "report/messages.h"

namespace hx {
namespace {

/// A design case with a result: pair 1 accepted and chosen, both streams turbulent.
DesignCase withResult(float TM2, float T_ST2, float RE1 = 12000, float RE2 = 30000) {
    DesignCase dc;
    dc.STANDARD = 1;
    dc.VARIANT_IDX = 1;
    dc.OK_VAR(1) = kTrue;
    dc.TM2 = TM2;
    dc.T_ST2 = T_ST2;
    dc.RE1 = RE1;
    dc.RE2 = RE2;
    return dc;
}

std::vector<std::string> idsOf(const std::vector<Warning>& warnings) {
    std::vector<std::string> ids;
    for (const Warning& w : warnings) {
        ids.emplace_back(w.id);
    }
    return ids;
}

TEST(RunWarnings, EachAtItsEdgeAndInItsOrder) {
    const float above80 = std::nextafter(80.0f, 81.0f);
    const float above2300 = std::nextafter(2300.0f, 2400.0f);
    const struct {
        float TM2, T_ST2, RE1, RE2;
        std::vector<std::string> ids;
    } cases[] = {
        {80, 80, above2300, above2300, {}},  // the table's last row is no extrapolation
        {above80, 60, 12000, 30000, {"water_table_extrapolated"}},
        {60, above80, 12000, 30000, {"water_table_extrapolated"}},
        {60, std::nextafter(100.0f, 0.0f), 12000, 30000, {"water_table_extrapolated"}},
        {60, 100, 12000, 30000, {"water_table_extrapolated", "wall_boiling_risk"}},
        {85, 120, 12000, 30000, {"water_table_extrapolated", "wall_boiling_risk"}},
        {40, 50, 2300, above2300, {"laminar_medium"}},  // 2300 is the laminar correlation's
        {40, 50, above2300, 2300, {"laminar_water"}},
        {40, 50, 150, 900, {"laminar_medium", "laminar_water"}},
        {85,
         120,
         150,
         900,
         {"water_table_extrapolated", "wall_boiling_risk", "laminar_medium", "laminar_water"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(idsOf(RunWarnings(withResult(c.TM2, c.T_ST2, c.RE1, c.RE2), {})), c.ids)
            << c.TM2 << " " << c.T_ST2 << " " << c.RE1 << " " << c.RE2;
    }
}

TEST(RunWarnings, TextsGiveTheTemperatures) {
    const std::vector<Warning> w = RunWarnings(withResult(82.5f, 104.25f), {});
    ASSERT_EQ(w.size(), 2U);
    EXPECT_NE(w[0].message.find("TM2 = 82.5 гр.Цельс."), std::string::npos) << w[0].message;
    EXPECT_NE(w[0].message.find("Tст2 = 104.25 гр.Цельс."), std::string::npos);
    EXPECT_NE(w[1].message.find("Tст2 = 104.25 гр.Цельс. не ниже 100 гр.Цельс."), std::string::npos)
        << w[1].message;
}

TEST(RunWarnings, LaminarOnesGiveTheReynoldsNumberAndTheReason) {
    const std::vector<Warning> w = RunWarnings(withResult(40, 50, 1520.5f, 900), {});
    ASSERT_EQ(w.size(), 2U);
    EXPECT_EQ(w[0].message,
              "Течение охлаждаемой среды ламинарное (RE1 = 1520.5, не больше 2300): коэффициент "
              "теплоотдачи от среды найден по формуле для ламинарного течения, которая не "
              "учитывает естественную конвекцию, и его погрешность больше, чем при турбулентном "
              "течении.");
    EXPECT_NE(w[1].message.find("Течение воды ламинарное (RE2 = 900, не больше 2300)"),
              std::string::npos)
        << w[1].message;
}

/// A standard duty without a result: allowed drops of 1 and 0.4 at, a liquid.
DesignCase withoutResult() {
    DesignCase dc = withResult(40, 50);
    dc.MEDIUM = 1;
    dc.DELTAP1 = 1;
    dc.DELTAP2 = 0.4f;
    dc.VARIANT_IDX = 17;
    dc.OK_VAR(1) = kFalse;
    dc.OK_VAR(17) = kFalse;
    return dc;
}

VariantOutcome tooFast(std::int16_t index, float W1, float W2) {
    return {.index = index, .W1 = W1, .W2 = W2, .rejectedBy = Rejection::Velocity};
}

VariantOutcome tooMuchDrop(std::int16_t index, float DP1, float DP2) {
    return {.index = index, .rejectedBy = Rejection::PressureDrop, .DP1 = DP1, .DP2 = DP2};
}

VariantOutcome failed(std::int16_t index, PairFailure failure) {
    return {.index = index, .rejectedBy = Rejection::Failure, .failure = failure};
}

TEST(RunWarnings, NoSuitablePairSaysWhichPairFellToWhatAndWhatToChange) {
    const std::vector<VariantOutcome> trace{
        tooFast(1, 6, 7.5f),
        tooFast(2, 2, 5.5f),
        tooMuchDrop(3, 0.6f, 0.1f),
        tooMuchDrop(4, 0.6f, 0.3f),
        failed(5, {FailureKind::OutOfRange, FailureCause::WallBeyondWaterTable, "T_ST2", 158.5f}),
        failed(6, {FailureKind::Overflow, FailureCause::None, "LAMBDA_TR", std::nullopt}),
    };
    const std::vector<Warning> w = RunWarnings(withoutResult(), trace);
    ASSERT_EQ(w.size(), 1U);
    EXPECT_EQ(w[0].id, "no_suitable");
    EXPECT_EQ(
        w[0].message,
        "Ни одна из 17 стандартных пар труб не подходит для заданных условий. Скорость воды "
        "больше 5 м/с: №\u00A01, 2. Скорость среды больше 5 м/с: №\u00A01. Сопротивление для среды "
        "больше половины допустимого (0.5 ат): №\u00A03, 4. Сопротивление для воды больше "
        "половины допустимого (0.2 ат): №\u00A04. Не рассчитываются: №\u00A05 (температура стенки "
        "со "
        "стороны воды Tст2 = 158.5 гр.Цельс. далеко за пределами таблицы свойств воды), №\u00A06 "
        "(переполнение (число вне допустимого диапазона) при вычислении коэффициента трения "
        "(LAMBDA_TR)). Увеличьте T2к: меньший расход воды течет медленнее. Уменьшите расход "
        "среды G1, разделив поток между несколькими теплообменниками. Увеличьте допустимое "
        "сопротивление для среды DELTAP1. Увеличьте допустимое сопротивление для воды "
        "DELTAP2 или T2к. Уменьшите T2к (больший расход воды охлаждает стенку) или T1н. "
        "Проверьте расход G1, вязкость MU1 и размеры труб.");
}

TEST(RunWarnings, NoSuitablePairNamesOnlyTheReasonsFound) {
    // Three consecutive pairs or more read as a range.
    const std::vector<Warning> w =
        RunWarnings(withoutResult(), {tooMuchDrop(11, 0.1f, 0.25f), tooMuchDrop(13, 0.1f, 0.25f),
                                      tooMuchDrop(14, 0.1f, 0.25f), tooMuchDrop(15, 0.1f, 0.25f),
                                      tooMuchDrop(16, 0.1f, 0.25f), tooMuchDrop(17, 0.1f, 0.3f)});
    ASSERT_EQ(w.size(), 1U);
    EXPECT_EQ(
        w[0].message,
        "Ни одна из 17 стандартных пар труб не подходит для заданных условий. Сопротивление "
        "для воды больше половины допустимого (0.2 ат): №\u00A011, 13–17. Увеличьте допустимое "
        "сопротивление для воды DELTAP2 или T2к.");
}

TEST(RunWarnings, RejectedOwnExchangerGivesItsValuesAndWhatToChange) {
    DesignCase dc = withoutResult();
    dc.STANDARD = 0;
    dc.MEDIUM = 2;  // a gas: 100 m/s in the annulus
    dc.VARIANT_IDX = 1;
    const struct {
        VariantOutcome v;
        std::string message;
    } cases[] = {
        {tooFast(1, 120, 5.25f),
         "Заданный теплообменник не подходит для заданных условий. Скорость воды W2 = 5.25 м/с "
         "больше 5 м/с. Скорость среды W1 = 120 м/с больше 100 м/с. Увеличьте проходное сечение "
         "внутренней трубы (D1, DELTA1) или T2к. Увеличьте кольцевой зазор между трубами (D2, "
         "DELTA2) или уменьшите расход среды G1."},
        {tooMuchDrop(1, 0.75f, 0.1f),
         "Заданный теплообменник не подходит для заданных условий. Сопротивление для среды DP1 = "
         "0.75 ат больше половины допустимого (0.5 ат). Увеличьте DELTAP1 или кольцевой зазор "
         "между трубами (D2, DELTA2)."},
    };
    for (const auto& c : cases) {
        const std::vector<Warning> w = RunWarnings(dc, {c.v});
        ASSERT_EQ(w.size(), 1U);
        EXPECT_EQ(w[0].id, "no_suitable");
        EXPECT_EQ(w[0].message, c.message);
    }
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
