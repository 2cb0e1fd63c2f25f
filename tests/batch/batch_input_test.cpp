// Design cases from JSON: every kind of input the input window would refuse, and failures of
// the run, each with its kind, cause, field, value, message and exit status.
#include <optional>
#include <ostream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "batch/batch_tool.h"
#include "batch/case_output.h"
#include "batch/case_runner.h"
#include "batch_cases.h"
#include "cases/case_file.h"
#include "report/messages.h"

namespace hx::batch {
namespace {

using nlohmann::json;

// One refused input. `what` only names the case in test output; `input` is the complete text fed
// to both runners; `field` and `message` are compared exactly against the failure.
struct BadInput {
    const char* what;
    std::string input;    ///< the whole input text
    const char* field;    ///< "" when the input as a whole is wrong
    const char* message;  ///< exact Russian message
};

// Found by argument-dependent lookup, this is how gtest prints a parameter. Printing only the
// description keeps test names and failure output short instead of dumping the whole JSON text.
void PrintTo(const BadInput& c, std::ostream* os) {
    *os << c.what;
}

// Fixture for the parameterised refusals; the INSTANTIATE_TEST_SUITE_P blocks below each feed it
// one group of inputs.
class RefusedInput : public ::testing::TestWithParam<BadInput> {};

// Each input is run twice: runCaseText gives the structured failure (status, kind id, field,
// message), and runBatch in printout form gives what a user sees on the two streams. The failure
// is dereferenced without a check, so this test relies on every listed input being refused.
TEST_P(RefusedInput, NamesFieldValueAndRangeAndPrintsNothing) {
    const BadInput& c = GetParam();
    const CaseOutcome outcome = runCaseText(c.input);
    EXPECT_EQ(outcome.status, ExitStatus::InvalidInput);
    EXPECT_EQ(outcome.failure->kindId(), "invalid_input");
    // An empty expected field means the failure names no field, as for the whole-input errors.
    EXPECT_EQ(outcome.failure->field, c.field);
    EXPECT_EQ(outcome.failure->message, c.message);

    // The message goes to standard error, and nothing of the report to standard output.
    std::ostringstream out;
    std::ostringstream err;
    // A single case's message reaches standard error as given plus one newline, with no "строка
    // N:" prefix; standard output stays empty even though the printout form was asked for.
    EXPECT_EQ(runBatch(c.input, OutputFormat::Printout, out, err), ExitStatus::InvalidInput);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str(), std::string(c.message) + "\n");
}

// Errors found before any field is read. A parse error gives its line and column and quotes the
// text. A number beyond the double range is refused at parse time, not later as a range error on
// G1.
INSTANTIATE_TEST_SUITE_P(WholeInput, RefusedInput,
                         ::testing::Values(BadInput{"malformed JSON", R"({"STANDARD": 1, "G1": x})",
                                                    "",
                                                    "Неверный JSON: ошибка разбора, строка 1, "
                                                    "столбец 23, в тексте «{\"STANDARD\": 1, "
                                                    "\"G1\": x}»"},
                                           BadInput{"not an object", "[1, 2]", "",
                                                    "Ожидается объект JSON с исходными данными"},
                                           BadInput{"number beyond the double range",
                                                    R"({"STANDARD": 1, "G1": 1e999})", "",
                                                    "Неверный JSON: число по модулю больше "
                                                    "1.8E308, наибольшего представимого "
                                                    "(строка 1, столбец 27)"}));

// Each case starts from a valid duty and adds, removes or retypes one key; dump() makes the
// compact JSON text. Note the REENTER case: the array gives RO before MU1, yet the message lists
// MU1 first.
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
                 "Поле «MEDIUM» = 0: допустимы значения 1 (жидкость) и 2 (газ)"},
        // The desktop program saves a case whose values were accepted under other conditions
        // with the list of them; such a case is not calculated until they are entered again.
        BadInput{"values to enter again",
                 with(liquidDuty(), "REENTER", json::array({"RO", "MU1"})).dump(), "REENTER",
                 "Поле «REENTER»: значения MU1, RO были приняты при других условиях (другой среде "
                 "или других средних температурах) и должны быть введены заново. Проверьте их и "
                 "уберите из списка REENTER"}));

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

