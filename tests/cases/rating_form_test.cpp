// The rating's input form: its rows follow the exchanger and the medium, each row is checked as
// the design's row of the same quantity, and the form gives the case file's inputs back.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cases/case_file.h"
#include "cases/rating_form.h"

namespace hx {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> keysOf(const RatingForm& form) {
    std::vector<std::string> keys;
    for (const RatingRow& row : form.rows()) {
        keys.push_back(row.key);
    }
    return keys;
}

RatingForm exampleForm(const char* name) {
    RatingForm form;
    form.load(readTaskCaseFile(fs::path(EXAMPLES_DIR) / name));
    return form;
}

TEST(RatingForm, RowsFollowTheExchangerAndTheMedium) {
    RatingForm form;
    const std::vector<std::string> limits{"DELTAP1", "DELTAP2", "RF1", "RF2", "LAMBDA_WALL"};
    std::vector<std::string> catalogueWithFluid{"PAIR", "L", "N", "G1", "T1n", "G2", "T2n", "T1k"};
    catalogueWithFluid.insert(catalogueWithFluid.end(), limits.begin(), limits.end());
    form.setFluid(FluidChoice{"iso_vg_46", {}});
    EXPECT_EQ(keysOf(form), catalogueWithFluid);

    form.setCatalogue(false);
    form.setFluid(std::nullopt);
    const std::vector<std::string> keys = keysOf(form);
    EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.begin() + 5),
              (std::vector<std::string>{"D1", "DELTA1", "D2", "DELTA2", "L"}));
    EXPECT_EQ(keys.size(), 4u + 7u + 7u + limits.size());

    // The properties are labelled by the inlet they are given at, whatever is typed there; no
    // label carries a unit, which stands in its own column.
    form.setValue("T1n", "60");
    form.setValue("T2n", "15");
    for (const RatingRow& row : form.rows()) {
        if (row.key == "Cp1") {
            EXPECT_EQ(row.label.substr(row.label.size() - std::string("ТЕМПЕРАТУРЕ T1н").size()),
                      "ТЕМПЕРАТУРЕ T1н");
            EXPECT_EQ(row.unit, " кДж/(кг*К)");
        }
        if (row.key == "MU2") {
            EXPECT_NE(row.label.find("ПРИ ТЕМПЕРАТУРЕ T2н"), std::string::npos) << row.label;
        }
        for (const char* unit : {"гр.Цельс", "кг/с", " м2", " мм", " ат", "Вт/"}) {
            EXPECT_EQ(row.label.find(unit), std::string::npos) << row.label;
        }
    }
}

TEST(RatingForm, EachRowIsCheckedAgainstItsRange) {
    struct Case {
        const char* key;
        const char* value;
        const char* check;  ///< a piece of the check; empty: admissible
    };
    const std::vector<Case> cases{
        {"PAIR", "8", ""},
        {"PAIR", "18", "от 1 до 17"},
        {"PAIR", "2.5", "от 1 до 17"},
        {"N", "0", "от 1 до 1000"},
        {"G2", "3,5", ""},
        {"G2", "0", "больше 0 и не больше 100"},
        {"G2", "abc", "Не число"},
        {"G1", "1.5", ""},
        {"T1k", "", ""},                         // optional
        {"T1k", "95", "больше 20 и меньше 90"},  // between the inlets 20 and 90
        {"T1k", "85", ""},
        {"RF1", "0.02", "RF1"},
        {"DELTAP1", "", ""},
        {"G1", "", "Не задано"},
    };
    for (const Case& c : cases) {
        RatingForm form = exampleForm("rating-oil-pair8.json");
        form.setValue(c.key, c.value);
        std::string check = "(no row)";
        for (const RatingRow& row : form.rows()) {
            if (row.key == c.key) {
                check = row.check;
            }
        }
        if (*c.check == '\0') {
            EXPECT_EQ(check, "") << c.key << " = " << c.value;
        } else {
            EXPECT_NE(check.find(c.check), std::string::npos)
                << c.key << " = " << c.value << ": " << check;
        }
    }
}

