// Rating and diagnosis case files: written in a fixed order, read back to the same inputs.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "cases/case_file.h"
#include "cases/rating_case.h"
#include "cases/rating_form.h"

namespace hx {
namespace {

namespace fs = std::filesystem;

std::string fileText(const fs::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

const RatingInputs& ratingOf(const TaskCase& task) {
    const auto* diagnosis = std::get_if<DiagnosisInputs>(&task.inputs);
    return diagnosis ? diagnosis->exchanger : std::get<RatingInputs>(task.inputs);
}

void expectSameInputs(const TaskCase& a, const TaskCase& b) {
    const RatingInputs& x = ratingOf(a);
    const RatingInputs& y = ratingOf(b);
    EXPECT_EQ(a.inputs.index(), b.inputs.index());
    EXPECT_EQ(x.medium, y.medium);
    EXPECT_EQ(x.userName, y.userName);
    EXPECT_EQ(x.exchanger.pair, y.exchanger.pair);
    EXPECT_EQ(x.exchanger.D1, y.exchanger.D1);
    EXPECT_EQ(x.exchanger.DELTA1, y.exchanger.DELTA1);
    EXPECT_EQ(x.exchanger.D2, y.exchanger.D2);
    EXPECT_EQ(x.exchanger.DELTA2, y.exchanger.DELTA2);
    EXPECT_EQ(x.exchanger.L, y.exchanger.L);
    EXPECT_EQ(x.exchanger.N, y.exchanger.N);
    EXPECT_EQ(x.G1, y.G1);
    EXPECT_EQ(x.T1n, y.T1n);
    EXPECT_EQ(x.G2, y.G2);
    EXPECT_EQ(x.T2n, y.T2n);
    EXPECT_EQ(x.drops.has_value(), y.drops.has_value());
    if (x.drops && y.drops) {
        EXPECT_EQ(x.drops->DELTAP1, y.drops->DELTAP1);
        EXPECT_EQ(x.drops->DELTAP2, y.drops->DELTAP2);
    }
    EXPECT_EQ(x.margins.RF1, y.margins.RF1);
    EXPECT_EQ(x.margins.RF2, y.margins.RF2);
    EXPECT_EQ(x.margins.LAMBDA_WALL, y.margins.LAMBDA_WALL);
    EXPECT_EQ(x.requiredT1k, y.requiredT1k);
    EXPECT_EQ(a.fluid, b.fluid);
    EXPECT_EQ(a.itemTag, b.itemTag);
    ASSERT_EQ(a.typed.has_value(), b.typed.has_value());
    if (a.typed && b.typed) {
        const MediumProperties& p = *a.typed;
        const MediumProperties& q = *b.typed;
        EXPECT_EQ(p.Cp1, q.Cp1);
        EXPECT_EQ(p.Cp2, q.Cp2);
        EXPECT_EQ(p.MU1, q.MU1);
        EXPECT_EQ(p.MU2, q.MU2);
        EXPECT_EQ(p.LAMBDA1, q.LAMBDA1);
        EXPECT_EQ(p.LAMBDA2, q.LAMBDA2);
        EXPECT_EQ(p.RO, q.RO);
    }
    const auto* d = std::get_if<DiagnosisInputs>(&a.inputs);
    const auto* e = std::get_if<DiagnosisInputs>(&b.inputs);
    if (d && e) {
        EXPECT_EQ(d->T1k, e->T1k);
        EXPECT_EQ(d->T2k, e->T2k);
    }
    // The fluid the rating calculates with is the same at every temperature between the inlets.
    const float tMid = (x.T1n + x.T2n) / 2;
    EXPECT_EQ(x.fluid->at(tMid).cp, y.fluid->at(tMid).cp);
}

TEST(RatingCaseFile, WrittenAndReadBackGivesTheSameInputs) {
    // Every example, and cases with what the examples leave out: a gas, a non-default wall,
    // numbers with no short decimal, a diagnosis without the water's outlet or its flow.
    std::vector<nlohmann::json> cases;
    for (const char* name : {"rating-oil-pair8", "rating-own-medium", "rating-diagnosis"}) {
        cases.push_back(
            parseCaseText(fileText(fs::path(EXAMPLES_DIR) / (std::string(name) + ".json"))));
    }
    nlohmann::json gas = cases[1];
    gas["MEDIUM"] = 2;
    gas["RO"] = 1.2;
    gas["LAMBDA_WALL"] = 45;
    gas["G1"] = 0.1f / 3.0f;
    gas["T1k"] = 41.7;
    cases.push_back(gas);
    nlohmann::json noT2k = cases[2];
    noT2k.erase("T2k");
    cases.push_back(noT2k);
    nlohmann::json noG2 = cases[2];
    noG2.erase("G2");
    noG2["USER_NAME"] = "";
    noG2["ITEM"] = "Х-101";
    cases.push_back(noG2);

    for (const nlohmann::json& object : cases) {
        SCOPED_TRACE(object.dump());
        const TaskCase read = readTaskCase(object);
        const std::string text = taskCaseText(read);
        const TaskCase again = readTaskCase(parseCaseText(text));
        expectSameInputs(read, again);
        EXPECT_EQ(taskCaseText(again), text);
    }
}

TEST(RatingCaseFile, KeysInTheirFixedOrder) {
    const TaskCase task = readTaskCaseFile(fs::path(EXAMPLES_DIR) / "rating-oil-pair8.json");
    EXPECT_EQ(taskCaseText(task),
              "{\n"
              "  \"TASK\": \"rating\",\n"
              "  \"MEDIUM\": 1,\n"
              "  \"USER_NAME\": \"Поверка маслоохладителя\",\n"
              "  \"PAIR\": 8,\n"
              "  \"L\": 6,\n"
              "  \"N\": 6,\n"
              "  \"G1\": 1.5,\n"
              "  \"T1n\": 90,\n"
              "  \"G2\": 3,\n"
              "  \"T2n\": 20,\n"
              "  \"T1k\": 85,\n"
              "  \"FLUID\": {\"id\": \"iso_vg_46\"},\n"
              "  \"DELTAP1\": 1,\n"
              "  \"DELTAP2\": 1\n"
              "}\n");
}

// The item tag, as a design case file carries it: after the name only when there is one, read
// from anywhere in the object and cleaned; kept by the rating form from file to file; a number
// is refused by name.
TEST(RatingCaseFile, TheItemTagStandsAfterTheNameAndReadsBack) {
    for (const char* name : {"rating-oil-pair8", "rating-diagnosis"}) {
        nlohmann::json object =
            parseCaseText(fileText(fs::path(EXAMPLES_DIR) / (std::string(name) + ".json")));
        EXPECT_EQ(taskCaseText(readTaskCase(object)).find("ITEM"), std::string::npos) << name;
        object["ITEM"] = " Х-101\t\"А\"\n";
        const TaskCase read = readTaskCase(object);
        EXPECT_EQ(read.itemTag, "Х-101 \"А\"") << name;
        const std::string text = taskCaseText(read);
        const std::string user = object["USER_NAME"].get<std::string>();
        EXPECT_NE(text.find("\"USER_NAME\": \"" + user + "\",\n  \"ITEM\": \"Х-101 \\\"А\\\"\",\n"),
                  std::string::npos)
            << text;
        EXPECT_EQ(readTaskCase(parseCaseText(text)).itemTag, read.itemTag) << name;

        object["ITEM"] = 101;
        try {
            readTaskCase(object);
            FAIL() << name << ": a number for ITEM was read";
        } catch (const InputError& refused) {
            EXPECT_EQ(refused.field(), "ITEM");
            EXPECT_NE(std::string(refused.what()).find("«ITEM» должно быть строкой"),
                      std::string::npos)
                << refused.what();
        }
    }
    RatingForm form;
    form.load(readTaskCaseFile(fs::path(EXAMPLES_DIR) / "rating-oil-pair8.json"));
    EXPECT_EQ(form.read().itemTag, "");
    form.setItemTag(" Т-7\n");
    EXPECT_EQ(form.itemTag(), "Т-7");
    RatingForm reopened;
    reopened.load(readTaskCase(parseCaseText(taskCaseText(form.read()))));
    EXPECT_EQ(reopened.itemTag(), "Т-7");
}

TEST(RatingCaseFile, AFileThatCannotBeReadIsNamed) {
    const fs::path dir = fs::temp_directory_path() / "hx_rating_case_file_test";
    fs::create_directories(dir);
    const fs::path bad = dir / "bad.json";
    std::ofstream(bad) << R"({"TASK": "rating", "PAIR": 18})";
    struct Case {
        fs::path file;
        std::string field;
        std::string says;
    };
    for (const Case& c : {Case{dir / "missing.json", "", "не найден"}, Case{bad, "PAIR", "PAIR"}}) {
        try {
            readTaskCaseFile(c.file);
            ADD_FAILURE() << c.file;
        } catch (const InputError& error) {
            const std::string message = error.what();
            EXPECT_EQ(message.rfind("Файл «" + c.file.string() + "»: ", 0), 0u) << message;
            EXPECT_NE(message.find(c.says), std::string::npos) << message;
            EXPECT_EQ(error.field(), c.field);
        }
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace hx