// The design margins: each optional, each with its own range (a fouling of 0 is a clean
// surface), in single precision.
INSTANTIATE_TEST_SUITE_P(
    MarginRanges, RefusedInput,
    ::testing::Values(
        BadInput{"negative fouling outside", with(liquidDuty(), "RF1", -1e-4).dump(), "RF1",
                 "Поле «RF1» = -0.0001 вне допустимого диапазона: значение должно быть не меньше "
                 "0 и меньше 0.01 м2*К/Вт"},
        BadInput{"fouling inside at its upper bound", with(liquidDuty(), "RF2", 0.01).dump(), "RF2",
                 "Поле «RF2» = 0.01 вне допустимого диапазона: значение должно быть не меньше 0 "
                 "и меньше 0.01 м2*К/Вт"},
        BadInput{"fouling that rounds to the bound in single precision",
                 with(liquidDuty(), "RF1", 0.0099999999999).dump(), "RF1",
                 "Поле «RF1» = 0.0099999999999 вне допустимого диапазона: значение должно быть "
                 "не меньше 0 и меньше 0.01 м2*К/Вт"},
        BadInput{"wall conductivity at its lower bound",
                 with(liquidDuty(), "LAMBDA_WALL", 5).dump(), "LAMBDA_WALL",
                 "Поле «LAMBDA_WALL» = 5 вне допустимого диапазона: значение должно быть больше "
                 "5 и меньше 450 Вт/(м*К)"},
        BadInput{"wall conductivity of silver", with(liquidDuty(), "LAMBDA_WALL", 450).dump(),
                 "LAMBDA_WALL",
                 "Поле «LAMBDA_WALL» = 450 вне допустимого диапазона: значение должно быть больше "
                 "5 и меньше 450 Вт/(м*К)"},
        BadInput{"a text for a margin", with(liquidDuty(), "RF2", "0.0002").dump(), "RF2",
                 "Поле «RF2» должно быть числом, получено: \"0.0002\""}));

// The edges that must pass. RF1 = 0 passes because its lower bound is inclusive. 0.0099999 stays
// below 0.01 in single precision, while 0.0099999999999 (refused in MarginRanges) rounds to it.
// 5.0001 and 449.99 lie just inside LAMBDA_WALL's strict bounds.
TEST(AcceptedInput, MarginsAtTheEdgesOfTheirRanges) {
    const struct {
        const char* key;
        double value;
    } cases[] = {{"RF1", 0},    {"RF1", 0.0099999},      {"RF2", 0},
                 {"RF2", 1e-7}, {"LAMBDA_WALL", 5.0001}, {"LAMBDA_WALL", 449.99}};
    for (const auto& c : cases) {
        const CaseOutcome outcome = runCaseText(with(liquidDuty(), c.key, c.value).dump());
        // gtest evaluates the streamed text only when the expectation fails, which is the only
        // time the failure is read here.
        EXPECT_EQ(outcome.status, ExitStatus::Ok)
            << c.key << " " << c.value << " " << outcome.failure->message;
    }
}

// The outcomes are compared as their whole JSON text, so every field, variant, report piece and
// echoed margin must match byte for byte. An absent margin is therefore echoed as RF1 0, RF2 0,
// LAMBDA_WALL 20.
TEST(AcceptedInput, DefaultMarginsGiveTheSameAnswerAsNone) {
    const CaseOutcome none = runCaseText(liquidDuty().dump());
    const CaseOutcome defaults =
        runCaseText(with(with(with(liquidDuty(), "RF1", 0), "RF2", 0), "LAMBDA_WALL", 20).dump());
    std::string a, b;
    appendOutcomeJson(none, a);
    appendOutcomeJson(defaults, b);
    EXPECT_EQ(a, b);
}

