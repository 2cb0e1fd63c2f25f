// Tables as they leave the program: CSV with its byte-order mark and "." decimals, the
// tab-separated text of the clipboard, and the Excel workbook read back by openpyxl, the
// reader of a spreadsheet program.
#include "tables/export_table.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "tests/tables/workbook_read_back.h"

namespace hx {
namespace {

/// Two rows of a small table: a count, a quantity given to the single's digits, a text with a
/// comma and one with a quote, and an empty cell.
ExportTable sample() {
    return {"Варианты",
            {"№", "W1, м/с", "Вывод"},
            {{{"1", 1.0}, {"0.720", 0.7208087}, {"скорость: W1 > 5 м/с, W2 > 5 м/с", {}}},
             {{"12", 12.0}, {"", {}}, {"труба 57\" дюйма", {}}}}};
}

TEST(TableCsv, ByteOrderMarkCommasPointsAndQuotes) {
    EXPECT_EQ(tableCsv(sample()),
              "\xEF\xBB\xBF"
              "№,\"W1, м/с\",Вывод\r\n"
              "1,0.720,\"скорость: W1 > 5 м/с, W2 > 5 м/с\"\r\n"
              "12,,\"труба 57\"\" дюйма\"\r\n");
}

TEST(TableCsv, NoRowsLeaveTheMarkAndTheHeadings) {
    ExportTable table = sample();
    table.rows.clear();
    EXPECT_EQ(tableCsv(table), "\xEF\xBB\xBF№,\"W1, м/с\",Вывод\r\n");
}

TEST(TableTsv, TabsWithoutMarkOrQuotes) {
    ExportTable table = sample();
    table.rows[1][2].text = "две\tстроки\nв одной";
    EXPECT_EQ(tableTsv(table),
              "№\tW1, м/с\tВывод\n"
              "1\t0.720\tскорость: W1 > 5 м/с, W2 > 5 м/с\n"
              "12\t\tдве строки в одной\n");
}

using test::readBack;

TEST(TableXlsx, NumbersAreNumbersAndTextsTexts) {
    const nlohmann::json book = readBack(sample());
    ASSERT_EQ(book["sheets"], nlohmann::json::array({"Варианты"}));
    const nlohmann::json& rows = book["rows"];
    ASSERT_EQ(rows.size(), 3U);
    // The heading row: texts with their units, in bold.
    for (std::size_t c = 0; c < 3; ++c) {
        EXPECT_EQ(rows[0][c]["type"], "s");
        EXPECT_TRUE(rows[0][c]["bold"]);
        EXPECT_EQ(rows[0][c]["value"], sample().headings[c]);
    }
    EXPECT_EQ(rows[1][0]["type"], "n");
    EXPECT_EQ(rows[1][0]["value"], 1);
    // The value itself, not the three digits the window shows.
    EXPECT_EQ(rows[1][1]["type"], "n");
    EXPECT_EQ(rows[1][1]["value"], 0.7208087);
    EXPECT_EQ(rows[1][2]["type"], "s");
    EXPECT_EQ(rows[1][2]["value"], "скорость: W1 > 5 м/с, W2 > 5 м/с");
    EXPECT_EQ(rows[2][0]["value"], 12);
    EXPECT_TRUE(rows[2][1]["value"].is_null());  // an empty cell stays empty
    EXPECT_EQ(rows[2][2]["value"], "труба 57\" дюйма");
}

// A single goes to a spreadsheet as its shortest digits, not as its binary value written out.
TEST(SpreadsheetNumber, TheSinglesShortestDigits) {
    EXPECT_EQ(spreadsheetNumber(0.7208087F), 0.7208087);
    EXPECT_EQ(spreadsheetNumber(20.000002F), 20.000002);
    EXPECT_EQ(spreadsheetNumber(52.17933F), 52.17933);
    EXPECT_EQ(spreadsheetNumber(20.0F), 20.0);
    EXPECT_EQ(spreadsheetNumber(0.0005F), 0.0005);
    const ExportCell cell = quantityCell("0.720", 0.7208087F);
    EXPECT_EQ(cell.text, "0.720");
    EXPECT_EQ(cell.number, 0.7208087);
}

TEST(TableXlsx, HeadingFrozenWithAFilterAndColumnsWideEnough) {
    const nlohmann::json book = readBack(sample());
    EXPECT_EQ(book["freeze"], "A2");
    EXPECT_EQ(book["filter"], "A1:C3");
    // Each column holds its longest text in characters, with room to spare.
    const nlohmann::json& widths = book["widths"];
    ASSERT_EQ(widths.size(), 3U);
    EXPECT_GE(widths[0].get<double>(), 2 + 1);   // "№", "12"
    EXPECT_GE(widths[1].get<double>(), 9 + 1);   // "0.7208087"
    EXPECT_GE(widths[2].get<double>(), 32 + 1);  // the verdict
    EXPECT_LT(widths[2].get<double>(), 2 * 32);
}

TEST(TableXlsx, NoRowsStillMakeAWorkbook) {
    ExportTable table = sample();
    table.rows.clear();
    const nlohmann::json book = readBack(table);
    EXPECT_EQ(book["rows"].size(), 1U);
    EXPECT_EQ(book["freeze"], "A2");
}

}  // namespace
}  // namespace hx
