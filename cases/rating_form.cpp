// The rating's inputs as rows: their labels, units and checks, and the case they make.
#include "cases/rating_form.h"

#include <array>

#include "cases/case_file.h"
#include "cases/fluid_key.h"
#include "cases/rating_form_texts.h"
#include "cases/row_values.h"
#include "core/catalogue.h"
#include "core/design_margins.h"
#include "core/number_reading.h"
#include "fluids/message_fill.h"
#include "report/number_text.h"
#include "rules/input_quantities.h"
#include "rules/input_rows.h"
#include "rules/margin_rules.h"

namespace hx {
namespace {

namespace ft = rating_form_text;

/// Which exchanger or medium shows a row.
enum class Shown { Always, ForPair, ForTubes, ForTypedMedium, ForDiagnosis };

/// A row of the form: the input quantity it holds (its key, texts and range), when it shows,
/// and whether it may stay empty.
struct RowLayout {
    Quantity quantity;
    Shown shown = Shown::Always;
    bool optional = false;
};

/// Every row, in the order of the case file. T1к is the outlet the process requires, if any, or
/// the one a diagnosis measured; T2к the water's measured outlet.
constexpr std::array<RowLayout, 25> kRowLayouts{{
    {Quantity::PAIR, Shown::ForPair},
    {Quantity::D1, Shown::ForTubes},
    {Quantity::DELTA1, Shown::ForTubes},
    {Quantity::D2, Shown::ForTubes},
    {Quantity::DELTA2, Shown::ForTubes},
    {Quantity::L},
    {Quantity::N},
    {Quantity::G1},
    {Quantity::T1n},
    {Quantity::G2},
    {Quantity::T2n},
    {Quantity::T1k, Shown::Always, true},
    {Quantity::T2k, Shown::ForDiagnosis, true},
    {Quantity::Cp1, Shown::ForTypedMedium},
    {Quantity::Cp2, Shown::ForTypedMedium},
    {Quantity::MU1, Shown::ForTypedMedium},
    {Quantity::MU2, Shown::ForTypedMedium},
    {Quantity::LAMBDA1, Shown::ForTypedMedium},
    {Quantity::LAMBDA2, Shown::ForTypedMedium},
    {Quantity::RO, Shown::ForTypedMedium},
    {Quantity::DELTAP1, Shown::Always, true},
    {Quantity::DELTAP2, Shown::Always, true},
    {Quantity::RF1, Shown::Always, true},
    {Quantity::RF2, Shown::Always, true},
    {Quantity::LAMBDA_WALL, Shown::Always, true},
}};

/// How the form words the range of the rating's own inputs.
std::string_view ownRangeText(Quantity q) {
    switch (q) {
        case Quantity::PAIR:
            return ft::kPairRange;
        case Quantity::N:
            return ft::kSectionsRange;
        default:
            break;
    }
    return ft::kWaterFlowRange;
}

nlohmann::json fluidObject(const FluidChoice& choice) {
    nlohmann::json fluid{{"id", choice.id}};
    for (const auto& [key, v] : choice.parameters) {
        fluid[key] = v;
    }
    return fluid;
}

}  // namespace

std::vector<RatingRow> RatingForm::rows() const {
    std::vector<RatingRow> rows;
    for (const RowLayout& layout : kRowLayouts) {
        const bool shown = layout.shown == Shown::Always ||
                           (layout.shown == Shown::ForPair && catalogue_) ||
                           (layout.shown == Shown::ForTubes && !catalogue_) ||
                           (layout.shown == Shown::ForTypedMedium && !fluid_) ||
                           (layout.shown == Shown::ForDiagnosis && diagnosis_);
        if (!shown) {
            continue;
        }
        const QuantityText& text = quantityText(layout.quantity);
        const std::int16_t designRow = rowOfQuantity(layout.quantity);
        RatingRow row{std::string(text.key), std::string(text.prompt), std::string(text.unit),
                      value(text.key),       layout.optional,          {}};
        if (designRow >= kFirstPropertyRow && designRow <= kLastPropertyRow) {
            // A property is given at an inlet, named as the medium's line names it: the
            // design's prompt would add the inlet's value, with a unit on one row only, while
            // every unit stands in its own column.
            row.label += isPropertyAtTM1(designRow) ? "T1н" : "T2н";
        } else if (layout.quantity == Quantity::T1k) {
            row.label = diagnosis_ ? ft::kMeasuredT1k : ft::kRequiredT1k;
            // A diagnosis starts from the measured outlet.
            row.optional = !diagnosis_;
        } else if (layout.quantity == Quantity::T2k) {
            row.label = ft::kMeasuredT2k;
        }
        // A diagnosis needs the water's flow or its outlet, not both: the case says which
        // is missing when neither is given.
        if (diagnosis_ && layout.quantity == Quantity::G2) {
            row.optional = true;
        }
        if (!row.label.empty() && row.label.front() == ' ') {
            row.label.erase(0, 1);
        }
        rows.push_back(std::move(row));
    }
    for (RatingRow& row : rows) {
        row.check = checkOf(row);
    }
    return rows;
}

std::string RatingForm::checkOf(const RatingRow& row) const {
    if (row.value.empty()) {
        return row.optional ? std::string() : std::string(ft::kNotGiven);
    }
    const std::optional<double> typed = readTypedNumber(row.value);
    const auto withRange = [&typed](std::string_view range) {
        return typed ? std::string(range) : std::string(ft::kNotANumber) + std::string(range);
    };
    const Quantity q = *quantityOfKey(row.key);
    if (const std::optional<Margin> m = marginOfQuantity(q)) {
        return typed && isAdmissibleMargin(*m, static_cast<float>(*typed))
                   ? std::string()
                   : withRange(marginRefusal(*m));
    }
    const std::int16_t designRow = rowOfQuantity(q);
    if (designRow == 0) {
        // The rating's own inputs, checked as typed: a count must be whole as written.
        return typed && quantityRange(q, DesignCase{}).admits(*typed) ? std::string()
                                                                      : withRange(ownRangeText(q));
    }
    // A design row: its range as the rows it reads make it, once they have values.
    DesignCase dc;
    dc.MEDIUM = code(medium_);
    for (std::int16_t read : rowsRangeReads(designRow)) {
        const std::optional<double> v = readTypedNumber(value(rowKey(read)));
        if (!v) {
            return typed ? std::string() : std::string(ft::kNotANumber);
        }
        rowField(dc, read) = static_cast<float>(*v);
    }
    const RowRange range = rowRange(designRow, dc);
    return typed && isAcceptedValue(static_cast<float>(*typed), range.lower, range.upper)
               ? std::string()
               : withRange(rangeLine(range.lower, range.upper));
}

void RatingForm::setValue(std::string_view key, std::string text) {
    values_[std::string(key)] = std::move(text);
}

std::string RatingForm::value(std::string_view key) const {
    const auto it = values_.find(key);
    return it == values_.end() ? std::string() : it->second;
}

std::optional<RatingRow> RatingForm::firstRefusedRow() const {
    for (RatingRow& row : rows()) {
        if (!row.check.empty()) {
            return std::move(row);
        }
    }
    return std::nullopt;
}

nlohmann::json RatingForm::object() const {
    nlohmann::json object{{kTaskKey, diagnosis_ ? "diagnosis" : "rating"},
                          {"MEDIUM", code(medium_)},
                          {"USER_NAME", userName_}};
    for (const RatingRow& row : rows()) {
        if (row.value.empty()) {
            continue;
        }
        const std::optional<double> typed = readTypedNumber(row.value);
        object[row.key] = typed ? nlohmann::json(*typed) : nlohmann::json(row.value);
    }
    if (fluid_) {
        object["FLUID"] = fluidObject(*fluid_);
    }
    if (!itemTag_.empty()) {
        object[kItemTagKey] = itemTag_;
    }
    return object;
}

void RatingForm::setItemTag(std::string_view typed) {
    itemTag_ = itemTagText(typed);
}

nlohmann::json RatingForm::keptObject() const {
    nlohmann::json kept{{kTaskKey, diagnosis_ ? "diagnosis" : "rating"},
                        {"STANDARD", catalogue_ ? 1 : 0},
                        {"MEDIUM", code(medium_)},
                        {"USER_NAME", userName_},
                        {"ROWS", nlohmann::json::object()}};
    for (const auto& [key, text] : values_) {
        if (!text.empty()) {
            kept["ROWS"][key] = text;
        }
    }
    if (fluid_) {
        kept["FLUID"] = fluidObject(*fluid_);
    }
    if (!itemTag_.empty()) {
        kept[kItemTagKey] = itemTag_;
    }
    return kept;
}

void RatingForm::restore(const nlohmann::json& kept) {
    RatingForm form;
    try {
        form.diagnosis_ = kept.at(kTaskKey).get<std::string>() == "diagnosis";
        form.catalogue_ = kept.at("STANDARD").get<int>() != 0;
        form.medium_ = mediumOf(kept.at("MEDIUM").get<std::int16_t>());
        form.userName_ = kept.at("USER_NAME").get<std::string>();
        for (const auto& [key, text] : kept.at("ROWS").items()) {
            form.values_[key] = text.get<std::string>();
        }
    } catch (const nlohmann::json::exception& notKept) {
        throw InputError(std::string(kTaskKey), notKept.what());
    }
    if (kept.contains(kFluidKey)) {
        form.fluid_ = readFluidChoice(kept[kFluidKey]);
    }
    if (const auto item = kept.find(kItemTagKey); item != kept.end() && item->is_string()) {
        form.itemTag_ = itemTagText(item->get<std::string>());
    }
    *this = std::move(form);
}

TaskCase RatingForm::read() const {
    if (const std::optional<RatingRow> refused = firstRefusedRow()) {
        throw InputError(refused->key, rowRefusal(*refused));
    }
    return readTaskCase(object());
}

void RatingForm::load(const TaskCase& task) {
    const auto* measured = std::get_if<DiagnosisInputs>(&task.inputs);
    const RatingInputs& in = measured ? measured->exchanger : std::get<RatingInputs>(task.inputs);
    diagnosis_ = measured != nullptr;
    catalogue_ = in.exchanger.pair != 0;
    medium_ = in.medium;
    fluid_ = task.fluid;
    const nlohmann::json object = parseCaseText(taskCaseText(task));
    userName_ = object["USER_NAME"].get<std::string>();
    itemTag_ = task.itemTag;
    values_.clear();
    for (const auto& item : object.items()) {
        if (!item.value().is_number()) {
            continue;  // TASK, USER_NAME, ITEM, FLUID
        }
        // Fixed notation, as a person types it: whole values without a point, 0.0004 not 4e-04.
        values_[item.key()] = ShortestFixedText(static_cast<float>(item.value().get<double>()));
    }
    values_.erase("MEDIUM");
}

std::string rowRefusal(const RatingRow& row) {
    if (row.value.empty()) {
        return row.key + ": " + row.check;
    }
    return fluids::fillText(ft::kRowRefusal,
                            {{"key", row.key}, {"value", row.value}, {"check", row.check}});
}

}  // namespace hx