// A standard case the desktop program saved keeps the sizes of the user's own exchanger entered
// before, under OWN_EXCHANGER: the catalogue is calculated without them, as in the input window,
// and they are checked as the rows they were entered as.
TEST(AcceptedInput, SizesKeptApartInAStandardCaseChangeNothing) {
    // Comparing against the plain duty checks that the kept sizes, even a partial set without
    // DELTA2 and L, leave the catalogue result untouched.
    const CaseOutcome none = runCaseText(liquidDuty().dump());
    const CaseOutcome kept = runCaseText(
        with(liquidDuty(), "OWN_EXCHANGER", json{{"D1", 38}, {"DELTA1", 3}, {"D2", 76}}).dump());
    // Unlike the other tests here, this one guards the message with a ternary, because kept is
    // expected to succeed.
    EXPECT_EQ(kept.status, ExitStatus::Ok) << (kept.failure ? kept.failure->message : "");
    std::string a, b;
    appendOutcomeJson(none, a);
    appendOutcomeJson(kept, b);
    EXPECT_EQ(a, b);
    const CaseOutcome wrong =
        runCaseText(with(liquidDuty(), "OWN_EXCHANGER", json{{"D1", -38}}).dump());
    // A bad kept size is still checked and refused. The field named is D1 itself, not
    // OWN_EXCHANGER.
    EXPECT_EQ(wrong.status, ExitStatus::InvalidInput);
    // An ASSERT, so the test stops before dereferencing an empty failure.
    ASSERT_TRUE(wrong.failure);
    EXPECT_EQ(wrong.failure->field, "D1");
}

// The record holds the margins as singles, so they are compared with float literals. The overall
// coefficient falls below both its clean value and the clean run's coefficient, and the required
// surface grows.
TEST(AcceptedInput, MarginsEnlargeTheExchangerAndAreEchoed) {
    const CaseOutcome clean = runCaseText(liquidDuty().dump());
    const CaseOutcome fouled = runCaseText(
        with(with(with(liquidDuty(), "RF1", 1.76e-4), "RF2", 3.52e-4), "LAMBDA_WALL", 16).dump());
    ASSERT_EQ(fouled.status, ExitStatus::Ok);
    EXPECT_EQ(fouled.record.RF1, 1.76e-4f);
    EXPECT_EQ(fouled.record.RF2, 3.52e-4f);
    EXPECT_EQ(fouled.record.LAMBDA_WALL, 16.0f);
    EXPECT_LT(fouled.record.KT, fouled.record.KT_CLEAN);
    EXPECT_LT(fouled.record.KT, clean.record.KT);
    EXPECT_GT(fouled.record.F_REQ, clean.record.F_REQ);
    // The report says so under the input data and after the overall coefficient.
    EXPECT_NE(fouled.report.piece(2).find("ТЕРМИЧЕСКОЕ СОПРОТИВЛЕНИЕ ЗАГРЯЗНЕНИЙ:"),
              std::string::npos);
    // The screen is pieces 3 to 5 of the report (see ReportPiecesAndScreen), so the margin line
    // after the overall coefficient is searched there.
    EXPECT_NE(fouled.report.screen.find("ЗАПАС ПОВЕРХНОСТИ НА ЗАГРЯЗНЕНИЯ"), std::string::npos);
}

// Padding and cutting count characters, not UTF-8 bytes. "Котов" is 5 letters (10 bytes) followed
// by 25 blanks. The long name keeps its first 30 characters and loses "В.".
TEST(AcceptedInput, NameIsPaddedOrCutToThirtyCharacters) {
    EXPECT_EQ(runCaseText(with(liquidDuty(), "USER_NAME", "Котов").dump()).record.USER_NAME,
              "Котов                         ");
    EXPECT_EQ(
        runCaseText(with(liquidDuty(), "USER_NAME", "Александрова-Преображенская Е.В.").dump())
            .record.USER_NAME,
        "Александрова-Преображенская Е.");
}

