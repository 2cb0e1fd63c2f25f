// The rating and diagnosis reports: their titles, the column of values, and a fouling that
// cannot be trusted told in words.
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "rating/diagnosis.h"
#include "rating/rate_exchanger.h"
#include "rating/rating_report.h"
#include "report/number_text.h"
#include "report/report_texts.h"
#include "tests/rating/rating_cases.h"

namespace hx {
namespace {

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(text.substr(start, end - start));
    }
    EXPECT_EQ(start, text.size()) << "every line ends with CRLF";
    return lines;
}

/// The line that begins with `label`, or empty.
std::string lineWith(const std::vector<std::string>& lines, std::string_view label) {
    for (const std::string& line : lines) {
        if (line.starts_with(label)) {
            return line;
        }
    }
    return {};
}

/// The text of a line from code point 56 on: where the values stand.
std::string valueColumn(const std::string& line) {
    std::size_t points = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if ((static_cast<unsigned char>(line[i]) & 0xC0U) != 0x80U && points++ == 56) {
            return line.substr(i);
        }
    }
    return {};
}

TEST(RatingReport, GivesTheRatedStateInOneColumnOfValues) {
    RatingInputs in = oilCooler();
    in.userName = "Сидоров С.С.";
    in.requiredT1k = 85;
    const RatingOutcome out = rateExchanger(in);
    ASSERT_TRUE(out.ok()) << out.failure->message;
    const std::string text = RatingReportText(in, out);
    const std::vector<std::string> lines = linesOf(text);

    EXPECT_NE(lineWith(lines, "   Сидоров С.С."), "");
    EXPECT_NE(lineWith(lines, "           ПОВЕРОЧНЫЙ РАСЧЕТ"), "");
    EXPECT_NE(lineWith(lines, "   ТЕПЛООБМЕННИК, ИЗГОТОВЛЕННЫЙ ИЗ ТРУБ: (ПАРА N 8)"), "");
    EXPECT_NE(lineWith(lines, "            ВНУТРЕННЯЯ ТРУБА      57X 4 мм"), "");
    const std::string outlet = lineWith(lines, "   КОНЕЧНАЯ ТЕМПЕРАТУРА ОХЛАЖДАЕМОЙ СРЕДЫ");
    EXPECT_EQ(valueColumn(outlet), FormatValue(out.result.T1k) + " гр.Ц");
    EXPECT_EQ(valueColumn(lineWith(lines, "   ЧИСЛО СЕКЦИЙ")), "6");
    EXPECT_EQ(valueColumn(lineWith(lines, "   ГИДРАВЛИЧЕСКОЕ СОПРОТИВЛЕНИЕ ДЛЯ ВОДЫ")),
              FormatValue(out.result.DP2) + " ат");
    EXPECT_EQ(valueColumn(lineWith(lines, "   ЗАПАС ПОВЕРХНОСТИ")),
              FormatValue(out.result.required->reserve) + " %");
    // The oil flows laminar: the design's warning follows the report.
    EXPECT_NE(lineWith(lines, std::string(report_text::kWarningsHeading)), "");
}

TEST(RatingReport, TheDiagnosisGivesTheFoulingFoundOrSaysWhyItCannot) {
    RatingInputs in = laminarFouled();
    const RatingOutcome rated = rateExchanger(in);
    ASSERT_TRUE(rated.ok());
    DiagnosisInputs measured{in, rated.result.T1k, rated.result.T2k};
    DiagnosisOutcome d = diagnoseExchanger(measured);
    ASSERT_TRUE(d.ok());
    std::vector<std::string> lines = linesOf(DiagnosisReportText(measured, d));
    EXPECT_NE(lineWith(lines, "      ФАКТИЧЕСКОЕ ЗАГРЯЗНЕНИЕ"), "");
    EXPECT_EQ(valueColumn(lineWith(lines, "   ФАКТИЧЕСКОЕ ТЕРМ. СОПРОТИВЛЕНИЕ ЗАГРЯЗНЕНИЙ")),
              FormatValue(d.diagnosis.RF_MEASURED) + " м2*К/Вт");
    EXPECT_NE(lineWith(lines, "   ТЕПЛОВАЯ НАГРУЗКА ПО ВОДЕ"), "");

    // Colder than the clean exchanger can make it: words, not a number.
    measured.T1k -= 3;
    measured.exchanger.G2 = 0;
    d = diagnoseExchanger(measured);
    ASSERT_TRUE(d.ok()) << d.failure->message;
    ASSERT_FALSE(d.diagnosis.foulingMeaningful());
    lines = linesOf(DiagnosisReportText(measured, d));
    EXPECT_EQ(lineWith(lines, "   ФАКТИЧЕСКОЕ ТЕРМ. СОПРОТИВЛЕНИЕ ЗАГРЯЗНЕНИЙ"), "");
    EXPECT_NE(lineWith(lines, "   ТЕПЛООБМЕННИК ПЕРЕДАЕТ БОЛЬШЕ"), "");
    EXPECT_EQ(lineWith(lines, "   ТЕПЛОВАЯ НАГРУЗКА ПО ВОДЕ"), "");  // no water flow measured
}

}  // namespace
}  // namespace hx
