// The rating's inputs as rows: their labels, units and checks, and the case they make.
#include "cases/rating_form.h"

#include <array>
#include <cmath>

#include "cases/case_file.h"
#include "cases/rating_form_texts.h"
#include "cases/row_values.h"
#include "core/catalogue.h"
#include "core/design_margins.h"
#include "core/number_reading.h"
#include "fluids/message_fill.h"
#include "rating/rating_check.h"
#include "report/number_text.h"
#include "rules/input_rows.h"
#include "rules/margin_rules.h"
#include "rules/row_texts.h"

namespace hx {
namespace {

namespace ft = rating_form_text;

/// Where a row's label, unit and range come from.
enum class Kind {
    DesignRow,    ///< the design's input row of the same quantity
    Margin,       ///< a design margin
    Pair,         ///< the catalogue's pair number
    Sections,     ///< the number of sections in series
    WaterFlow,    ///< the water's flow, which the design finds and the rating is given
    RequiredT1k,  ///< the medium's outlet the process needs: the design's T1к row's range
    MeasuredT2k,  ///< the water's outlet a diagnosis measured: the design's T2к row's range
};

/// Which exchanger or medium shows a row.
enum class Shown { Always, ForPair, ForTubes, ForTypedMedium, ForDiagnosis };

/// A row of the form: its key, what kind of value it holds, the design row or margin whose texts
/// and range it takes, when it shows, and whether it may stay empty.
struct RowLayout {
    std::string_view key;
    Kind kind;
    std::int16_t designRow = 0;
    Shown shown = Shown::Always;
    Margin margin = Margin::RF1;
    bool optional = false;
};

/// Every row, in the order of the case file.
constexpr std::array<RowLayout, 25> kRowLayouts{{
    {"PAIR", Kind::Pair, 0, Shown::ForPair},
    {"D1", Kind::DesignRow, 15, Shown::ForTubes},
    {"DELTA1", Kind::DesignRow, 16, Shown::ForTubes},
    {"D2", Kind::DesignRow, 17, Shown::ForTubes},
    {"DELTA2", Kind::DesignRow, 18, Shown::ForTubes},
    {"L", Kind::DesignRow, 19},
    {"N", Kind::Sections},
    {"G1", Kind::DesignRow, 1},
    {"T1n", Kind::DesignRow, 2},
    {"G2", Kind::WaterFlow},
    {"T2n", Kind::DesignRow, 3},
    {"T1k", Kind::RequiredT1k, 4, Shown::Always, Margin::RF1, true},
    {"T2k", Kind::MeasuredT2k, 5, Shown::ForDiagnosis, Margin::RF1, true},
    {"Cp1", Kind::DesignRow, 6, Shown::ForTypedMedium},
    {"Cp2", Kind::DesignRow, 7, Shown::ForTypedMedium},
    {"MU1", Kind::DesignRow, 8, Shown::ForTypedMedium},
    {"MU2", Kind::DesignRow, 9, Shown::ForTypedMedium},
    {"LAMBDA1", Kind::DesignRow, 10, Shown::ForTypedMedium},
    {"LAMBDA2", Kind::DesignRow, 11, Shown::ForTypedMedium},
    {"RO", Kind::DesignRow, 12, Shown::ForTypedMedium},
    {"DELTAP1", Kind::DesignRow, 13, Shown::Always, Margin::RF1, true},
    {"DELTAP2", Kind::DesignRow, 14, Shown::Always, Margin::RF1, true},
    {"RF1", Kind::Margin, 0, Shown::Always, Margin::RF1, true},
    {"RF2", Kind::Margin, 0, Shown::Always, Margin::RF2, true},
    {"LAMBDA_WALL", Kind::Margin, 0, Shown::Always, Margin::LAMBDA_WALL, true},
}};

/// The rows a design row's range reads, where they are rows of this form: T1к lies between the
/// inlets, T2к above the water's inlet; D2 is wider than D1, DELTA2 fits between D1 and D2.
std::vector<std::int16_t> rowsRangeReads(std::int16_t row) {
    switch (row) {
        case 4:
            return {2, 3};
        case 5:
            return {3};
        case 17:
            return {15};
        case 18:
            return {15, 17};
        default:
            return {};
    }
}

bool isWhole(double x) {
    return x == std::trunc(x);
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
        RatingRow row{std::string(layout.key), {}, {}, value(layout.key), layout.optional, {}};
        switch (layout.kind) {
            case Kind::DesignRow: {
                // A property is given at an inlet, named as the medium's line names it: the
                // design's prompt would add the inlet's value, with a unit on one row only, while
                // every unit stands in its own column.
                const bool property =
                    layout.designRow >= kFirstPropertyRow && layout.designRow <= kLastPropertyRow;
                row.label = std::string(row_text::kRows[layout.designRow].prompt);
                if (property) {
                    row.label += isPropertyAtTM1(layout.designRow) ? "T1н" : "T2н";
                }
                row.unit = rowUnit(layout.designRow);
                break;
            }
            case Kind::Margin:
                row.label = marginName(layout.margin);
                row.unit = marginUnit(layout.margin);
                break;
            case Kind::Pair:
                row.label = ft::kPair;
                break;
            case Kind::Sections:
                row.label = ft::kSections;
                row.unit = ft::kUnitPieces;
                break;
            case Kind::WaterFlow:
                row.label = ft::kWaterFlow;
                row.unit = row_text::kUnitFlow;
                break;
            case Kind::RequiredT1k:
                row.label = diagnosis_ ? ft::kMeasuredT1k : ft::kRequiredT1k;
                row.unit = rowUnit(layout.designRow);
                // A diagnosis starts from the measured outlet.
                row.optional = !diagnosis_;
                break;
            case Kind::MeasuredT2k:
                row.label = ft::kMeasuredT2k;
                row.unit = rowUnit(layout.designRow);
                break;
        }
        // A diagnosis needs the water's flow or its outlet, not both: the case says which
        // is missing when neither is given.
        if (diagnosis_ && layout.kind == Kind::WaterFlow) {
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
    if (row.key == "PAIR") {
        const bool ok = typed && isWhole(*typed) && *typed >= 1 && *typed <= kCatalogueSize;
        return ok ? std::string() : withRange(ft::kPairRange);
    }
    if (row.key == "N") {
        const bool ok = typed && isWhole(*typed) && *typed >= 1 && *typed <= kMaxSections;
        return ok ? std::string() : withRange(ft::kSectionsRange);
    }
    if (row.key == "G2") {
        const bool ok = typed && *typed > 0 && *typed <= kMaxWaterFlow;
        return ok ? std::string() : withRange(ft::kWaterFlowRange);
    }
    for (Margin m : kMargins) {
        if (row.key == marginKey(m)) {
            return typed && isAdmissibleMargin(m, static_cast<float>(*typed))
                       ? std::string()
                       : withRange(marginRefusal(m));
        }
    }
    // A design row: its range as the rows it reads make it, once they have values.
    std::int16_t designRow = kFirstRow;
    while (rowKey(designRow) != row.key) {
        ++designRow;
    }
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
        nlohmann::json fluid{{"id", fluid_->id}};
        for (const auto& [key, v] : fluid_->parameters) {
            fluid[key] = v;
        }
        object["FLUID"] = fluid;
    }
    if (!itemTag_.empty()) {
        object[kItemTagKey] = itemTag_;
    }
    return object;
}

void RatingForm::setItemTag(std::string_view typed) {
    itemTag_ = itemTagText(typed);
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
        const double v = item.value().get<double>();
        values_[item.key()] = isWhole(v) && std::abs(v) < 1e7
                                  ? std::to_string(static_cast<long long>(v))
                                  : ShortestText(static_cast<float>(v));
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