TEST(AcceptedInput, PropertyTemperaturesAndWaterAtTheirMean) {
    // 120 -> 40 °C against water 20 -> 30 °C: TM2 = 25 °C, TM1 = 80 °C, and the water's density
    // at 25 °C lies halfway between 998 (20 °C) and 996 kg/m³ (30 °C).
    json j = liquidDuty();
    j["T1n"] = 120;
    j["T2k"] = 30;
    const CaseOutcome outcome = runCaseText(j.dump());
    ASSERT_EQ(outcome.status, ExitStatus::Ok) << outcome.failure->message;
    EXPECT_EQ(outcome.record.TM2, 25.0f);
    EXPECT_EQ(outcome.record.TM1, 80.0f);
    // Exact equality holds because 997 is exactly representable in a single.
    EXPECT_EQ(outcome.record.RO_W, 997.0f);
    // Water cp falls 0.01 per 10 K from 4.18 at 20 °C, so 25 °C gives 4.175. That value is not
    // exact in a single, hence the ULP-tolerant comparison.
    EXPECT_FLOAT_EQ(outcome.record.CP_W, 4.175f);
}

// One calculation failure as the JSON error object shows it. `kind` and `cause` are the ids
// written there; a null cause and an empty value become JSON null.
struct CalculationCase {
    const char* what;
    std::string input;
    ExitStatus status;
    const char* kind;
    const char* cause;  ///< nullptr: null
    const char* field;
    std::optional<float> value;
    const char* message;
};

void PrintTo(const CalculationCase& c, std::ostream* os) {
    *os << c.what;
}

// Fixture for the ValidRows inputs below, which pass every row check but fail in the calculation.
class CalculationFailure : public ::testing::TestWithParam<CalculationCase> {};

TEST_P(CalculationFailure, ErrorObjectAndExitStatus) {
    const CalculationCase& c = GetParam();
    std::ostringstream out;
    std::ostringstream err;
    // The expected status varies: refusals of the duty give InvalidInput, and numeric failures
    // give Arithmetic.
    EXPECT_EQ(runBatch(c.input, OutputFormat::Json, out, err), c.status);
    EXPECT_EQ(err.str(), std::string(c.message) + "\n");
    const json expected = {{"ok", false},
                           {"error",
                            {{"kind", c.kind},
                             {"cause", c.cause == nullptr ? json(nullptr) : json(c.cause)},
                             {"field", c.field},
                             {"message", c.message}}}};
    // nlohmann::json parses objects into sorted maps. Content is compared on the parsed value, and
    // member order is checked on the raw text below.
    json result = json::parse(out.str());
    // A single is written with the digits that read back to it.
    if (c.value) {
        // The value is written as the shortest text that reads back to the single, so a float read
        // of it equals the case's float exactly. It is then erased so the rest can be compared as
        // a whole.
        EXPECT_EQ(result["error"]["value"].get<float>(), *c.value);
    } else {
        EXPECT_EQ(result["error"]["value"], nullptr);
    }
    result["error"].erase("value");
    EXPECT_EQ(result, expected);
    // The members in their fixed order.
    EXPECT_EQ(out.str().find(R"({"ok":false,"error":{"kind":)"), 0U);
    EXPECT_LT(out.str().find("\"cause\""), out.str().find("\"field\""));
    EXPECT_LT(out.str().find("\"field\""), out.str().find("\"value\""));
    EXPECT_LT(out.str().find("\"value\""), out.str().find("\"message\""));
}