TEST(RatingForm, GivesTheCaseFilesInputsAndRefusesNamingTheField) {
    for (const char* name :
         {"rating-oil-pair8.json", "rating-own-medium.json", "rating-diagnosis.json"}) {
        const TaskCase file = readTaskCaseFile(fs::path(EXAMPLES_DIR) / name);
        EXPECT_EQ(taskCaseText(exampleForm(name).read()), taskCaseText(file)) << name;
    }
    // A value from a file reads as typed, never in an exponent: 0.0004, not 4e-04.
    EXPECT_EQ(exampleForm("rating-diagnosis.json").value("RF1"), "0.0004");

    RatingForm form = exampleForm("rating-own-medium.json");
    form.setValue("D2", "40");  // not wider than D1 + 6 = 44
    try {
        form.read();
        ADD_FAILURE() << "D2 = 40 taken";
    } catch (const InputError& error) {
        EXPECT_EQ(error.field(), "D2");
        EXPECT_EQ(std::string(error.what()), "D2 = 40: Допустимо: больше 44 и меньше 500");
    }
    // The allowed drops go together: one alone is refused as the case file refuses it.
    form.setValue("D2", "57");
    form.setValue("DELTAP1", "1");
    EXPECT_THROW(form.read(), InputError);
}

TEST(RatingForm, TheDiagnosisTakesTheMeasuredOutlets) {
    RatingForm form = exampleForm("rating-oil-pair8.json");
    EXPECT_FALSE(form.diagnosis());
    form.setDiagnosis(true);
    const auto rowOf = [&form](const std::string& key) {
        for (const RatingRow& row : form.rows()) {
            if (row.key == key) {
                return row;
            }
        }
        RatingRow none;
        none.key = "(no row)";
        return none;
    };
    // T1к is measured, so given; T2к has its row, above the water's inlet 20.
    form.setValue("T1k", "");
    EXPECT_EQ(rowOf("T1k").check, "Не задано.");
    EXPECT_EQ(rowOf("T2k").check, "");
    form.setValue("T1k", "82");
    form.setValue("T2k", "19");
    EXPECT_NE(rowOf("T2k").check.find("больше 20"), std::string::npos) << rowOf("T2k").check;
    form.setValue("T2k", "22.1");
    // The water's flow or its outlet: either may stay empty.
    form.setValue("G2", "");
    EXPECT_EQ(rowOf("G2").check, "");
    const TaskCase task = form.read();
    const auto& in = std::get<DiagnosisInputs>(task.inputs);
    EXPECT_EQ(in.T1k, 82.0f);
    EXPECT_EQ(in.T2k, 22.1f);
    EXPECT_EQ(in.exchanger.G2, 0.0f);

    // Back to the rating: no T2к row, and T1к is a requirement again.
    form.setDiagnosis(false);
    EXPECT_EQ(rowOf("T2k").key, "(no row)");
    EXPECT_TRUE(
        std::holds_alternative<RatingInputs>(exampleForm("rating-oil-pair8.json").read().inputs));
}

TEST(RatingForm, KeptAsTypedAndRestored) {
    // A form half typed, with a text that is no number, as a kill may leave it.
    RatingForm form;
    form.setCatalogue(false);
    form.setDiagnosis(true);
    form.setMedium(Medium::Gas);
    form.setUserName("Иванов И.И.");
    form.setValue("D1", "38");
    form.setValue("G1", "1,5");
    form.setValue("T1n", "abc");
    form.setValue("RF1", "0.0004");
    RatingForm back;
    back.restore(form.keptObject());
    EXPECT_EQ(back.keptObject(), form.keptObject());
    EXPECT_EQ(back.value("RF1"), "0.0004");
    ASSERT_EQ(back.rows().size(), form.rows().size());
    for (std::size_t i = 0; i < form.rows().size(); ++i) {
        EXPECT_EQ(back.rows()[i].label, form.rows()[i].label);
        EXPECT_EQ(back.rows()[i].check, form.rows()[i].check);
    }
    // With a databank fluid.
    RatingForm oil = exampleForm("rating-oil-pair8.json");
    back.restore(oil.keptObject());
    EXPECT_EQ(back.object(), oil.object());

    // What is not a kept form is refused, and the form stays as it was.
    for (const char* notKept : {"[]", R"({"TASK": "rating"})",
                                R"({"TASK": "rating", "STANDARD": 1, "MEDIUM": 1,
                                    "USER_NAME": "", "ROWS": {"G1": 1.5}})"}) {
        EXPECT_THROW(back.restore(nlohmann::json::parse(notKept)), InputError) << notKept;
        EXPECT_EQ(back.object(), oil.object());
    }
}

}  // namespace
}  // namespace hx
