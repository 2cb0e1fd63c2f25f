#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/design_case.h"
#include "core/fluid_choice.h"

namespace hx {

// The design case as a JSON object: what the batch tool reads, what the desktop program saves,
// opens and keeps in its state file. One object, UTF-8, the keys named as the design case
// names its inputs: STANDARD (1 or 0), MEDIUM (1 liquid, 2 gas), USER_NAME (text, padded or cut
// to 30 characters), G1, T1n, T2n, T1k, T2k, Cp1, Cp2, MU1, MU2, LAMBDA1, LAMBDA2, RO, DELTAP1,
// DELTAP2 and, with STANDARD 0 only, D1, DELTA1, D2, DELTA2 and L (the section length LS(0));
// and, each optional, the design margins RF1, RF2 [m²·K/W] and LAMBDA_WALL [W/(m·K)]. A standard
// case keeps the sizes of the user's own exchanger entered before the switch to the catalogue
// under OWN_EXCHANGER, an object of D1 ... L as far as they were entered: they are read and
// checked as rows, but the catalogue is calculated without them.
// An optional FLUID, an object {"id": "iso_vg_46", "NU40": 46, ...}, chooses the medium from the
// databank in place of the seven property rows Cp1 ... RO, which are then its values at TM1 and
// TM2 (see applyFluidKey); a case giving both is refused.
// An optional REENTER, a list of row keys, names the values that were accepted under other
// conditions (another medium, other mean temperatures) and must be entered again before the
// case can be calculated.

/// A design case that the input window would not have accepted: the offending field (empty
/// when the input as a whole is wrong), its value where it is a number, and a Russian message
/// naming the field, the value and what is admissible.
class InputError : public std::runtime_error {
  public:
    InputError(std::string field, const std::string& message,
               std::optional<float> value = std::nullopt)
        : std::runtime_error(message), field_(std::move(field)), value_(value) {}
    const std::string& field() const noexcept { return field_; }
    /// The value in single precision, as the program would store it (an infinity beyond it).
    std::optional<float> value() const noexcept { return value_; }

