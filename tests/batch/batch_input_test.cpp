// Design cases from JSON: every kind of input the input window would refuse, and arithmetic
// failures of the run, each with its kind, field, message and exit status.
#include <ostream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "batch/batch_tool.h"
#include "batch/case_runner.h"
#include "batch_cases.h"

namespace hx::batch {
namespace {

using nlohmann::json;

struct BadInput {
    const char* what;
    std::string input;    ///< the whole input text
    const char* field;    ///< "" when the input as a whole is wrong
    const char* message;  ///< exact Russian message
};

void PrintTo(const BadInput& c, std::ostream* os) {
    *os << c.what;
}

class RefusedInput : public ::testing::TestWithParam<BadInput> {};

TEST_P(RefusedInput, NamesFieldValueAndRangeAndPrintsNothing) {
    const BadInput& c = GetParam();
    const CaseOutcome outcome = runCaseText(c.input);
    EXPECT_EQ(outcome.status, ExitStatus::InvalidInput);
    EXPECT_EQ(outcome.errorKind, "invalid_input");
    EXPECT_EQ(outcome.errorField, c.field);
    EXPECT_EQ(outcome.errorMessage, c.message);

    // The message goes to standard error, and nothing of the report to standard output.
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(runBatch(c.input, OutputFormat::Printout, out, err), ExitStatus::InvalidInput);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str(), std::string(c.message) + "\n");
}

INSTANTIATE_TEST_SUITE_P(WholeInput, RefusedInput,
                         ::testing::Values(BadInput{"malformed JSON", R"({"STANDARD": 1, "G1": x})",
                                                    "",
                                                    "Неверный JSON: ошибка разбора в позиции 23"},
                                           BadInput{"not an object", "[1, 2]", "",
                                                    "Ожидается объект JSON с исходными данными"},
                                           BadInput{"number beyond the double range",
                                                    R"({"STANDARD": 1, "G1": 1e999})", "",
                                                    "Неверный JSON: число по модулю больше "
                                                    "1.8E308, наибольшего представимого"}));

INSTANTIATE_TEST_SUITE_P(
    Fields, RefusedInput,
    ::testing::Values(
        BadInput{"missing field", without(liquidDuty(), "RO").dump(), "RO", "Нет поля «RO»"},
        BadInput{"unknown key", with(liquidDuty(), "G3", 1).dump(), "G3", "Неизвестное поле «G3»"},
        BadInput{"size in standard mode", with(liquidDuty(), "D1", 38).dump(), "D1",
                 "Поле «D1» задается только для нестандартного теплообменника (STANDARD = 0)"},
        BadInput{"missing size in non-standard mode", without(nonStandardDuty(), "L").dump(), "L",
                 "Нет поля «L»"},
        BadInput{"text for a number", with(liquidDuty(), "G1", "1.5").dump(), "G1",
                 "Поле «G1» должно быть числом, получено: \"1.5\""},
        BadInput{"truth value for a number", with(liquidDuty(), "RO", true).dump(), "RO",
                 "Поле «RO» должно быть числом, получено: true"},
        BadInput{"number for the name", with(liquidDuty(), "USER_NAME", 7).dump(), "USER_NAME",
                 "Поле «USER_NAME» должно быть строкой, получено: 7"},
        BadInput{"mode other than 1 or 0", with(liquidDuty(), "STANDARD", 2).dump(), "STANDARD",
                 "Поле «STANDARD» = 2: допустимы значения 1 (стандартный теплообменник) и 0 "
                 "(нестандартный)"},
        BadInput{"medium other than 1 or 2", with(liquidDuty(), "MEDIUM", 0).dump(), "MEDIUM",
                 "Поле «MEDIUM» = 0: допустимы значения 1 (жидкость) и 2 (газ)"}));

// Ranges as the value prompt applies them: strictly inside, never 0, in single precision, with
// the bounds of later rows taken from the values before them.
INSTANTIATE_TEST_SUITE_P(
    Ranges, RefusedInput,
    ::testing::Values(
        BadInput{"zero", with(liquidDuty(), "G1", 0).dump(), "G1",
                 "Поле «G1» = 0 вне допустимого диапазона: значение должно быть больше 0 и "
                 "меньше 100 кг/с и не равно 0"},
        BadInput{"outlet above inlet", with(liquidDuty(), "T1k", 95).dump(), "T1k",
                 "Поле «T1k» = 95 вне допустимого диапазона: значение должно быть больше 20 и "
                 "меньше 90 гр.Цельс. и не равно 0"},
        BadInput{"water inlet above the medium's inlet leaves no outlet temperature",
                 with(liquidDuty(), "T2n", 95).dump(), "T1k",
                 "Поле «T1k» = 40 вне допустимого диапазона: значение должно быть больше 95 и "
                 "меньше 90 гр.Цельс. и не равно 0 (диапазон пуст: нижняя граница не меньше "
                 "верхней)"},
        BadInput{"rounds to the bound in single precision",
                 with(liquidDuty(), "T2k", 99.999999999).dump(), "T2k",
                 "Поле «T2k» = 99.999999999 вне допустимого диапазона: значение должно быть "
                 "больше 20 и меньше 100 гр.Цельс. и не равно 0"},
        BadInput{"liquid viscosity at its lower bound", with(liquidDuty(), "MU1", 0.02).dump(),
                 "MU1",
                 "Поле «MU1» = 0.02 вне допустимого диапазона: значение должно быть больше 0.02 "
                 "и меньше 1000000 сП(мПа*с) и не равно 0"},
        BadInput{"gas viscosity of a liquid",
                 with(with(liquidDuty(), "MEDIUM", 2), "MU1", 0.5).dump(), "MU1",
                 "Поле «MU1» = 0.5 вне допустимого диапазона: значение должно быть больше 0 и "
                 "меньше 0.2 сП(мПа*с) и не равно 0"},
        BadInput{"outer tube too close to the inner", with(nonStandardDuty(), "D2", 44).dump(),
                 "D2",
                 "Поле «D2» = 44 вне допустимого диапазона: значение должно быть больше 44 и "
                 "меньше 500 мм и не равно 0"},
        BadInput{"outer wall beyond half the gap", with(nonStandardDuty(), "DELTA2", 9.5).dump(),
                 "DELTA2",
                 "Поле «DELTA2» = 9.5 вне допустимого диапазона: значение должно быть больше 1 и "
                 "меньше 9.5 мм и не равно 0"},
        BadInput{"beyond the single-precision range", with(liquidDuty(), "RO", 1e300).dump(), "RO",
                 "Поле «RO» = 1e+300 вне допустимого диапазона: значение должно быть больше 100 "
                 "и меньше 10000 кг/м3 и не равно 0"}));

TEST(AcceptedInput, NameIsPaddedOrCutToThirtyCharacters) {
    EXPECT_EQ(runCaseText(with(liquidDuty(), "USER_NAME", "Котов").dump()).dc.USER_NAME,
              "Котов                         ");
    EXPECT_EQ(
        runCaseText(with(liquidDuty(), "USER_NAME", "Александрова-Преображенская Е.В.").dump())
            .dc.USER_NAME,
        "Александрова-Преображенская Е.");
}

TEST(AcceptedInput, PropertyTemperaturesAndWaterAtTheirMean) {
    // 120 -> 40 °C against water 20 -> 30 °C: TM2 = 25 °C, TM1 = 80 °C, and the water's density
    // at 25 °C lies halfway between 998 (20 °C) and 996 kg/m³ (30 °C).
    json j = liquidDuty();
    j["T1n"] = 120;
    j["T2k"] = 30;
    const CaseOutcome outcome = runCaseText(j.dump());
    ASSERT_EQ(outcome.status, ExitStatus::Ok) << outcome.errorMessage;
    EXPECT_EQ(outcome.dc.TM2, 25.0f);
    EXPECT_EQ(outcome.dc.TM1, 80.0f);
    EXPECT_EQ(outcome.dc.RO_W, 997.0f);
    EXPECT_FLOAT_EQ(outcome.dc.CP_W, 4.175f);
}

struct ArithmeticCase {
    const char* what;
    std::string input;
    const char* kind;
    const char* message;
};

void PrintTo(const ArithmeticCase& c, std::ostream* os) {
    *os << c.what;
}

class ArithmeticFailure : public ::testing::TestWithParam<ArithmeticCase> {};

TEST_P(ArithmeticFailure, NamesTheFailureAndPrintsNothing) {
    const ArithmeticCase& c = GetParam();
    const CaseOutcome outcome = runCaseText(c.input);
    EXPECT_EQ(outcome.status, ExitStatus::Arithmetic);
    EXPECT_EQ(outcome.errorKind, c.kind);
    EXPECT_EQ(outcome.errorField, "");
    EXPECT_EQ(outcome.errorMessage, c.message);

    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(runBatch(c.input, OutputFormat::Json, out, err), ExitStatus::Arithmetic);
    EXPECT_EQ(err.str(), std::string(c.message) + "\n");
    EXPECT_EQ(json::parse(out.str()),
              json::parse(R"({"ok": false, "error": {"kind": ")" + std::string(c.kind) +
                          R"(", "field": null, "message": ")" + c.message + "\"}}"));
}

// Inputs that every row accepts but the calculation cannot carry through.
INSTANTIATE_TEST_SUITE_P(
    ValidInput, ArithmeticFailure,
    ::testing::Values(
        // 80 -> 40 °C against 20 -> 60 °C: both ends differ by 20 K, and the logarithmic mean
        // is 0/ln 1.
        ArithmeticCase{"equal end differences",
                       with(with(with(liquidDuty(), "T1n", 80), "T2k", 60), "T1k", 40).dump(),
                       "division_by_zero", "Деление на ноль"},
        // Water leaving at 60 °C above the medium's 50 °C inlet: the streams cross.
        ArithmeticCase{"crossing temperatures",
                       with(with(with(liquidDuty(), "T1n", 50), "T2k", 60), "T1k", 30).dump(),
                       "invalid_log", "Логарифм неположительного числа"},
        // An accepted exchanger (57 × 3.5 in 89 × 4) with sections of 0.3 m, which round to
        // 0 m in the section count.
        ArithmeticCase{"section length below half a metre",
                       with(with(with(nonStandardDuty(), "D1", 57), "D2", 89), "L", 0.3).dump(),
                       "division_by_zero", "Деление на ноль"}));

}  // namespace
}  // namespace hx::batch
