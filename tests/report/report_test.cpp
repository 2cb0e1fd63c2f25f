// The results report: its five pieces, the screen text and the printout, on hand-filled
// design cases. Expected texts are written out from the report layout (texts and blank counts),
// not taken from the program.
#include "report/report.h"

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/design_case.h"
#include "core/fixed_text.h"
#include "report/report_texts.h"

namespace hx {
namespace {

// Every line of the report texts ends in a carriage return and a line feed, so each expected line
// here is built with this constant.
const std::string kCrlf = "\r\n";

// Runs of blanks are written as counts, so the expected texts follow the report layout column for
// column.
std::string sp(int n) {
    return std::string(static_cast<std::size_t>(n), ' ');
}

/// Inputs of a liquid duty: 2.5 kg/s cooled from 90 to 40 °C by water warmed from 20 to 35 °C.
DesignCase liquidInputs() {
    // The fields are entered directly and not derived from one another; the expected texts check
    // only how each field is shown, e.g. Q = 262.5 as "262" and G2 = 4.187 as "4.18".
    DesignCase dc;
    dc.MEDIUM = 1;
    // Piece 1 shows the name in 30 characters, here 11 letters followed by 19 blanks.
    dc.USER_NAME = fitText("Иванов И.И.", kUserNameLength);
    dc.G1 = 2.5f;
    dc.T1n = 90;
    dc.T1k = 40;
    dc.T2n = 20;
    dc.T2k = 35;
    // The property temperatures are the stream means, (90 + 40) / 2 = 65 and (20 + 35) / 2 = 27.5,
    // and piece 2 prints them beside each property.
    dc.TM1 = 65;
    dc.TM2 = 27.5f;
    dc.Cp1 = 2.1f;
    dc.Cp2 = 2.0f;
    dc.MU1 = 1.25f;
    dc.MU2 = 3.4f;
    dc.LAMBDA1 = 0.135f;
    dc.LAMBDA2 = 0.14f;
    dc.RO = 850;
    dc.DELTAP1 = 0.5f;
    dc.DELTAP2 = 1;
    dc.RO_W = 996;
    dc.Q = 262.5f;
    dc.DT_MEAN = 36.5f;
    dc.G2 = 4.187f;
    return dc;
}

/// Result figures of a finished run.
void setResults(DesignCase& dc) {
    // Each result is shown cut to three significant digits, e.g. RE1 12345.6 as "12300" and ALFA1
    // 1234.5 as "1230".
    dc.RE1 = 12345.6f;
    dc.RE2 = 23456;
    dc.ALFA1 = 1234.5f;
    dc.ALFA2 = 4187;
    dc.KT = 812.3f;
    dc.F_REQ = 8.85f;
    dc.DP1 = 0.123f;
    dc.DP2 = 0.0456f;
}

/// Standard mode, catalogue pair 3 (38 × 3.5 in 76 × 4 mm, sections of 1.5, 3, 4.5 and 6 m)
/// recommended, with 50, 25, 17 or 13 sections.
DesignCase standardPair3() {
    DesignCase dc = liquidInputs();
    setResults(dc);
    dc.STANDARD = 1;
    dc.VARIANT_IDX = 3;
    // In these tests the chosen index together with its OK_VAR flag marks a finished result;
    // clearing the flag gives the no-result layouts.
    dc.OK_VAR(3) = kTrue;
    dc.D1 = 38;
    dc.DELTA1 = 3.5f;
    dc.D2 = 76;
    dc.DELTA2 = 4;
    // Index k of LS and NSEC pairs a section length with the section count needed at that length,
    // and all four pairs are printed for this tube pair.
    dc.LS(0) = 1.5f;
    dc.LS(1) = 3;
    dc.LS(2) = 4.5f;
    dc.LS(3) = 6;
    dc.NSEC(0) = 50;
    dc.NSEC(1) = 25;
    dc.NSEC(2) = 17;
    dc.NSEC(3) = 13;
    return dc;
}

/// A result field holding what a rejected run may leave behind.
constexpr float kLeftover = std::numeric_limits<float>::quiet_NaN();

/// Every result field beyond the heat balance filled with leftovers of an unfinished pass.
void spoilResults(DesignCase& dc) {
    // NaN, zero and negative figures make any leak of a rejected result visible; the no-result
    // tests expect none of them in any piece.
    dc.RE1 = kLeftover;
    dc.RE2 = 0;
    dc.ALFA1 = -5;
    dc.ALFA2 = kLeftover;
    dc.KT = 0;
    dc.F_REQ = kLeftover;
    dc.DP1 = -1;
    dc.DP2 = kLeftover;
    for (int k = 0; k <= 3; ++k) {
        // This gives section counts of 0, -1, -2 and -3, none of which looks like a real count.
        dc.NSEC(k) = static_cast<std::int16_t>(-k);
    }
}

// Pieces 1 and 2 of liquidInputs().
const std::string kPiece1 =
    kCrlf + "   Иванов И.И." + sp(19) + kCrlf + kCrlf + sp(11) +
    "РАСЧЕТ ДВУХТРУБНОГО ВОДЯНОГО ХОЛОДИЛЬНИКА" + sp(24) + kCrlf + kCrlf + sp(32) +
    "ИСХОДНЫЕ ДАННЫЕ" + kCrlf + kCrlf + "   РАСХОД ОХЛАЖДАЕМОЙ СРЕДЫ" + sp(48) + "2.5 кг/с" +
    kCrlf + "   НАЧАЛЬНАЯ ТЕМПЕРАТУРА ОХЛАЖДАЕМОЙ СРЕДЫ" + sp(16) + "90 гр.Ц" + kCrlf +
    "   КОНЕЧНАЯ ТЕМПЕРАТУРА ОХЛАЖДАЕМОЙ СРЕДЫ" + sp(20) + "40 гр.Ц" + kCrlf +
    "   НАЧАЛЬНАЯ ТЕМПЕРАТУРА ВОДЫ" + sp(49) + "20 гр.Ц" + kCrlf + "   КОНЕЧНАЯ ТЕМПЕРАТУРА ВОДЫ" +
    sp(52) + "35 гр.Ц" + kCrlf;

// Lists the properties at both mean temperatures and the allowed pressure drops, each line with
// its own blank counts taken from the layout.
const std::string kPiece2 =
    kCrlf + "   СВОЙСТВА ОХЛАЖДАЕМОЙ СРЕДЫ:" + kCrlf + "   ТЕПЛОЕМКОСТЬ ПРИ ТЕМПЕРАТУРЕ 65 гр.Ц" +
    sp(33) + "2.1 кДж/(кг*К)" + kCrlf + sp(34) + "ПРИ ТЕМПЕРАТУРЕ 27.5 гр.Ц" + sp(31) +
    "2 кДж/(кг*К)" + kCrlf + "   ВЯЗКОСТЬ ПРИ ТЕМПЕРАТУРЕ" + sp(5) + "65гр.Ц" + sp(39) + "1.25 сП" +
    kCrlf + sp(23) + "ПРИ ТЕМПЕРАТУРЕ" + sp(5) + "27.5 гр.Ц" + sp(38) + "3.4 сП" + kCrlf +
    "   ТЕПЛОПРОВОДНОСТЬ ПРИ ТЕМПЕРАТУРЕ 65 гр.Ц" + sp(23) + "0.135 Вт/(м*К)" + kCrlf + sp(44) +
    "ПРИ ТЕМПЕРАТУРЕ 27.5 гр.Ц" + sp(21) + "0.14 Вт/(м*К)" + kCrlf +
    "   ПЛОТНОСТЬ ПРИ ТЕМПЕРАТУРЕ" + sp(4) + "65 гр.Ц" + sp(37) + "850 кг/м3" + kCrlf + kCrlf +
    "   МАКСИМАЛЬНО-ДОПУСТИМОЕ ГИДРАВЛИЧЕСКОЕ СОПРОТИВЛЕНИЕ:" + kCrlf + sp(32) +
    "ДЛЯ ОХЛАЖДАЕМОЙ СРЕДЫ" + sp(27) + "0.5 ат" + kCrlf + sp(62) + "ДЛЯ ВОДЫ" + sp(29) + "1 ат" +
    kCrlf;

// Piece 3 opens with this heading in every mode, with or without a result.
const std::string kResultsHeading = kCrlf + sp(36) + "РЕЗУЛЬТАТЫ РАСЧЕТА" + kCrlf + kCrlf;

// Callers pass each size with its leading blank as the report writes it, e.g. " 38X 3.5".
std::string tubeLine(const std::string& inner, const std::string& outer) {
    return sp(12) + "ВНУТРЕННЯЯ ТРУБА" + sp(5) + inner + " мм" + sp(12) + "ВНЕШНЯЯ ТРУБА" + sp(10) +
           outer + " мм" + kCrlf;
}

// The heat balance of liquidInputs(): 262.5 kW, 36.5 K, 4.187 kg/s.
const std::string kHeatBalance = kCrlf + "   ТЕПЛОВАЯ НАГРУЗКА ТЕПЛООБМЕННИКА" + sp(38) +
                                 "262 кВт" + kCrlf + "   СРЕДНЯЯ ДВИЖУЩАЯ СИЛА ТЕПЛОПЕРЕДАЧИ" +
                                 sp(28) + "36.5 гр.Ц" + kCrlf + "   РАСХОД ВОДЫ" + sp(85) +
                                 "4.18 кг/с" + kCrlf;

// The figures of setResults() up to the pressure drops.
const std::string kCoefficients =
    "   ЧИСЛО РЕЙНОЛЬДСА ДЛЯ ОХЛАЖДАЕМОЙ СРЕДЫ" + sp(21) + "12300" + kCrlf +
    "   ЧИСЛО РЕЙНОЛЬДСА ДЛЯ ВОДЫ" + sp(53) + "23400" + kCrlf +
    "   КОЭФФИЦИЕНТ ТЕПЛООТДАЧИ ОТ ОХЛАЖДАЕМОЙ СРЕДЫ" + sp(7) + "1230 Вт/(м2*К)" + kCrlf +
    "   КОЭФФИЦИЕНТ ТЕПЛООТДАЧИ К ВОДЕ" + sp(42) + "4180 Вт/(м2*К)" + kCrlf +
    "   КОЭФФИЦИЕНТ ТЕПЛОПЕРЕДАЧИ" + sp(30) + "НЕ БОЛЬШЕ" + sp(2) + "812 Вт/(м2*К)" + kCrlf +
    "   РАСЧЕТНАЯ ПОВЕРХНОСТЬ ТЕПЛОПЕРЕДАЧИ" + sp(33) + "8.85 м2" + kCrlf +
    "   ГИДРАВЛИЧЕСКОЕ СОПРОТИВЛЕНИЕ:" + kCrlf;

/// The two pressure-drop lines: drop [at] and head [m] of each stream, as display texts.
std::string pressureDrops(const std::string& medium, const std::string& water) {
    // Both lines put "НЕ МЕНЬШЕ" before the drop. The head in parentheses is drop × 10000 /
    // density, in metres of that stream.
    return sp(18) + "ДЛЯ ОХЛАЖДАЕМОЙ СРЕДЫ" + sp(24) + "НЕ МЕНЬШЕ" + sp(2) + medium + kCrlf +
           sp(18) + "ДЛЯ ВОДЫ" + sp(57) + "НЕ МЕНЬШЕ" + sp(2) + water + kCrlf;
}

// Heads of setResults(): 0.123 at × 10000 / 850 kg/m³ = 1.447 m of the liquid,
// 0.0456 at × 10000 / 996 kg/m³ = 0.4578 m of water.
const std::string kFigures =
    kCoefficients + pressureDrops("0.123 ат  (1.44 м)", "0.0456 ат  (0.457 м)");

// Only the first section line carries this label; the lines after it are indented by blanks in its
// place.
const std::string kSectionLabel = sp(12) + "ЧИСЛО СЕКЦИЙ:" + sp(3);
// This separator follows every section line except the last.
const std::string kOr = "   или   ";

TEST(Report, StandardWithResultHasFourSectionLinesForPairsUpTo9) {
    DesignCase dc = standardPair3();
    // BuildReport returns pieces 1 to 5 together with the screen text; the input pieces 1 and 2
    // appear only on paper.
    const ReportPieces report = BuildReport(dc);
    const std::string& screen = report.screen;

    // Installed areas: 38 mm × 0.0031416 = 0.1193808 m²/m; 1.5 m × 50 = 8.954 m²,
    // 3 m × 25 = 8.954 m², 4.5 m × 17 = 9.133 m², 6 m × 13 = 9.312 m².
    const std::string piece3 =
        kResultsHeading +
        "   РЕКОМЕНДУЕТСЯ ИСПОЛЬЗОВАТЬ ТЕПЛООБМЕННИК, ИЗГОТОВЛЕННЫЙ ИЗ ТРУБ:" + kCrlf +
        tubeLine(" 38X 3.5", " 76X 4");
    // Pairs up to 9 get four lines, each after the first indented by 44 blanks. F is the installed
    // area cut to three digits, e.g. 9.133 m² as "9.13".
    const std::string piece4 =
        kSectionLabel + "   50    ПРИ ДЛИНЕ СЕКЦИЙ  1.5 м  ( F = 8.95 м2 )" + kOr + kCrlf + sp(44) +
        "   25    ПРИ ДЛИНЕ СЕКЦИЙ  3 м  ( F = 8.95 м2 )" + kOr + kCrlf + sp(44) +
        "   17    ПРИ ДЛИНЕ СЕКЦИЙ  4.5 м  ( F = 9.13 м2 )" + kOr + kCrlf + sp(44) +
        "   13    ПРИ ДЛИНЕ СЕКЦИЙ  6 м  ( F = 9.31 м2 )" + kCrlf;
    const std::string piece5 = kHeatBalance + kFigures;

    EXPECT_EQ(report.piece(1), kPiece1);
    EXPECT_EQ(report.piece(2), kPiece2);
    EXPECT_EQ(report.piece(3), piece3);
    EXPECT_EQ(report.piece(4), piece4);
    EXPECT_EQ(report.piece(5), piece5);
    // The screen leaves out the input pieces 1 and 2.
    EXPECT_EQ(screen, piece3 + piece4 + piece5);
    // With no warnings, the printout is the five pieces joined in order.
    EXPECT_EQ(PrintoutText(report), kPiece1 + kPiece2 + piece3 + piece4 + piece5);
}

TEST(Report, PairsFrom10HaveThreeSectionLinesIndentedBy45) {
    DesignCase dc = standardPair3();
    // Pair 12: 89 × 5 in 133 × 4 mm, sections of 6, 9 and 12 m; no 9 m alternative here.
    dc.VARIANT_IDX = 12;
    dc.OK_VAR(3) = kFalse;
    dc.OK_VAR(12) = kTrue;
    dc.D1 = 89;
    dc.DELTA1 = 5;
    dc.D2 = 133;
    dc.DELTA2 = 4;
    dc.LS(0) = 0;
    dc.LS(1) = 6;
    dc.LS(2) = 9;
    dc.LS(3) = 12;
    dc.NSEC(0) = 7;
    dc.NSEC(1) = 3;
    // A zero count at 9 m leaves that line empty except for the separator, which keeps the rows in
    // place.
    dc.NSEC(2) = 0;
    dc.NSEC(3) = 2;
    const ReportPieces report = BuildReport(dc);
    const std::string& screen = report.screen;

    // 89 mm × 0.0031416 = 0.2796024 m²/m; 6 m × 3 = 5.033 m², 12 m × 2 = 6.710 m².
    const std::string piece3 =
        kResultsHeading +
        "   РЕКОМЕНДУЕТСЯ ИСПОЛЬЗОВАТЬ ТЕПЛООБМЕННИК, ИЗГОТОВЛЕННЫЙ ИЗ ТРУБ:" + kCrlf +
        tubeLine(" 89X 5", " 133X 4");
    // The continuation indent is 45 blanks here, against 44 for pairs up to 9.
    const std::string piece4 = kSectionLabel + "   3    ПРИ ДЛИНЕ СЕКЦИЙ  6 м  ( F = 5.03 м2 )" +
                               kOr + kCrlf + sp(45) + kOr + kCrlf + sp(45) +
                               "   2    ПРИ ДЛИНЕ СЕКЦИЙ  12 м  ( F = 6.71 м2 )" + kCrlf;
    EXPECT_EQ(report.piece(3), piece3);
    EXPECT_EQ(report.piece(4), piece4);
    EXPECT_EQ(screen, piece3 + piece4 + kHeatBalance + kFigures);
}

TEST(Report, StandardWithoutSuitablePairShowsOnlyTheHeatBalance) {
    DesignCase dc = liquidInputs();
    dc.STANDARD = 1;
    // No OK_VAR flag is set here, so the sizes of the last pair examined must not appear.
    dc.VARIANT_IDX = 17;  // the last pair examined stays loaded
    dc.D1 = 159;
    dc.DELTA1 = 4.5f;
    dc.D2 = 219;
    dc.DELTA2 = 6;
    dc.LS(1) = 6;
    dc.LS(2) = 9;
    dc.LS(3) = 12;
    spoilResults(dc);
    const ReportPieces report = BuildReport(dc);
    const std::string& screen = report.screen;

    // This message ends without a line break; the heat balance's leading CRLF starts the next
    // line.
    const std::string piece3 = kResultsHeading + " НЕТ ПОДХОДЯЩИХ СТАНДАРТНЫХ ТЕПЛООБМЕННИКОВ" +
                               kCrlf + " ДЛЯ ЗАДАННЫХ УСЛОВИЙ";
    EXPECT_EQ(report.piece(3), piece3);
    // Piece 4 stays empty, and piece 5 holds the heat balance without any of the spoiled figures.
    EXPECT_EQ(report.piece(4), "");
    EXPECT_EQ(report.piece(5), kHeatBalance);
    EXPECT_EQ(screen, piece3 + kHeatBalance);
    EXPECT_EQ(PrintoutText(report), kPiece1 + kPiece2 + piece3 + kHeatBalance);
}

/// Non-standard mode: the user's 25 × 2.5 tube in a 51 × 3 tube, sections of 4 m, a gas of
/// 1.2 kg/m³.
DesignCase nonStandardGas() {
    DesignCase dc = liquidInputs();
    setResults(dc);
    dc.STANDARD = 0;
    dc.MEDIUM = 2;
    dc.RO = 1.2f;
    dc.DP1 = 0.01f;
    dc.DP2 = 0.05f;
    dc.VARIANT_IDX = 1;
    dc.OK_VAR(1) = kTrue;
    dc.D1 = 25;
    dc.DELTA1 = 2.5f;
    dc.D2 = 51;
    dc.DELTA2 = 3;
    dc.LS(0) = 4;
    dc.NSEC(0) = 6;
    // Left over from an earlier standard calculation.
    dc.LS(1) = 3;
    dc.NSEC(1) = 25;
    return dc;
}

// The non-standard heading has two leading blanks and no "РЕКОМЕНДУЕТСЯ".
const std::string kGivenExchanger = kResultsHeading +
                                    "  ТЕПЛООБМЕННИК, ИЗГОТОВЛЕННЫЙ ИЗ ТРУБ:" + kCrlf +
                                    tubeLine(" 25X 2.5", " 51X 3");

TEST(Report, NonStandardWithResultStatesTheSectionCount) {
    DesignCase dc = nonStandardGas();
    const ReportPieces report = BuildReport(dc);
    const std::string& screen = report.screen;

    // 25 mm × 0.0031416 × 4 m × 6 = 1.885 m². Heads: 0.01 at × 10000 / 1.2 kg/m³ = 83.3 m of
    // gas, and the water side uses the water's density: 0.05 × 10000 / 996 = 0.502 m.
    const std::string piece3 = kGivenExchanger +
                               "  ПРИ ДЛИНЕ СЕКЦИИ   4 м  ДОЛЖЕН ИМЕТЬ НЕ МЕНЕЕ   6" +
                               " СЕКЦИЙ ( F = 1.88 м2)" + kCrlf;
    // The heads come out as 0.01 × 10000 / 1.2 = 83.3 m and 0.05 × 10000 / 996 = 0.502 m.
    const std::string piece5 =
        kHeatBalance + kCoefficients + pressureDrops("0.01 ат  (83.3 м)", "0.05 ат  (0.502 м)");
    EXPECT_EQ(report.piece(3), piece3);
    EXPECT_EQ(report.piece(4), "");
    EXPECT_EQ(report.piece(5), piece5);
    EXPECT_EQ(screen, piece3 + piece5);
    EXPECT_EQ(PrintoutText(report), report.piece(1) + report.piece(2) + piece3 + piece5);
    // The section-list label is absent from the whole printout, not only from piece 4.
    EXPECT_EQ(PrintoutText(report).find("ЧИСЛО СЕКЦИЙ"), std::string::npos);
}

TEST(Report, NonStandardUnsuitableShowsOnlyTheHeatBalance) {
    DesignCase dc = nonStandardGas();
    dc.OK_VAR(1) = kFalse;
    spoilResults(dc);
    const ReportPieces report = BuildReport(dc);
    const std::string& screen = report.screen;

    // Like the no-pair message, this one ends without a line break.
    const std::string piece3 = kGivenExchanger + "  НЕ ПРИГОДЕН ПРИ ЗАДАННЫХ ИСХОДНЫХ ДАННЫХ";
    EXPECT_EQ(report.piece(3), piece3);
    EXPECT_EQ(report.piece(4), "");
    EXPECT_EQ(screen, piece3 + kHeatBalance);
}

TEST(Report, AnyStandardValueOtherThan1IsNonStandard) {
    DesignCase dc = nonStandardGas();
    // Only STANDARD = 1 gives the standard layout; a 2 must produce the non-standard heading,
    // which is checked as a prefix of the screen.
    dc.STANDARD = 2;
    EXPECT_EQ(BuildReport(dc).screen.substr(0, kGivenExchanger.size()), kGivenExchanger);
}

// --- Design margins ---

TEST(Report, MarginsAddTheirLinesAndLeaveEveryOtherLineInItsPlace) {
    DesignCase dc = standardPair3();
    // Fouling resistances and a wall conductivity other than the defaults add a margin block to
    // piece 2 and two lines to piece 5.
    dc.RF1 = 1.76e-4f;
    dc.RF2 = 3.52e-4f;
    dc.LAMBDA_WALL = 385;
    dc.KT_CLEAN = 1015.4f;  // KT = 812.3: 1015.4/812.3 − 1 = 25.00 %
    const ReportPieces report = BuildReport(dc);

    // Fouling values are shown in fixed notation, e.g. 1.76e-4 as "0.000176".
    const std::string margins =
        kCrlf + "   ТЕРМИЧЕСКОЕ СОПРОТИВЛЕНИЕ ЗАГРЯЗНЕНИЙ:" + kCrlf + sp(32) +
        "СО СТОРОНЫ ОХЛАЖДАЕМОЙ СРЕДЫ" + sp(10) + "0.000176 м2*К/Вт" + kCrlf + sp(32) +
        "СО СТОРОНЫ ВОДЫ" + sp(42) + "0.000352 м2*К/Вт" + kCrlf +
        "   ТЕПЛОПРОВОДНОСТЬ СТЕНКИ ВНУТРЕННЕЙ ТРУБЫ" + sp(13) + "385 Вт/(м*К)" + kCrlf;
    EXPECT_EQ(report.piece(2), kPiece2 + margins);

    const std::string overall =
        "   КОЭФФИЦИЕНТ ТЕПЛОПЕРЕДАЧИ" + sp(30) + "НЕ БОЛЬШЕ" + sp(2) + "812 Вт/(м2*К)" + kCrlf;
    // KT_CLEAN 1015.4 is cut to "1010", and the reserve 1015.4 / 812.3 − 1 = 0.2500 is shown as
    // "25.0 %".
    const std::string clean = "   КОЭФФИЦИЕНТ ТЕПЛОПЕРЕДАЧИ БЕЗ ЗАГРЯЗНЕНИЙ" + sp(18) +
                              "1010 Вт/(м2*К)" + kCrlf + "   ЗАПАС ПОВЕРХНОСТИ НА ЗАГРЯЗНЕНИЯ" +
                              sp(40) + "25.0 %" + kCrlf;
    std::string figures = kFigures;
    // The two clean-coefficient lines go right after the overall coefficient line, and every other
    // line keeps its place.
    figures.insert(figures.find(overall) + overall.size(), clean);
    EXPECT_EQ(report.piece(5), kHeatBalance + figures);
}

TEST(Report, EachMarginAloneBringsTheLinesAndTheDefaultsNone) {
    const struct {
        const char* what;
        float RF1, RF2, LAMBDA_WALL;
        bool lines;
    } cases[] = {
        {"the defaults", 0, 0, 20, false},
        {"fouling outside", 1e-4f, 0, 20, true},
        {"fouling inside", 0, 8.8e-5f, 20, true},
        {"a copper wall", 0, 0, 385, true},
    };
    for (const auto& c : cases) {
        DesignCase dc = standardPair3();
        dc.RF1 = c.RF1;
        dc.RF2 = c.RF2;
        dc.LAMBDA_WALL = c.LAMBDA_WALL;
        // Setting KT_CLEAN equal to KT makes the reserve zero, which must show as "0 %".
        dc.KT_CLEAN = dc.KT;  // no fouling: no reserve
        const ReportPieces report = BuildReport(dc);
        // The fouling heading of piece 2 contains "ЗАГРЯЗНЕНИЙ", so finding it shows whether the
        // margin block was added. The defaults RF1 = RF2 = 0 and LAMBDA_WALL = 20 must add
        // nothing.
        const bool added = report.piece(2).find("ЗАГРЯЗНЕНИЙ") != std::string::npos;
        EXPECT_EQ(added, c.lines) << c.what;
        EXPECT_EQ(report.piece(5).find("БЕЗ ЗАГРЯЗНЕНИЙ") != std::string::npos, c.lines) << c.what;
        if (c.lines) {
            // A zero stands as "0", a fouling below 1e-4 without an exponent.
            EXPECT_NE(report.piece(2).find(c.RF1 == 0 ? " 0 м2*К/Вт" : "0.0001 м2*К/Вт"),
                      std::string::npos)
                << c.what << report.piece(2);
            EXPECT_NE(report.piece(2).find(c.RF2 == 0 ? " 0 м2*К/Вт" : "0.000088 м2*К/Вт"),
                      std::string::npos)
                << c.what;
            EXPECT_NE(report.piece(5).find(sp(40) + "0 %"), std::string::npos) << c.what;
        } else {
            // Without margins, piece 2 equals the plain input piece exactly.
            EXPECT_EQ(report.piece(2), kPiece2);
        }
    }
}

TEST(Report, WithoutAResultTheMarginsStandUnderTheInputAlone) {
    DesignCase dc = standardPair3();
    // Without a result the margin block still follows the input in piece 2, but piece 5 holds only
    // the heat balance, with no clean-coefficient lines.
    dc.OK_VAR(3) = kFalse;
    dc.RF2 = 3.52e-4f;
    const ReportPieces report = BuildReport(dc);
    EXPECT_NE(report.piece(2).find("СО СТОРОНЫ ВОДЫ"), std::string::npos);
    EXPECT_EQ(report.piece(5), kHeatBalance);
}

// --- Warnings on paper ---

TEST(WarningsText, NothingWithoutWarnings) {
    // An empty list gives no text, and PrintoutText's default warnings behave like an explicit
    // empty list.
    EXPECT_EQ(WarningsText({}), "");
    DesignCase dc = standardPair3();
    const ReportPieces report = BuildReport(dc);
    EXPECT_EQ(PrintoutText(report, {}), PrintoutText(report));
}

TEST(WarningsText, AHeadingThenEachWarningBrokenAtBlanksInTheTitlesWidth) {
    const std::vector<Warning> warnings{
        {"wall_boiling_risk", "Короткое предупреждение."},
        {"laminar_water",
         "Течение воды ламинарное (RE2 = 900, не больше 2300): коэффициент теплоотдачи к воде "
         "найден по формуле для ламинарного течения, которая не учитывает естественную "
         "конвекцию."},
        {"no_suitable", "Слово " + std::string(80, 'x') + " после."},
    };
    // The heading comes first, then a blank line before each warning. A warning's first line
    // starts "   ! " and its continuation lines start with five blanks. Lines break only at
    // blanks, so the 80-character word stands unbroken on a line of its own.
    EXPECT_EQ(WarningsText(warnings),
              kCrlf + "   ПРЕДУПРЕЖДЕНИЯ:" + kCrlf +                 //
                  kCrlf + "   ! Короткое предупреждение." + kCrlf +  //
                  kCrlf +                                            //
                  "   ! Течение воды ламинарное (RE2 = 900, не больше 2300): коэффициент" + kCrlf +
                  "     теплоотдачи к воде найден по формуле для ламинарного течения,"
                  " которая" +
                  kCrlf + "     не учитывает естественную конвекцию." + kCrlf +  //
                  kCrlf + "   ! Слово" + kCrlf + "     " + std::string(80, 'x') + kCrlf +
                  "     после." + kCrlf);
}

TEST(WarningsText, EveryLineOfARealWarningFitsTheTitleLine) {
    // The message mixes Cyrillic letters, digits, dashes and "№", so that the width is measured on
    // real report text.
    const std::string message(
        "Ни одна из 17 стандартных пар труб не подходит для заданных условий. Скорость воды "
        "больше 5 м/с: № 1–17. Скорость среды больше 5 м/с: № 1–14, 17. Увеличьте T2к: меньший "
        "расход воды течет медленнее.");
    const std::string text = WarningsText({{"no_suitable", message}});
    std::string rejoined;
    std::size_t start = 0;
    // The loop splits the text at every CRLF. start ends at text.size() only if the text ends with
    // a CRLF, which the last check requires.
    for (std::size_t end; (end = text.find(kCrlf, start)) != std::string::npos; start = end + 2) {
        const std::string line = text.substr(start, end - start);
        // Line width is measured in code points, so a Cyrillic line is not judged by its byte
        // length.
        EXPECT_LE(report_text::codePoints(line), 76U) << line;
        if (line.rfind("   ! ", 0) == 0 || line.rfind("     ", 0) == 0) {
            // Only warning lines are rejoined. Dropping the five-character prefix and joining with
            // one blank must give back the message, which proves that each break replaced exactly
            // one blank.
            rejoined += (rejoined.empty() ? "" : " ") + line.substr(5);
        }
    }
    EXPECT_EQ(rejoined, message);  // nothing lost or changed by the breaks
    EXPECT_EQ(start, text.size());
}

TEST(Printout, TheWarningsFollowThePiecesOfTheReport) {
    DesignCase dc = standardPair3();
    const ReportPieces report = BuildReport(dc);
    const std::vector<Warning> warnings{{"laminar_medium", "Ламинарное."}};
    // The warnings come after piece 5, and pieces 1 and 2 come before the screen pieces.
    EXPECT_EQ(PrintoutText(report, warnings), kPiece1 + kPiece2 + report.piece(3) +
                                                  report.piece(4) + report.piece(5) +
                                                  WarningsText(warnings));
}

struct NameCase {
    const char* name;
    // Pairs a name as entered with the exact text expected in its 30-character field.
    const char* shown;  ///< the 30 characters that follow the three blanks
};

void PrintTo(const NameCase& c, std::ostream* os) {
    *os << c.name;
}

class UserName : public ::testing::TestWithParam<NameCase> {};

TEST_P(UserName, StandsInItsThirtyCharacters) {
    DesignCase dc = standardPair3();
    dc.USER_NAME = GetParam().name;
    const ReportPieces report = BuildReport(dc);
    const std::string& piece1 = report.piece(1);
    // Piece 1 starts with a CRLF, so its second line begins at offset 2 and runs to the next CRLF.
    const std::string line2 = piece1.substr(2, piece1.find(kCrlf, 2) - 2);
    EXPECT_EQ(line2, std::string("   ") + GetParam().shown);
}

// Short names are padded with blanks to 30 characters, and a 32-character name is cut to its first
// 30 characters, counted so that Cyrillic letters stay whole.
INSTANTIATE_TEST_SUITE_P(Names, UserName,
                         ::testing::Values(NameCase{"Smith", "Smith                         "},
                                           NameCase{"Котов", "Котов                         "},
                                           NameCase{"Александрова-Преображенская Е.",
                                                    "Александрова-Преображенская Е."},
                                           NameCase{"Александрова-Преображенская Е.В.",
                                                    "Александрова-Преображенская Е."}));

}  // namespace
}  // namespace hx
