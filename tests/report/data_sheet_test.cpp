// The data sheet's model: the case, the basis with the values the calculation applies, the
// exchanger and its sections, the screening and the warnings, for a calculated standard case,
// a case without a result, and the correlations chosen at the regime limits.
#include "report/data_sheet.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/calculation.h"
#include "core/water.h"
#include "report/number_text.h"
#include "report/report.h"
#include "report/variants_table.h"

namespace hx {
namespace {

/// The standard liquid example of examples/standard-liquid.json: an oil cooled from 90 to
/// 40 °C by water heated from 20 to 35 °C.
DesignCase standardLiquid() {
    DesignCase dc;
    dc.STANDARD = 1;
    dc.MEDIUM = 1;
    dc.G1 = 1.5f;
    dc.T1n = 90;
    dc.T2n = 20;
    dc.T1k = 40;
    dc.T2k = 35;
    dc.Cp1 = 2.1f;
    dc.Cp2 = 1.95f;
    dc.MU1 = 1.1f;
    dc.MU2 = 2.2f;
    dc.LAMBDA1 = 0.13f;
    dc.LAMBDA2 = 0.135f;
    dc.RO = 800;
    dc.DELTAP1 = 1;
    dc.DELTAP2 = 1;
    return dc;
}

struct Calculated {
    DesignCase dc;
    std::vector<VariantOutcome> trace;
    std::vector<Warning> warnings;
};

Calculated calculated(DesignCase dc) {
    Calculated c{std::move(dc), {}, {}};
    setPropertyTemperatures(c.dc);
    Calculation(c.dc).run(&c.trace);
    c.warnings = RunWarnings(c.dc, c.trace);
    return c;
}

SheetTable tableNamed(const std::vector<SheetTable>& tables, const std::string& heading) {
    for (const SheetTable& t : tables) {
        if (t.heading == heading) {
            return t;
        }
    }
    ADD_FAILURE() << "no table " << heading;
    return {};
}

/// The value beside `name` in a two-column table.
std::string valueOf(const SheetTable& table, const std::string& name) {
    for (const auto& row : table.rows) {
        if (row.front().rfind(name, 0) == 0) {
            return row.back();
        }
    }
    ADD_FAILURE() << "no row " << name << " in " << table.heading;
    return {};
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(DataSheet, CaseRowSaysWhatWasNotGiven) {
    const Calculated c = calculated(standardLiquid());
    const SheetCase given{"Петров П.П.", "13.12.2026", "холодильник.json", "Х-101"};
    EXPECT_EQ(DesignDataSheet(given, c.dc, c.trace, c.warnings).caseTable.rows.at(0),
              (std::vector<std::string>{"Петров П.П.", "13.12.2026", "холодильник.json", "Х-101"}));
    const DataSheet bare = DesignDataSheet({}, c.dc, c.trace, c.warnings);
    EXPECT_EQ(bare.title, "ЛИСТ ДАННЫХ");
    EXPECT_EQ(bare.caseTable.rows.at(0), (std::vector<std::string>{"—", "—", "не сохранен", "—"}));
}

TEST(DataSheet, StandardCaseStatesTheExchangerAsTheReportDoes) {
    const Calculated c = calculated(standardLiquid());
    ASSERT_TRUE(HasResult(c.dc));
    const DataSheet sheet = DesignDataSheet({}, c.dc, c.trace, c.warnings);
    EXPECT_TRUE(sheet.profile);

    const SheetTable exchanger = tableNamed(sheet.beside, "ТЕПЛООБМЕННИК");
    EXPECT_EQ(valueOf(exchanger, "Пара труб"),
              "№ " + std::to_string(c.dc.VARIANT_IDX) + " по каталогу");
    EXPECT_EQ(valueOf(exchanger, "Внутренняя труба"), TubeText(c.dc.D1, c.dc.DELTA1));
    EXPECT_EQ(valueOf(exchanger, "Тепловая нагрузка"), FormatValue(c.dc.Q));
    EXPECT_EQ(valueOf(exchanger, "Теплопередача KT"), FormatValue(c.dc.KT));
    EXPECT_EQ(valueOf(exchanger, "Без загрязнений"), FormatValue(c.dc.KT_CLEAN));
    EXPECT_EQ(valueOf(exchanger, "Расчетная поверхность"), FormatValue(c.dc.F_REQ));

    const SheetTable streams = tableNamed(sheet.beside, "ПОТОКИ");
    EXPECT_EQ(streams.rows.at(0), (std::vector<std::string>{"Скорость W, м/с", FormatValue(c.dc.W1),
                                                            FormatValue(c.dc.W2)}));
    EXPECT_EQ(streams.rows.at(3).at(1), FormatValue(c.dc.T_ST1));
    EXPECT_EQ(streams.rows.at(3).at(2), FormatValue(c.dc.T_ST2));
    EXPECT_EQ(streams.rows.back().at(1), "0.5 из 1");

    // Every section length the report offers, each installing at least the length allowance's
    // 20 % more area than required.
    const SheetTable sections = tableNamed(sheet.beside, "СЕКЦИИ");
    int offered = 0;
    for (int k = 0; k <= 3; ++k) {
        offered += c.dc.LS(k) > 0 && c.dc.NSEC(k) != 0;
    }
    ASSERT_EQ(static_cast<int>(sections.rows.size()), offered);
    ASSERT_GT(offered, 0);
    for (const auto& row : sections.rows) {
        EXPECT_GE(std::strtod(row.at(4).c_str(), nullptr), 19.9) << row.at(0);
        EXPECT_TRUE(contains(PrintoutText(BuildReport(c.dc)), " " + row.at(3) + " ")) << row.at(3);
    }
}

TEST(DataSheet, BasisStatesTheRulesWithTheirValues) {
    const Calculated c = calculated(standardLiquid());
    const SheetTable basis =
        tableNamed(DesignDataSheet({}, c.dc, c.trace, c.warnings).below, "ОСНОВАНИЯ РАСЧЕТА");
    EXPECT_EQ(valueOf(basis, "Отбор по потере давления"),
              "DP ≤ 0.5 · DELTAP: среда 0.5 ат, вода 0.5 ат");
    EXPECT_EQ(valueOf(basis, "Число секций"), "длина секций не менее 1.2 · L_REQ (запас 20 %)");
    EXPECT_TRUE(valueOf(basis, "Местные сопротивления").starts_with("1.2 · "));
    EXPECT_EQ(valueOf(basis, "Предел скорости"), "жидкость ≤ 5 м/с, вода ≤ 5 м/с");
    EXPECT_EQ(valueOf(basis, "Режимы течения"),
              "ламинарное RE ≤ 2300; трение переходное до 4000; развитое турбулентное RE > "
              "10000");
    EXPECT_TRUE(contains(valueOf(basis, "Свойства воды"), "таблица 0…80 гр.Ц"));
    EXPECT_EQ(valueOf(basis, "Запасы"), "RF1 = 0 м2*К/Вт, RF2 = 0 м2*К/Вт, стенка 20 Вт/(м*К)");
}

TEST(DataSheet, BasisNamesTheDatabankFluidOnlyWhereTheMediumIsOne) {
    const Calculated c = calculated(standardLiquid());
    const std::string fluid = "Минеральное масло ISO VG 46; источник: Cragoe";
    const SheetTable named = tableNamed(DesignDataSheet({}, c.dc, c.trace, c.warnings, fluid).below,
                                        "ОСНОВАНИЯ РАСЧЕТА");
    EXPECT_EQ(named.rows.back(), (std::vector<std::string>{"Среда", fluid}));
    const SheetTable typed =
        tableNamed(DesignDataSheet({}, c.dc, c.trace, c.warnings).below, "ОСНОВАНИЯ РАСЧЕТА");
    EXPECT_EQ(typed.rows.size() + 1, named.rows.size());
    EXPECT_NE(typed.rows.back().front(), "Среда");
}

TEST(DataSheet, ScreeningIsTheVariantsTable) {
    const Calculated c = calculated(standardLiquid());
    const SheetTable screening =
        tableNamed(DesignDataSheet({}, c.dc, c.trace, c.warnings).below, "ОТБОР ВАРИАНТОВ");
    const std::vector<VariantRow> rows = VariantRows(c.trace, c.dc);
    ASSERT_EQ(screening.rows.size(), rows.size());
    ASSERT_EQ(screening.columns.size(), static_cast<std::size_t>(kVariantColumns));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (int col = 0; col < kVariantColumns; ++col) {
            EXPECT_EQ(screening.rows[i][col], rows[i].cells[col].text);
        }
        EXPECT_EQ(screening.emphasisedRow == static_cast<int>(i), rows[i].recommended);
    }
    EXPECT_EQ(screening.rows.at(screening.emphasisedRow).back(), "рекомендуется");
}

TEST(DataSheet, WithoutResultTheBasisCoversEveryRegimeAndTheWarningSaysWhy) {
    DesignCase dc = standardLiquid();
    dc.DELTAP1 = 0.01f;  // no pair keeps the medium's drop under 0.005 at
    dc.DELTAP2 = 0.01f;
    const Calculated c = calculated(dc);
    ASSERT_FALSE(HasResult(c.dc));
    const DataSheet sheet = DesignDataSheet({}, c.dc, c.trace, c.warnings);
    EXPECT_FALSE(sheet.profile);
    ASSERT_EQ(sheet.beside.size(), 1U);
    EXPECT_EQ(valueOf(sheet.beside.front(), "Пара труб"), "не подобрана: ни одна пара не подходит");
    const SheetTable basis = tableNamed(sheet.below, "ОСНОВАНИЯ РАСЧЕТА");
    EXPECT_TRUE(valueOf(basis, "Теплоотдача воды").starts_with("ламинарное: Хаузен"));
    const SheetTable warnings = tableNamed(sheet.below, "ПРЕДУПРЕЖДЕНИЯ");
    ASSERT_EQ(warnings.rows.size(), c.warnings.size());
    EXPECT_EQ(warnings.rows.front().front(), c.warnings.front().message);
}

struct RegimeCase {
    float RE;
    const char* medium;  ///< how the medium's rule begins
    const char* water;   ///< how the water's rule begins
    bool powerLaw;       ///< a power law competes
};

class FilmCorrelation : public testing::TestWithParam<RegimeCase> {};

TEST_P(FilmCorrelation, FollowsTheRegimeLimits) {
    DesignCase dc = standardLiquid();
    dc.VARIANT_IDX = 1;
    dc.OK_VAR(1) = kTrue;
    dc.RE1 = GetParam().RE;
    dc.RE2 = GetParam().RE;
    const SheetTable basis = tableNamed(DesignDataSheet({}, dc, {}, {}).below, "ОСНОВАНИЯ РАСЧЕТА");
    const std::string medium = valueOf(basis, "Теплоотдача среды");
    const std::string water = valueOf(basis, "Теплоотдача воды");
    EXPECT_TRUE(medium.starts_with(GetParam().medium)) << medium;
    EXPECT_TRUE(water.starts_with(GetParam().water)) << water;
    EXPECT_EQ(contains(medium, "0.017·Re^0.8"), GetParam().powerLaw);
    EXPECT_EQ(contains(water, "Михеева"), GetParam().powerLaw);
    EXPECT_TRUE(contains(water, "(μ/μст)^0.14"));
}

INSTANTIATE_TEST_SUITE_P(
    AtTheLimits, FilmCorrelation,
    testing::Values(RegimeCase{2300.0f, "Гнилинский, кольцевой канал, ламинарный", "Хаузен", false},
                    RegimeCase{2300.5f, "Гнилинский (1976)", "Гнилинский (1976)", false},
                    RegimeCase{10000.0f, "Гнилинский (1976)", "Гнилинский (1976)", false},
                    RegimeCase{10001.0f, "Гнилинский (1976)", "Гнилинский (1976)", true}));

}  // namespace
}  // namespace hx