  private:
    std::string field_;
    std::optional<float> value_;
};

/// How much of a design case an object must hold.
enum class CaseExtent {
    Complete,      ///< every key of the mode: a case ready to calculate
    EnteredSoFar,  ///< the keys in input order up to any point: what was entered so far
};

/// What a value outside its row's range does to the reading.
enum class RangeCheck {
    Refuse,  ///< the case is refused, as the value prompt refuses the value (the batch tool)
    Keep,    ///< the value is kept as it is, for the program to mark it to enter again
};

/// The key of the item tag a case may carry: the plant item the exchanger is for ("Х-101"),
/// named on the data sheet. It is no input of the calculation.
inline constexpr std::string_view kItemTagKey = "ITEM";
/// The most characters an item tag keeps.
inline constexpr std::size_t kItemTagLength = 20;

/// An item tag as a case keeps it: every control character a blank (a line end would break the
/// sheet's table), cut to kItemTagLength characters, without blanks at its ends.
std::string itemTagText(std::string_view typed);

/// The item tag ITEM of a case object (itemTagText); empty when there is none. Throws
/// InputError naming ITEM for a value that is not a text.
std::string itemTagOf(const nlohmann::json& input);

/// A design case read from its object, and how far its rows go.
struct CaseEntries {
    DesignCase dc;
    /// The last input row the object holds, counted in input order (0: none; 14 ends the rows
    /// of a standard case, 19 those of a non-standard one).
    std::int16_t lastRow = 0;
    /// The rows REENTER lists, in input order, each once.
    std::vector<std::int16_t> enterAgain;
    /// The fluid FLUID chooses, whose values at TM1 and TM2 are then the property rows.
    std::optional<FluidChoice> fluid = std::nullopt;
    /// The item tag ITEM gives (itemTagText); empty when there is none.
    std::string itemTag = {};
};

/// Parses the text of one JSON value (parseJsonText), which begins on line `firstLine` of its
/// file. Throws InputError (no field) for text that is not JSON or holds a number beyond the
/// double range.
nlohmann::json parseCaseText(std::string_view text, std::size_t firstLine = 1);

/// Fills a design case from one JSON object of inputs, as the input window would.
///
/// Every key the mode has is required (Complete), or the keys form a beginning of the input
/// order STANDARD, MEDIUM, USER_NAME, G1, ..., DELTAP2, D1, ..., L (EnteredSoFar; the sizes of a
/// standard case under OWN_EXCHANGER, optional in either extent): a key may
/// be missing only when no later one is present. No other key is allowed, the values are JSON
/// numbers (a text for USER_NAME). Each value is taken in single precision and checked, in the
/// order of the input rows, against its row's open range exactly as the value prompt accepts
/// it (never 0); the ranges of later rows follow from the values before them and from MEDIUM.
/// With RangeCheck::Keep a value outside its range is kept, unless it lies beyond the single
/// range, which no row can hold. Once the temperatures are in, TM2 and TM1 and the water
/// properties at TM2 are set. REENTER, where present, is a list of the keys of rows the object
/// holds.
///
/// ITEM, the item tag, may stand anywhere, as a text (see itemTagText).
///
/// The design margins RF1, RF2 and LAMBDA_WALL may be present or not, in either extent, with
/// or without the rows: each is checked against its range (0 <= RF < 0.01, 5 < LAMBDA_WALL <
/// 450) after the rows; a missing one is set to its default.
///
/// Fields the object does not hold keep their values in `base` (the water tables, results,
/// rows not yet entered). Throws InputError for the first field that is missing, unknown, of
/// the wrong type or not admissible.
CaseEntries readCaseEntries(const nlohmann::json& input, CaseExtent extent,
                            const DesignCase& base = DesignCase{},
                            RangeCheck rangeCheck = RangeCheck::Refuse);

/// A complete design case from its object, ready to calculate (see readCaseEntries), with the
/// fluid it chooses: a value outside its range is refused, and so is a case whose REENTER lists
/// any row, with a message naming them.
CaseEntries readCompleteCase(const nlohmann::json& input);

/// The design case of readCompleteCase.
DesignCase readCase(const nlohmann::json& input);

/// True for an object with the key TASK: a rating or a diagnosis, not a design case.
bool isTaskCase(const nlohmann::json& input);

/// Reads a design case file (EnteredSoFar, RangeCheck::Keep) on top of `base`. Throws
/// InputError whose message begins by naming the file: "Файл «…»: " and what is wrong with it,
/// where a file that cannot be read says why; a rating's or a diagnosis' file is refused as one.
CaseEntries readCaseFile(const std::filesystem::path& file, const DesignCase& base);

/// True when `file` can be read and holds a rating or a diagnosis (isTaskCase); false for a
/// design case and for a file that cannot be read, which readCaseFile then names.
bool isTaskCaseFile(const std::filesystem::path& file);

/// The object of a design case as far as its rows go: STANDARD, MEDIUM, USER_NAME (without
/// the blanks that pad it) and rows 1..lastRow in input order (rows 15..19 of a standard case
/// under OWN_EXCHANGER), then each design margin that differs from its default, then REENTER with
/// the keys of `enterAgain` among them when there are any, as the text of a design case file:
/// pretty-printed UTF-8 JSON with a final line end. Each value is written as the shortest
/// decimal that reads back to the same single value. With a fluid chosen, and the rows reaching
/// past the properties, FLUID takes the place of rows 6..12. A non-empty `itemTag` stands as ITEM
/// after USER_NAME.
std::string caseFileText(const DesignCase& dc, std::int16_t lastRow,
                         const std::vector<std::int16_t>& enterAgain = {},
                         const std::optional<FluidChoice>& fluid = std::nullopt,
                         std::string_view itemTag = {});

}  // namespace hx