// Inputs that every row accepts but the calculation cannot carry through.
INSTANTIATE_TEST_SUITE_P(
    ValidRows, CalculationFailure,
    ::testing::Values(
        CalculationCase{"water leaves hotter than the medium enters",
                        with(with(with(liquidDuty(), "T1n", 90), "T2k", 95), "T1k", 40).dump(),
                        ExitStatus::InvalidInput, "invalid_input", "temperature_cross", "T2k",
                        95.0f,
                        "Вода на выходе (T2к = 95 гр.Цельс.) не холоднее среды на входе (T1н = 90 "
                        "гр.Цельс.): теплообмен невозможен. Уменьшите T2к или увеличьте T1н."},
        CalculationCase{
            "a wall of 6 mm on a 10 mm tube",
            with(with(with(with(nonStandardDuty(), "D1", 10), "DELTA1", 6), "D2", 57), "DELTA2", 4)
                .dump(),
            ExitStatus::InvalidInput, "invalid_input", "no_bore", "DELTA1", 6.0f,
            "Стенка внутренней трубы (DELTA1 = 6 мм) не тоньше половины ее наружного диаметра "
            "(D1 = 10 мм): у трубы нет проходного сечения для воды. Уменьшите DELTA1 или "
            "увеличьте D1."},
        CalculationCase{
            "flue gas at 900 °C in pair 17's tubes",
            ownExchanger(flueGas(), 159, 4.5, 219, 6, 12).dump(), ExitStatus::Arithmetic,
            "out_of_range", "wall_beyond_water_table", "T_ST2", 163.215103f,
            "Температура стенки со стороны воды (Tст2 = 163.2151 гр.Цельс.) далеко за пределами "
            "таблицы свойств воды (0 - 80 гр.Цельс.): вязкость воды у стенки, продолженная по "
            "таблице, не положительна (-0.06939703 сП), и теплоотдачу к воде рассчитать нельзя; "
            "при атмосферном давлении вода у такой стенки кипит. Уменьшите T2к (больший расход "
            "воды охлаждает стенку) или T1н."},
        CalculationCase{
            "about 100 km of tube in 3 m sections", endlessGasCooler().dump(),
            ExitStatus::Arithmetic, "int16_overflow", "too_many_sections", "NSEC", std::nullopt,
            "Требуемая длина труб (99650.234 м) не набирается из 32767 секций: такой "
            "теплообменник из секций не составить. Уменьшите расход среды G1 или разделите "
            "нагрузку между несколькими теплообменниками."},
        CalculationCase{
            "a friction factor beyond the float range",
            ownExchanger(with(with(with(liquidDuty(), "G1", 1e-36), "MU1", 100000), "MU2", 100000),
                         25, 3, 57, 4, 6)
                .dump(),
            ExitStatus::Arithmetic, "overflow", nullptr, "LAMBDA_TR", std::nullopt,
            "Расчет невозможен: переполнение (число вне допустимого диапазона) при вычислении "
            "коэффициента трения (LAMBDA_TR) для труб 25x3 / 57x4 мм. Проверьте расход G1, "
            "вязкость MU1 и размеры труб."}));

