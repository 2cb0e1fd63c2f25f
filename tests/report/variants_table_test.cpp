// The variants table: its cells in the report's style of digits, the verdicts with the limit
// each rejected pair exceeded, and its CSV and tab-separated texts. Hand-filled outcomes; the
// expected texts are written out from the rules, not taken from the program.
#include "report/variants_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hx {
namespace {

/// A pair that passed both tests: 57×3.5 in 89×4, with every value of the screening.
VariantOutcome acceptedPair(std::int16_t index) {
    // These are the values a pair holds after both tests. The cell test shows how they are
    // printed: W1 0.7208087 becomes "0.720", RE1 12543.7 becomes "12500" and L 59.9924 becomes
    // "59.9".
    return {.index = index,
            .D1 = 57,
            .DELTA1 = 3.5f,
            .D2 = 89,
            .DELTA2 = 4,
            .W1 = 0.7208087f,
            .W2 = 1.2861296f,
            .accepted = true,
            .RE1 = 12543.7f,
            .RE2 = 75201.9f,
            .KT = 423.61f,
            .F_REQ = 10.7432f,
            .L_REQ = 59.9924f,
            .DP1 = 0.1875024f,
            .DP2 = 0.2310642f};
}

// Builds a pair rejected at the velocity test. Only the sizes 25×3 in 57×3 and the two velocities
// are set, so every later value keeps its default and its cell in the table must stay empty.
VariantOutcome tooFast(std::int16_t index, float W1, float W2) {
    return {.index = index,
            .D1 = 25,
            .DELTA1 = 3,
            .D2 = 57,
            .DELTA2 = 3,
            .W1 = W1,
            .W2 = W2,
            .rejectedBy = Rejection::Velocity};
}

// Starts from the accepted pair so that every screening value exists. It then marks the pair as a
// pressure-drop rejection with new DP1 and DP2, which the verdict must quote against its limit.
VariantOutcome tooMuchDrop(std::int16_t index, float DP1, float DP2) {
    VariantOutcome v = acceptedPair(index);
    v.accepted = false;
    v.rejectedBy = Rejection::PressureDrop;
    v.DP1 = DP1;
    v.DP2 = DP2;
    return v;
}

/// A catalogue pair that could not be computed: 159×4.5 in 219×6.
VariantOutcome failedPair(std::int16_t index, PairFailure failure) {
    // In a failed pair only the velocities exist (62.5 and 0.26). The failure record carries its
    // kind, its cause, the name of the quantity and, for an out-of-range value, the value reached.
    return {.index = index,
            .D1 = 159,
            .DELTA1 = 4.5f,
            .D2 = 219,
            .DELTA2 = 6,
            .W1 = 62.5f,
            .W2 = 0.26f,
            .rejectedBy = Rejection::Failure,
            .failure = failure};
}

/// A standard liquid run with 1 at allowed for each stream that chose pair 8.
DesignCase standardRun() {
    // MEDIUM 1 is a liquid, which sets the medium's velocity limit at 5 m/s. DELTAP 1 puts each
    // drop limit at 0.5 ат, and VARIANT_IDX 8 makes acceptedPair(8) the recommended pair.
    DesignCase dc;
    dc.STANDARD = 1;
    dc.MEDIUM = 1;
    dc.DELTAP1 = 1;
    dc.DELTAP2 = 1;
    dc.VARIANT_IDX = 8;
    return dc;
}

// Runs the whole table builder on a single outcome and reads only the verdict cell of its one row;
// at() throws if the builder returned no row.
std::string verdictOf(const VariantOutcome& v, const DesignCase& dc) {
    return VariantRows({v}, dc).at(0)[VariantColumn::Verdict].text;
}

// `what` is the readable case name. PrintTo makes gtest print it, not the struct's raw bytes, when
// a case fails.
struct VerdictCase {
    const char* what;
    VariantOutcome outcome;
    std::int16_t STANDARD, MEDIUM;
    float DELTAP1, DELTAP2;
    const char* expected;
    friend void PrintTo(const VerdictCase& c, std::ostream* os) { *os << c.what; }
};

class Verdicts : public ::testing::TestWithParam<VerdictCase> {};

TEST_P(Verdicts, NameTheOutcomeAndTheLimitExceeded) {
    const VerdictCase& c = GetParam();
    DesignCase dc = standardRun();
    dc.STANDARD = c.STANDARD;
    dc.MEDIUM = c.MEDIUM;
    dc.DELTAP1 = c.DELTAP1;
    dc.DELTAP2 = c.DELTAP2;
    // With STANDARD other than 1, the selection moves to pair 1. An accepted pair that is also the
    // selected one must then read "подходит", not "рекомендуется".
    if (c.STANDARD != 1) {
        dc.VARIANT_IDX = 1;
    }
    EXPECT_EQ(verdictOf(c.outcome, dc), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Verdicts,
    ::testing::Values(
        VerdictCase{"the chosen pair", acceptedPair(8), 1, 1, 1, 1, "рекомендуется"},
        VerdictCase{"another accepted pair", acceptedPair(9), 1, 1, 1, 1, "подходит"},
        VerdictCase{"the user's accepted exchanger is not a choice", acceptedPair(1), 0, 1, 1, 1,
                    "подходит"},
        VerdictCase{"water too fast", tooFast(1, 1.34f, 8.9f), 1, 1, 1, 1, "скорость: W2 > 5 м/с"},
        VerdictCase{"liquid too fast", tooFast(2, 5.01f, 3.3f), 1, 1, 1, 1, "скорость: W1 > 5 м/с"},
        VerdictCase{"gas and water too fast", tooFast(1, 120, 7), 1, 2, 1, 1,
                    "скорость: W1 > 100 м/с, W2 > 5 м/с"},
        VerdictCase{"a gas at 50 m/s is not too fast", tooFast(1, 50, 5.5f), 1, 2, 1, 1,
                    "скорость: W2 > 5 м/с"},
        VerdictCase{"medium loses too much", tooMuchDrop(2, 2.525373f, 0.4f), 1, 1, 1, 1,
                    "сопротивление: DP1 2.52 > 0.5 ат"},
        VerdictCase{"water loses too much", tooMuchDrop(3, 0.21f, 3.1582515f), 1, 1, 1, 1,
                    "сопротивление: DP2 3.15 > 0.5 ат"},
        VerdictCase{"both lose too much", tooMuchDrop(3, 0.21f, 3.1582515f), 1, 1, 0.3f, 1.2f,
                    "сопротивление: DP1 0.21 > 0.15 ат, DP2 3.15 > 0.6 ат"},
        VerdictCase{"the user's exchanger loses too much", tooMuchDrop(1, 0.1875024f, 0.2310642f),
                    0, 1, 0.3f, 1, "сопротивление: DP1 0.187 > 0.15 ат"},
        VerdictCase{"a wall beyond the water table",
                    failedPair(17, {FailureKind::OutOfRange, FailureCause::WallBeyondWaterTable,
                                    "T_ST2", 158.3427f}),
                    1, 2, 9, 9, "стенка: Tст2 158 > 80 гр.Цельс."},
        VerdictCase{"an iteration that does not settle",
                    failedPair(16, {FailureKind::NoConvergence, FailureCause::NoConvergence, "KT",
                                    std::nullopt}),
                    1, 1, 1, 1, "расчет не сходится"},
        VerdictCase{
            "an arithmetic failure names its quantity",
            failedPair(1, {FailureKind::Overflow, FailureCause::None, "LAMBDA_TR", std::nullopt}),
            1, 1, 1, 1,
            "расчет невозможен: переполнение (число вне допустимого диапазона) "
            "(LAMBDA_TR)"}),
    [](const auto& info) {
        // Keeps only the letters and digits of `what`, because gtest allows only alphanumerics and
        // underscores in a test name. "water too fast" becomes "watertoofast".
        std::string name;
        for (const char* c = info.param.what; *c != '\0'; ++c) {
            if (std::isalnum(static_cast<unsigned char>(*c))) {
                name.push_back(*c);
            }
        }
        return name;
    });

// The columns run in order: number, the two sizes, then each value cut to three significant
// digits. Places left of the cut fill with zeros (75201.9 gives 75200), and a value below 1 keeps
// its trailing zero (0.720).
TEST(VariantRows, CellsInTheReportsStyleOfDigits) {
    const VariantRow row = VariantRows({acceptedPair(8)}, standardRun()).at(0);
    const std::vector<std::string> expected = {"8",     "57×3.5", "89×4",         "0.720", "1.28",
                                               "12500", "75200",  "423",          "10.7",  "59.9",
                                               "0.187", "0.231",  "рекомендуется"};
    // Guards the loop below: the list must hold one text for every column, or the loop would read
    // past it.
    ASSERT_EQ(expected.size(), static_cast<std::size_t>(kVariantColumns));
    for (int c = 0; c < kVariantColumns; ++c) {
        EXPECT_EQ(row.cells[c].text, expected[c]) << VariantHeading(static_cast<VariantColumn>(c));
    }
    EXPECT_TRUE(row.recommended);
    // Sorting goes by the value, not by the cut text.
    EXPECT_EQ(*row[VariantColumn::RE1].order, double{12543.7f});
    EXPECT_EQ(*row[VariantColumn::InnerTube].order, 57.0);
}

// A velocity-rejected pair never reached the heat or drop calculations, so its seven later columns
// have neither text nor sort value. A pressure-drop rejection has passed that point and fills them
// all.
TEST(VariantRows, ValuesAPairNeverReachedStayEmpty) {
    const std::vector<VariantRow> rows =
        VariantRows({tooFast(1, 1.34f, 8.9f), tooMuchDrop(2, 2.525373f, 0.4f)}, standardRun());
    for (VariantColumn c :
         {VariantColumn::RE1, VariantColumn::RE2, VariantColumn::KT, VariantColumn::F_REQ,
          VariantColumn::L_REQ, VariantColumn::DP1, VariantColumn::DP2}) {
        EXPECT_EQ(rows[0][c].text, "") << VariantHeading(c);
        EXPECT_FALSE(rows[0][c].order.has_value()) << VariantHeading(c);
        // Past the velocity test, every value exists.
        EXPECT_NE(rows[1][c].text, "") << VariantHeading(c);
    }
    EXPECT_EQ(rows[0][VariantColumn::W2].text, "8.9");
    // Neither row is recommended: both were rejected, and neither is pair 8.
    EXPECT_FALSE(rows[0].recommended);
    EXPECT_FALSE(rows[1].recommended);
}

// A failed pair keeps its sizes and velocities, and every computed column is blank, as it is for a
// velocity rejection.
TEST(VariantRows, APairThatCouldNotBeComputedHasOnlyItsTubesAndVelocities) {
    const VariantRow row =
        VariantRows({failedPair(17, {FailureKind::OutOfRange, FailureCause::WallBeyondWaterTable,
                                     "T_ST2", 158.3427f})},
                    standardRun())
            .at(0);
    EXPECT_EQ(row[VariantColumn::InnerTube].text, "159×4.5");
    EXPECT_EQ(row[VariantColumn::W1].text, "62.5");
    for (VariantColumn c :
         {VariantColumn::RE1, VariantColumn::RE2, VariantColumn::KT, VariantColumn::F_REQ,
          VariantColumn::L_REQ, VariantColumn::DP1, VariantColumn::DP2}) {
        EXPECT_EQ(row[c].text, "") << VariantHeading(c);
    }
    // Sorted after the pairs that were too fast.
    const VariantRow tooFastRow = VariantRows({tooFast(1, 1.34f, 8.9f)}, standardRun()).at(0);
    // The verdict's sort key places a computation failure after a pair that was too fast.
    EXPECT_LT(*tooFastRow[VariantColumn::Verdict].order, *row[VariantColumn::Verdict].order);
}

// Rows 0 to 3 are too fast, too much drop, chosen pair 8 and accepted pair 9. The keys must rise
// from the chosen pair to the velocity rejection.
TEST(VariantRows, VerdictsSortFromTheChosenToTheTooFast) {
    const std::vector<VariantRow> rows =
        VariantRows({tooFast(1, 1.34f, 8.9f), tooMuchDrop(2, 2.525373f, 0.4f), acceptedPair(8),
                     acceptedPair(9)},
                    standardRun());
    const auto order = [&rows](int i) { return *rows[i][VariantColumn::Verdict].order; };
    EXPECT_LT(order(2), order(3));  // рекомендуется before подходит
    EXPECT_LT(order(3), order(1));  // before сопротивление
    EXPECT_LT(order(1), order(0));  // before скорость
}

TEST(VariantRows, NoPairRecommendedWhenNoneWasAccepted) {
    // The selection falls on pair 17 when nothing passed; it is not recommended.
    DesignCase dc = standardRun();
    // When nothing passed, the selection still points at a pair. "recommended" needs the pair to
    // be accepted, not only selected. The verdict lists W1 before W2 when both exceed 5 m/s.
    dc.VARIANT_IDX = 17;
    const VariantRow row = VariantRows({tooFast(17, 5.4f, 5.7f)}, dc).at(0);
    EXPECT_FALSE(row.recommended);
    EXPECT_EQ(row[VariantColumn::Verdict].text, "скорость: W1 > 5 м/с, W2 > 5 м/с");
}

// The CSV starts with a UTF-8 byte order mark. Headings that contain a comma are quoted, and every
// line ends in CRLF.
const char kHeadingsCsv[] =
    "\xEF\xBB\xBF"
    "№,\"Внутр. труба, мм\",\"Наружн. труба, мм\",\"W1, м/с\",\"W2, м/с\",RE1,RE2,"
    "\"KT, Вт/(м2*К)\",\"F, м2\",\"L, м\",\"DP1, ат\",\"DP2, ат\",Вывод\r\n";

// Goes through VariantsExportTable, the same export table the tab-separated and spreadsheet tests
// read.
std::string csvOf(const std::vector<VariantRow>& rows) {
    return tableCsv(VariantsExportTable(rows));
}

TEST(VariantTexts, CsvOfTwoRows) {
    const std::vector<VariantRow> rows =
        VariantRows({tooFast(1, 1.34f, 8.9f), acceptedPair(8)}, standardRun());
    // The velocity-rejected row leaves seven empty fields between commas for its missing values.
    EXPECT_EQ(csvOf(rows), std::string(kHeadingsCsv) +
                               "1,25×3,57×3,1.34,8.9,,,,,,,,скорость: W2 > 5 м/с\r\n"
                               "8,57×3.5,89×4,0.720,1.28,12500,75200,423,10.7,59.9,0.187,"
                               "0.231,рекомендуется\r\n");
}

// MEDIUM 2 raises W1's limit to 100 m/s, so both velocities fail. The two-limit verdict contains a
// comma and must be quoted. The substr drops the heading line.
TEST(VariantTexts, CsvQuotesAVerdictWithTwoLimits) {
    DesignCase dc = standardRun();
    dc.MEDIUM = 2;
    const std::string csv = csvOf(VariantRows({tooFast(1, 120, 7)}, dc));
    EXPECT_EQ(csv.substr(csv.find("\r\n") + 2),
              "1,25×3,57×3,120,7,,,,,,,,\"скорость: W1 > 100 м/с, W2 > 5 м/с\"\r\n");
}

TEST(VariantTexts, TabSeparatedTextOfTwoRows) {
    const std::vector<VariantRow> rows =
        VariantRows({tooMuchDrop(2, 2.525373f, 0.4f), acceptedPair(9)}, standardRun());
    // The tab-separated text has no byte order mark and no quoting, and its lines end in LF. DP2
    // 0.4 prints as "0.4", with no padding zeros.
    EXPECT_EQ(tableTsv(VariantsExportTable(rows)),
              "№\tВнутр. труба, мм\tНаружн. труба, мм\tW1, м/с\tW2, м/с\tRE1\tRE2\t"
              "KT, Вт/(м2*К)\tF, м2\tL, м\tDP1, ат\tDP2, ат\tВывод\n"
              "2\t57×3.5\t89×4\t0.720\t1.28\t12500\t75200\t423\t10.7\t59.9\t2.52\t0.4\t"
              "сопротивление: DP1 2.52 > 0.5 ат\n"
              "9\t57×3.5\t89×4\t0.720\t1.28\t12500\t75200\t423\t10.7\t59.9\t0.187\t0.231\t"
              "подходит\n");
}

TEST(VariantTexts, NoRowsLeaveTheHeadings) {
    // An empty list of rows still yields the heading line with its byte order mark.
    EXPECT_EQ(csvOf({}), kHeadingsCsv);
}

// Each exported cell can carry a number beside its text, and the spreadsheet takes that number
// rather than the cut text.
TEST(VariantTexts, SpreadsheetGetsTheNumbersAsTheSinglesHold) {
    const std::vector<VariantRow> rows =
        VariantRows({tooFast(1, 1.34f, 8.9f), acceptedPair(8)}, standardRun());
    const ExportTable table = VariantsExportTable(rows);
    EXPECT_EQ(table.name, "Варианты");
    ASSERT_EQ(table.headings.size(), static_cast<std::size_t>(kVariantColumns));
    const auto cell = [&table](std::size_t row, VariantColumn c) {
        return table.rows.at(row).at(static_cast<std::size_t>(c));
    };
    EXPECT_EQ(cell(1, VariantColumn::Number).number, 8.0);
    // The shortest decimal of each single, not the three digits shown nor the single's binary
    // value widened to double.
    EXPECT_EQ(cell(1, VariantColumn::W1).number, 0.7208087);
    EXPECT_EQ(cell(1, VariantColumn::W1).text, "0.720");
    EXPECT_EQ(cell(1, VariantColumn::RE1).number, 12543.7);
    EXPECT_EQ(cell(1, VariantColumn::DP2).number, 0.2310642);
    // Sizes and verdicts stay texts; values a pair never reached stay empty.
    EXPECT_FALSE(cell(1, VariantColumn::InnerTube).number.has_value());
    EXPECT_EQ(cell(1, VariantColumn::InnerTube).text, "57×3.5");
    EXPECT_FALSE(cell(1, VariantColumn::Verdict).number.has_value());
    EXPECT_FALSE(cell(0, VariantColumn::KT).number.has_value());
    EXPECT_EQ(cell(0, VariantColumn::KT).text, "");
    // A rejected pair still exports the velocities it reached as numbers: 8.9 here.
    EXPECT_EQ(cell(0, VariantColumn::W2).number, 8.9);
}

}  // namespace
}  // namespace hx
