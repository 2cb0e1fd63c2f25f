// A rating or diagnosis case read from its JSON object or its file.
#include "cases/rating_case.h"

#include <array>
#include <cmath>
#include <string_view>

#include "cases/case_file.h"
#include "cases/case_file_texts.h"
#include "cases/case_source.h"
#include "cases/row_values.h"
#include "core/catalogue.h"
#include "core/design_margins.h"
#include "core/fixed_text.h"
#include "fluids/databank.h"
#include "fluids/message_fill.h"
#include "rating/rating_texts.h"
#include "rules/margin_rules.h"

namespace hx {
namespace {

namespace ct = case_text;

constexpr std::string_view kRating = "rating";
constexpr std::string_view kDiagnosis = "diagnosis";

/// Every key a rating or diagnosis case may hold.
constexpr std::array<std::string_view, 30> kKeys{
    "TASK",   "MEDIUM",  "USER_NAME", "ITEM", "PAIR", "D1",         "DELTA1",  "D2",
    "DELTA2", "L",       "N",         "G1",   "T1n",  "G2",         "T2n",     "T1k",
    "T2k",    "FLUID",   "Cp1",       "Cp2",  "MU1",  "MU2",        "LAMBDA1", "LAMBDA2",
    "RO",     "DELTAP1", "DELTAP2",   "RF1",  "RF2",  "LAMBDA_WALL"};
constexpr std::array<std::string_view, 7> kPropertyKeys{"Cp1",     "Cp2",     "MU1", "MU2",
                                                        "LAMBDA1", "LAMBDA2", "RO"};
constexpr std::array<std::string_view, 4> kTubeKeys{"D1", "DELTA1", "D2", "DELTA2"};

[[noreturn]] void refuse(std::string_view key, const std::string& message) {
    throw InputError(std::string(key), message);
}

/// The reader of one case object: each key at most once, as a number or a text.
class CaseObject {
  public:
    explicit CaseObject(const nlohmann::json& input) : input_(input) {
        if (!input.is_object()) {
            refuse({}, std::string(ct::kNotAnObject));
        }
        for (const auto& item : input.items()) {
            bool known = false;
            for (std::string_view k : kKeys) {
                known = known || item.key() == k;
            }
            if (!known) {
                refuse(item.key(),
                       std::string(ct::kUnknownField) + item.key() + std::string(ct::kFieldClose));
            }
        }
    }

    bool has(std::string_view key) const { return input_.contains(key); }

    std::optional<float> optionalNumber(std::string_view key) const {
        if (!has(key)) {
            return std::nullopt;
        }
        const nlohmann::json& v = input_[std::string(key)];
        if (!v.is_number()) {
            refuse(key, std::string(ct::kFieldOpen) + std::string(key) +
                            std::string(ct::kFieldClose) + std::string(ct::kMustBeNumber) +
                            v.dump());
        }
        return static_cast<float>(v.get<double>());
    }

    float number(std::string_view key) const {
        if (!has(key)) {
            refuse(key, std::string(ct::kMissingField) + std::string(key) +
                            std::string(ct::kFieldClose));
        }
        return *optionalNumber(key);
    }

    /// A number that must be whole (N, PAIR, MEDIUM).
    std::int16_t whole(std::string_view key) const {
        const float x = number(key);
        if (x != std::trunc(x) || std::abs(x) > 32767.0f) {
            refuse(key,
                   fluids::fillText(ct::kMustBeWhole, {{"key", std::string(key)},
                                                       {"value", fluids::numberForMessage(x)}}));
        }
        return static_cast<std::int16_t>(x);
    }

    const nlohmann::json& operator[](std::string_view key) const {
        return input_[std::string(key)];
    }