// Causes the rows of the input keep the batch tool from reaching: the same error object from
// the failure as the calculation would raise it.
TEST(CalculationFailure, EveryCauseHasItsObjectAndStatus) {
    // The record is edited directly so that each cause's situation holds for its message. For
    // example, the outer tube's bore is 60 − 2 × 4 = 52 mm, less than D1 = 57, which closes the
    // annulus, and TM1 = TM2 = 50 gives equal mean temperatures.
    DesignCase dc = readCase(liquidDuty());
    dc.T1k = 95;
    dc.T2k = 15;
    dc.TM1 = 50;
    dc.TM2 = 50;
    dc.D1 = 57;
    dc.DELTA1 = 3.5f;
    dc.D2 = 60;
    dc.DELTA2 = 4;
    dc.L_REQ = 12.5f;
    // Each error carries kind, cause, field and an optional value. The last two have no value, and
    // DivisionByZero has no cause; both appear as JSON null.
    const struct {
        CalculationError error;
        ExitStatus status;
        const char* kind;
        const char* cause;
    } cases[] = {
        {{FailureKind::InvalidInput, FailureCause::MediumNotCooled, "T1k", 95.0f},
         ExitStatus::InvalidInput,
         "invalid_input",
         "medium_not_cooled"},
        {{FailureKind::InvalidInput, FailureCause::WaterNotHeated, "T2k", 15.0f},
         ExitStatus::InvalidInput,
         "invalid_input",
         "water_not_heated"},
        {{FailureKind::InvalidInput, FailureCause::TemperatureCross, "T1k", 95.0f},
         ExitStatus::InvalidInput,
         "invalid_input",
         "temperature_cross"},
        {{FailureKind::InvalidInput, FailureCause::EqualMeanTemperatures, "TM1", 50.0f},
         ExitStatus::InvalidInput,
         "invalid_input",
         "equal_mean_temperatures"},
        {{FailureKind::InvalidInput, FailureCause::ClosedAnnulus, "DELTA2", 4.0f},
         ExitStatus::InvalidInput,
         "invalid_input",
         "closed_annulus"},
        {{FailureKind::NoConvergence, FailureCause::NoConvergence, "KT"},
         ExitStatus::Arithmetic,
         "no_convergence",
         "no_convergence"},
        {{FailureKind::DivisionByZero, FailureCause::None, "G2"},
         ExitStatus::Arithmetic,
         "division_by_zero",
         nullptr},
    };
    // Each failure goes through the same path as a real run: calculationFailure fills the
    // RunOutcome, caseOutcome maps it to an exit status, and appendOutcomeJson writes it. The
    // message must equal FailureText for the same error and record.
    for (const auto& c : cases) {
        RunOutcome run;
        run.failure = calculationFailure(c.error, dc);
        const CaseOutcome outcome = caseOutcome(run);
        EXPECT_EQ(outcome.status, c.status) << c.kind;
        std::string text;
        appendOutcomeJson(outcome, text);
        const json result = json::parse(text);
        EXPECT_EQ(result["error"]["kind"], c.kind);
        EXPECT_EQ(result["error"]["cause"], c.cause == nullptr ? json(nullptr) : json(c.cause));
        EXPECT_EQ(result["error"]["field"], std::string(c.error.field()));
        if (c.error.value()) {
            EXPECT_EQ(result["error"]["value"].get<float>(), *c.error.value());
        } else {
            EXPECT_EQ(result["error"]["value"], nullptr);
        }
        EXPECT_EQ(result["error"]["message"], FailureText(c.error, dc));
    }
}

// With 20 K at both ends the log-mean formula would divide zero by zero. An exact DT_MEAN of 20
// shows the equal-ends case is taken as the plain difference.
TEST(CalculationFailure, BalancedDutyAndHalfMetreSectionsRun) {
    // 80 -> 40 °C against 20 -> 60 °C: 20 K at both ends; sections of 0.3 m round to none.
    const CaseOutcome balanced =
        runCaseText(with(with(with(liquidDuty(), "T1n", 80), "T2k", 60), "T1k", 40).dump());
    ASSERT_EQ(balanced.status, ExitStatus::Ok) << balanced.failure->message;
    EXPECT_EQ(balanced.record.DT_MEAN, 20.0f);
    const CaseOutcome short_ =
        runCaseText(with(with(with(nonStandardDuty(), "D1", 57), "D2", 89), "L", 0.3).dump());
    ASSERT_EQ(short_.status, ExitStatus::Ok) << short_.failure->message;
    // 1.2 × L_REQ is computed in double and narrowed to a single, so the comparison is made in
    // single precision like the section count.
    EXPECT_GE(short_.record.NSEC(0) * 0.3f, static_cast<float>(1.2 * short_.record.L_REQ));
}

// A range refusal carries the value read (95) and the field. Its cause is null, because causes
// come only from the calculation.
TEST(RefusedInput, CarriesTheValueRead) {
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(runBatch(with(liquidDuty(), "T1k", 95).dump(), OutputFormat::Json, out, err),
              ExitStatus::InvalidInput);
    const json error = json::parse(out.str())["error"];
    EXPECT_EQ(error["cause"], nullptr);
    EXPECT_EQ(error["field"], "T1k");
    EXPECT_EQ(error["value"], 95);
}

}  // namespace
}  // namespace hx::batch
