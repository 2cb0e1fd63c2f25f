#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cases/rating_case.h"
#include "core/case_inputs.h"
#include "core/fluid_choice.h"

namespace hx {

/// One input of a rating as its form shows it.
struct RatingRow {
    std::string key;    ///< the key of the case file: "G1", "PAIR", "RF1", ...
    std::string label;  ///< what it is, in Russian
    std::string unit;   ///< with its leading blank; empty for a count
    std::string value;  ///< as typed; empty: not given
    bool optional = false;
    /// Empty while the value is admissible (or an optional one is not given); otherwise why
    /// not: "Не задано.", or what is admissible ("Допустимо: больше 20 и меньше 120").
    std::string check;
};

/// The inputs of a rating or a diagnosis as a form of rows, without Qt: the exchanger (a catalogue
/// pair or the user's tubes), its section length and number, the two streams, the medium (a
/// databank fluid, or its seven properties at the two inlets), the allowed drops and the design
/// margins. A row is checked against the range of the design's row for the same quantity, as the
/// design run the rating repeats checks it; the whole is read as the case file's object
/// (readTaskCase).
class RatingForm {
  public:
    /// The exchanger is a catalogue pair (true) or the user's tubes.
    void setCatalogue(bool catalogue) { catalogue_ = catalogue; }
    bool catalogue() const { return catalogue_; }
    void setMedium(Medium medium) { medium_ = medium; }
    Medium medium() const { return medium_; }
    /// A databank fluid in place of the seven property rows; none: the rows.
    void setFluid(std::optional<FluidChoice> fluid) { fluid_ = std::move(fluid); }
    const std::optional<FluidChoice>& fluid() const { return fluid_; }
    /// The diagnosis (the fouling from the measured outlets T1к and T2к) in place of the
    /// rating: T1к is measured, not required, T2к has a row, and G2 or T2к may stay empty.
    void setDiagnosis(bool diagnosis) { diagnosis_ = diagnosis; }
    bool diagnosis() const { return diagnosis_; }
    void setUserName(std::string name) { userName_ = std::move(name); }
    const std::string& userName() const { return userName_; }
    /// The item tag, as a case keeps it (itemTagText); empty: none.
    void setItemTag(std::string_view typed);
    const std::string& itemTag() const { return itemTag_; }

    /// The rows of the present exchanger and medium, in the order of the case file.
    std::vector<RatingRow> rows() const;
    /// The value typed for a row (kept when the row is not shown, for when it is again).
    void setValue(std::string_view key, std::string text);
    std::string value(std::string_view key) const;

    /// The first row shown that is not admissible, or none.
    std::optional<RatingRow> firstRefusedRow() const;
    /// The case file's object of the rows shown that have values.
    nlohmann::json object() const;
    /// The inputs the rows give. Throws InputError naming the field: a row not admissible
    /// (firstRefusedRow), else as readTaskCase refuses the object.
    TaskCase read() const;
    /// Fills the form from a rating or diagnosis case, every row shown as the shortest text that
    /// reads back to its value.
    void load(const TaskCase& task);

    /// The form as the rating window keeps it between runs, complete or not: the task, the
    /// exchanger's kind (STANDARD 1 a catalogue pair, 0 the user's tubes), MEDIUM, USER_NAME,
    /// FLUID where one is chosen, and ROWS, every row's text as typed, shown or not.
    nlohmann::json keptObject() const;
    /// Fills the form from keptObject's object. Throws InputError for an object that is not
    /// one, and leaves the form as it was.
    void restore(const nlohmann::json& kept);

  private:
    /// Why a row's text is not admissible; empty when it is.
    std::string checkOf(const RatingRow& row) const;

    bool catalogue_ = true;
    bool diagnosis_ = false;
    Medium medium_ = Medium::Liquid;
    std::optional<FluidChoice> fluid_;
    std::string userName_;
    std::string itemTag_;
    std::map<std::string, std::string, std::less<>> values_;
};

/// A row's refusal as a message: "G1 = 500: Допустимо: больше .01 и меньше 100".
std::string rowRefusal(const RatingRow& row);

}  // namespace hx