  private:
    const nlohmann::json& input_;
};

void readExchanger(const CaseObject& c, InstalledExchanger& x) {
    if (c.has("PAIR")) {
        for (std::string_view k : kTubeKeys) {
            if (c.has(k)) {
                refuse(k, fluids::fillText(ct::kPairAndTubes, {{"key", std::string(k)}}));
            }
        }
        x.pair = c.whole("PAIR");
        if (x.pair < 1 || x.pair > kCatalogueSize) {  // 0 is the user's tubes, never a file's
            refuse("PAIR", fluids::fillText(rating_text::kPairOutOfCatalogue,
                                            {{"value", fluids::numberForMessage(x.pair)}}));
        }
    } else {
        x.D1 = c.number("D1");
        x.DELTA1 = c.number("DELTA1");
        x.D2 = c.number("D2");
        x.DELTA2 = c.number("DELTA2");
    }
    x.L = c.number("L");
    x.N = c.whole("N");
}

/// The medium: a databank fluid, or the seven values typed at the two inlets.
void readMedium(const CaseObject& c, RatingInputs& in, TaskCase& task) {
    std::optional<Medium> medium;
    if (c.has("MEDIUM")) {
        const std::int16_t code = c.whole("MEDIUM");
        if (code != 1 && code != 2) {
            refuse("MEDIUM", std::string(ct::kFieldOpen) + "MEDIUM" + std::string(ct::kFieldClose) +
                                 std::string(ct::kMediumValues));
        }
        medium = mediumOf(code);
    }
    if (c.has("FLUID")) {
        for (std::string_view property : kPropertyKeys) {
            if (c.has(property)) {
                refuse("FLUID", fluids::fillText(case_text::kFluidAndProperty,
                                                 {{"key", std::string(property)}}));
            }
        }
        FluidChoice key = readFluidChoice(c["FLUID"]);
        fluids::MadeFluid made = fluids::makeDatabankFluid(key.id, key.parameters);
        if (!made.fluid) {
            refuse("FLUID", made.error);
        }
        const Medium kind = made.fluid->isGas() ? Medium::Gas : Medium::Liquid;
        if (medium && *medium != kind) {
            refuse("FLUID", std::string(kind == Medium::Gas ? case_text::kFluidIsGas
                                                            : case_text::kFluidIsLiquid));
        }
        in.medium = kind;
        in.fluid = std::move(made.fluid);
        task.fluid = std::move(key);
        return;
    }
    in.medium = medium.value_or(Medium::Liquid);
    fluids::MediumProperties typed;
    float* const values[] = {&typed.Cp1,     &typed.Cp2,     &typed.MU1, &typed.MU2,
                             &typed.LAMBDA1, &typed.LAMBDA2, &typed.RO};
    for (std::size_t k = 0; k < kPropertyKeys.size(); ++k) {
        *values[k] = c.number(kPropertyKeys[k]);
        if (!(*values[k] > 0.0f)) {
            refuse(kPropertyKeys[k],
                   fluids::fillText(ct::kPropertyNotPositive,
                                    {{"key", std::string(kPropertyKeys[k])},
                                     {"value", fluids::numberForMessage(*values[k])}}));
        }
    }
    in.fluid = ownMediumAtInlets(typed, in.T1n, in.T2n, in.medium);
    task.typed = typed;
}

void readDropsAndMargins(const CaseObject& c, RatingInputs& in) {
    if (c.has("DELTAP1") || c.has("DELTAP2")) {
        in.drops = AllowedDrops{c.number("DELTAP1"), c.number("DELTAP2")};
    }
    DesignCase margins;
    for (Margin m : kMargins) {
        if (const std::optional<float> value = c.optionalNumber(marginKey(m))) {
            acceptMarginValue(margins, m, *value);
        }
    }
    in.margins = {margins.RF1, margins.RF2, margins.LAMBDA_WALL};
}

}  // namespace

TaskCase readTaskCase(const nlohmann::json& input) {
    const CaseObject c(input);
    const nlohmann::json& task = c[kTaskKey];
    const bool diagnosis = task.is_string() && task.get<std::string>() == kDiagnosis;
    if (!task.is_string() || (!diagnosis && task.get<std::string>() != kRating)) {
        refuse(kTaskKey, std::string(ct::kTaskValues));
    }
    TaskCase result;
    RatingInputs in;
    if (c.has("USER_NAME")) {
        if (!c["USER_NAME"].is_string()) {
            refuse("USER_NAME", std::string(ct::kFieldOpen) + "USER_NAME" +
                                    std::string(ct::kFieldClose) + std::string(ct::kMustBeText) +
                                    c["USER_NAME"].dump());
        }
        in.userName = fitText(c["USER_NAME"].get<std::string>(), kUserNameLength);
    }
    result.itemTag = itemTagOf(input);
    readExchanger(c, in.exchanger);
    in.G1 = c.number("G1");
    in.T1n = c.number("T1n");
    in.T2n = c.number("T2n");
    readMedium(c, in, result);
    readDropsAndMargins(c, in);
    if (diagnosis) {
        in.G2 = c.optionalNumber("G2").value_or(0.0f);
        result.inputs = DiagnosisInputs{in, c.number("T1k"), c.optionalNumber("T2k")};
        return result;
    }
    if (c.has("T2k")) {
        refuse("T2k", std::string(ct::kRatingGivesT2k));
    }
    in.G2 = c.number("G2");
    in.requiredT1k = c.optionalNumber("T1k");
    result.inputs = std::move(in);
    return result;
}

TaskCase readTaskCaseFile(const std::filesystem::path& file) {
    try {
        return readTaskCase(parseCaseText(readCaseSource(file)));
    } catch (...) {
        rethrowNamingFile(file);
    }
}

}  // namespace hx
