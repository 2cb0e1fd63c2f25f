// The one run of a case: typed inputs in; the finished record with its variants, report and
// warnings, or one failure with its kind, cause, field, value and message, out.
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "core/case_inputs.h"
#include "report/report.h"
#include "run/case_run.h"

namespace hx {
namespace {

/// 1.5 kg/s of oil from 90 to 40 °C against water from 20 to 35 °C, 1 at allowed on each side:
/// catalogue pair 8 is recommended.
CaseInputs liquidDuty() {
    CaseInputs in;
    in.userName = "Петров П.П.                   ";
    in.duty = {1.5f, 90, 20, 40, 35};
    in.properties = {2.1f, 1.95f, 1.1f, 2.2f, 0.13f, 0.135f, 800};
    in.drops = {1, 1};
    return in;
}

CaseInputs ownExchanger(CaseInputs in, UserTubes tubes) {
    in.exchanger = Exchanger::UserOwn;
    in.tubes = tubes;
    return in;
}

TEST(RunCase, ASuccessHandsOnTheRecordTheVariantsTheReportAndTheWarnings) {
    const RunOutcome run = runCase(liquidDuty());
    ASSERT_TRUE(run.ok()) << run.failure->message;
    EXPECT_TRUE(run.hasResult);
    EXPECT_EQ(run.record.VARIANT_IDX, 8);
    EXPECT_EQ(run.record.TM1, 65.0f);  // the mean temperatures follow the duty
    EXPECT_EQ(run.record.TM2, 27.5f);
    EXPECT_EQ(run.variants.size(), 17u);
    EXPECT_TRUE(run.warnings.empty());
    // The report is that of the record, computed once and handed on.
    const ReportPieces report = BuildReport(run.record);
    EXPECT_EQ(run.report.pieces, report.pieces);
    EXPECT_EQ(run.report.screen, run.report.piece(3) + run.report.piece(4) + run.report.piece(5));
    EXPECT_NE(run.report.piece(1).find("Петров П.П."), std::string::npos);

    // A point of a study reads the numbers alone: the same record, no texts.
    const RunOutcome numbers = runCase(liquidDuty(), RunTexts::NumbersOnly);
    ASSERT_TRUE(numbers.ok());
    EXPECT_EQ(numbers.record.KT, run.record.KT);
    EXPECT_EQ(numbers.record.L_REQ, run.record.L_REQ);
    EXPECT_TRUE(numbers.report.screen.empty());
}

TEST(RunCase, AWarningComesWithTheResult) {
    CaseInputs in = liquidDuty();
    in.duty.G1 = 60;  // every pair too fast or losing too much pressure
    const RunOutcome run = runCase(in);
    ASSERT_TRUE(run.ok());
    EXPECT_FALSE(run.hasResult);
    ASSERT_EQ(run.warnings.size(), 1u);
    EXPECT_EQ(run.warnings[0].id, "no_suitable");
    EXPECT_NE(PrintoutText(run.report, run.warnings).find(run.warnings[0].message.substr(0, 20)),
              std::string::npos);
}

TEST(RunCase, EachKindOfFailureIsOneFailureWithItsMessage) {
    CaseInputs outOfRange = liquidDuty();
    outOfRange.duty.T1k = 95;  // above T1n
    CaseInputs crossing = liquidDuty();
    crossing.duty.T2k = 95;  // the water would leave hotter than the medium enters
    CaseInputs fouledRange = liquidDuty();
    fouledRange.margins.RF1 = 0.01f;  // the bound, which a fouling never reaches
    CaseInputs flueGas = ownExchanger(liquidDuty(), {159, 4.5f, 219, 6, 12});
    flueGas.medium = Medium::Gas;
    flueGas.duty = {0.5f, 900, 20, 300, 90};
    flueGas.properties = {1.2f, 1.1f, 0.04f, 0.03f, 0.07f, 0.05f, 0.5f};
    flueGas.drops = {9, 9};
    CaseInputs friction = ownExchanger(liquidDuty(), {25, 3, 57, 4, 6});
    friction.duty.G1 = 1e-36f;
    friction.properties.MU1 = 100000;
    friction.properties.MU2 = 100000;

    const struct {
        const char* what;
        CaseInputs inputs;
        FailureKind kind;
        FailureCause cause;
        const char* field;
        std::optional<float> value;
        const char* messageStart;
    } cases[] = {
        {"a row out of its range", outOfRange, FailureKind::InvalidInput, FailureCause::None, "T1k",
         95.0f, "Поле «T1k» = 95"},
        {"a margin out of its range", fouledRange, FailureKind::InvalidInput, FailureCause::None,
         "RF1", 0.01f, "Поле «RF1» = 0.01"},
        {"contradicting data", crossing, FailureKind::InvalidInput, FailureCause::TemperatureCross,
         "T2k", 95.0f, "Вода на выходе (T2к = 95 гр.Цельс.) не холоднее среды на входе"},
        {"a wall beyond the water table", flueGas, FailureKind::OutOfRange,
         FailureCause::WallBeyondWaterTable, "T_ST2", 163.215103f,
         "Температура стенки со стороны воды (Tст2 = 163.2151 гр.Цельс.)"},
        {"a number beyond the single range", friction, FailureKind::Overflow, FailureCause::None,
         "LAMBDA_TR", std::nullopt, "Расчет невозможен: переполнение"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const RunOutcome run = runCase(c.inputs);
        ASSERT_FALSE(run.ok());
        const RunFailure& f = *run.failure;
        EXPECT_EQ(f.kind, c.kind);
        EXPECT_EQ(f.cause, c.cause);
        EXPECT_EQ(f.field, c.field);
        EXPECT_EQ(f.value, c.value);
        EXPECT_EQ(f.message.rfind(c.messageStart, 0), 0u) << f.message;
        EXPECT_TRUE(run.report.screen.empty());
        EXPECT_TRUE(run.warnings.empty());
    }
}

// The typed codes are the record's: the exchanger and the medium go in and come back as they
// were, and a record's other codes read as the calculation reads them.
TEST(CaseInputs, CodesOfTheExchangerAndTheMedium) {
    const CaseInputs own = ownExchanger(liquidDuty(), {38, 3.5f, 57, 4, 6});
    const DesignCase dc = designCaseOf(own);
    EXPECT_EQ(dc.STANDARD, 0);
    EXPECT_EQ(dc.MEDIUM, 1);
    EXPECT_EQ(dc.LS(0), 6.0f);
    EXPECT_EQ(caseInputsOf(dc).tubes.DELTA1, 3.5f);
    EXPECT_EQ(caseInputsOf(dc).exchanger, Exchanger::UserOwn);

    // The catalogue's case keeps no tubes of its own.
    CaseInputs standard = own;
    standard.exchanger = Exchanger::Standard;
    EXPECT_EQ(designCaseOf(standard).D1, 0.0f);

    DesignCase odd;
    odd.STANDARD = 7;
    odd.MEDIUM = 0;
    EXPECT_EQ(exchangerOf(odd), Exchanger::UserOwn);
    EXPECT_EQ(mediumOf(odd), Medium::Gas);
}

}  // namespace
}  // namespace hx
