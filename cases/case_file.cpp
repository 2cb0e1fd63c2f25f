#include "cases/case_file.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "cases/case_file_texts.h"
#include "cases/case_keys.h"
#include "cases/case_source.h"
#include "cases/fluid_key.h"
#include "cases/json_text.h"
#include "cases/row_values.h"
#include "core/case_inputs.h"
#include "core/design_margins.h"
#include "core/fixed_text.h"
#include "core/plain_text.h"
#include "core/water.h"
#include "rules/input_rows.h"
#include "rules/margin_rules.h"

namespace hx {
namespace {

/// Every key in input order: the mode, the medium, the name, then rows 1..19, the sizes (rows
/// 15..19) in a standard case under OWN_EXCHANGER.
std::vector<std::string_view> keysInInputOrder(bool standard) {
    std::vector<std::string_view> keys{kStandardKey, kMediumKey, kUserNameKey};
    for (std::int16_t row = kFirstRow; row <= (standard ? kLastStandardRow : kLastRow); ++row) {
        keys.push_back(rowKey(row));
    }
    if (standard) {
        keys.push_back(kOwnExchangerKey);
    }
    return keys;
}

/// The sizes' keys in input order: D1, DELTA1, D2, DELTA2, L.
std::vector<std::string_view> sizeKeys() {
    std::vector<std::string_view> keys;
    for (std::int16_t row = kFirstSizeRow; row <= kLastRow; ++row) {
        keys.push_back(rowKey(row));
    }
    return keys;
}

std::string quoted(std::string_view field) {
    return std::string(case_text::kFieldOpen) + std::string(field) +
           std::string(case_text::kFieldClose);
}

bool isKnownKey(std::string_view key) {
    if (key == kEnterAgainKey || key == kOwnExchangerKey) {
        return true;
    }
    for (std::string_view known : keysInInputOrder(false)) {
        if (key == known) {
            return true;
        }
    }
    for (Margin m : kMargins) {
        if (key == marginKey(m)) {
            return true;
        }
    }
    return false;
}

/// Refuses a key of `order` missing before a later one that is present: what was entered so far
/// is always a beginning of the input order.
void requireNoGaps(const nlohmann::json& input, const std::vector<std::string_view>& order) {
    std::optional<std::string_view> firstMissing;
    for (std::string_view key : order) {
        const bool present = input.contains(key);
        if (!present && !firstMissing) {
            firstMissing = key;
        } else if (present && firstMissing) {
            throw InputError(std::string(*firstMissing),
                             std::string(case_text::kMissingField) + std::string(*firstMissing) +
                                 std::string(case_text::kMissingBeforeLater) + std::string(key) +
                                 std::string(case_text::kFieldClose));
        }
    }
}

const nlohmann::json& required(const nlohmann::json& input, std::string_view key) {
    const auto it = input.find(key);
    if (it == input.end()) {
        throw InputError(std::string(key), std::string(case_text::kMissingField) +
                                               std::string(key) +
                                               std::string(case_text::kFieldClose));
    }
    return *it;
}

const nlohmann::json& requiredNumber(const nlohmann::json& input, std::string_view key) {
    const nlohmann::json& value = required(input, key);
    if (!value.is_number()) {
        throw InputError(std::string(key),
                         quoted(key) + std::string(case_text::kMustBeNumber) + quotedValue(value));
    }
    return value;
}

/// A JSON number in single precision, as a typed number is stored; beyond the float range it
/// becomes an infinity, which every range refuses.
float toSingle(double x) {
    if (std::fabs(x) > std::numeric_limits<float>::max()) {
        return x > 0 ? std::numeric_limits<float>::infinity()
                     : -std::numeric_limits<float>::infinity();
    }
    return static_cast<float>(x);
}

/// STANDARD or MEDIUM: one of two whole numbers.
std::int16_t readChoice(const nlohmann::json& input, std::string_view key, double first,
                        double second, std::string_view admissible) {
    const nlohmann::json& value = requiredNumber(input, key);
    const double x = value.get<double>();
    if (x != first && x != second) {
        throw InputError(std::string(key),
                         quoted(key) + " = " + quotedValue(value) + std::string(admissible),
                         toSingle(x));
    }
    return static_cast<std::int16_t>(x);
}

void readRow(const nlohmann::json& input, std::int16_t row, DesignCase& dc, RangeCheck rangeCheck) {
    const std::string_view key = rowKey(row);
    const nlohmann::json& value = requiredNumber(input, key);
    const float x = toSingle(value.get<double>());
    // A value kept outside its range is marked to enter again; one beyond the single range
    // cannot even be shown.
    if (rangeCheck == RangeCheck::Keep && std::isfinite(x)) {
        rowField(dc, row) = x;
        return;
    }
    acceptRowValue(dc, row, x, quotedValue(value));
}

/// The row of a key, or 0 for a key that names no row.
std::int16_t rowOfKey(std::string_view key) {
    for (std::int16_t row = kFirstRow; row <= kLastRow; ++row) {
        if (rowKey(row) == key) {
            return row;
        }
    }
    return 0;
}

/// REENTER: the keys of rows the object holds, as rows in input order, each once.
std::vector<std::int16_t> readEnterAgain(const nlohmann::json& input, std::int16_t lastRow) {
    const auto list = input.find(kEnterAgainKey);
    if (list == input.end()) {
        return {};
    }
    const std::string field(kEnterAgainKey);
    if (!list->is_array()) {
        throw InputError(field, quoted(kEnterAgainKey) + std::string(case_text::kMustBeKeyList));
    }
    std::array<bool, kLastRow + 1> listed{};
    for (const nlohmann::json& key : *list) {
        if (!key.is_string()) {
            throw InputError(field,
                             quoted(kEnterAgainKey) + std::string(case_text::kMustBeKeyList));
        }
        const std::int16_t row = rowOfKey(key.get_ref<const std::string&>());
        if (row == 0 || row > lastRow) {
            throw InputError(field, quoted(kEnterAgainKey) +
                                        std::string(case_text::kListedKeyOpen) +
                                        quotedText(key.get<std::string>()) +
                                        std::string(case_text::kListedKeyNotHeld));
        }
        listed[static_cast<std::size_t>(row)] = true;
    }
    std::vector<std::int16_t> rows;
    for (std::int16_t row = kFirstRow; row <= lastRow; ++row) {
        if (listed[static_cast<std::size_t>(row)]) {
            rows.push_back(row);
        }
    }
    return rows;
}

/// The design margins: each key is optional, in any case and at any point of the input; a
/// missing one stands at its default, which leaves the results as they are without it.
void readMargins(const nlohmann::json& input, DesignCase& dc) {
    for (Margin m : kMargins) {
        const std::string_view key = marginKey(m);
        if (!input.contains(key)) {
            marginField(dc, m) = marginDefault(m);
            continue;
        }
        const nlohmann::json& value = requiredNumber(input, key);
        acceptMarginValue(dc, m, toSingle(value.get<double>()), quotedValue(value));
    }
}

/// OWN_EXCHANGER of a standard case: the sizes entered so far, in input order, each read as
/// its row is. Returns the last row read (kLastStandardRow when none).
std::int16_t readOwnExchanger(const nlohmann::json& input, DesignCase& dc, RangeCheck rangeCheck) {
    const nlohmann::json& sizes = input.at(kOwnExchangerKey);
    if (!sizes.is_object()) {
        throw InputError(std::string(kOwnExchangerKey),
                         quoted(kOwnExchangerKey) + std::string(case_text::kMustBeSizes));
    }
    const std::vector<std::string_view> keys = sizeKeys();
    for (const auto& [key, value] : sizes.items()) {
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
            throw InputError(std::string(kOwnExchangerKey),
                             std::string(case_text::kUnknownField) + quotedText(key) +
                                 std::string(case_text::kInField) + std::string(kOwnExchangerKey) +
                                 std::string(case_text::kFieldClose));
        }
    }
    requireNoGaps(sizes, keys);
    std::int16_t last = kLastStandardRow;
    for (std::int16_t row = kFirstSizeRow; row <= kLastRow && sizes.contains(rowKey(row)); ++row) {
        readRow(sizes, row, dc, rangeCheck);
        last = row;
    }
    return last;
}

}  // namespace

nlohmann::json parseCaseText(std::string_view text, std::size_t firstLine) {
    return parseJsonText(text, firstLine);
}

namespace {

/// The case without REENTER (see readCaseEntries).
CaseEntries readEntries(const nlohmann::json& input, CaseExtent extent, const DesignCase& base,
                        RangeCheck rangeCheck) {
    if (!input.is_object()) {
        throw InputError("", std::string(case_text::kNotAnObject));
    }
    for (const auto& [key, value] : input.items()) {
        if (!isKnownKey(key)) {
            throw InputError(key, std::string(case_text::kUnknownField) + quotedText(key) +
                                      std::string(case_text::kFieldClose));
        }
    }
    const bool complete = extent == CaseExtent::Complete;
    CaseEntries entries{base, 0, {}};
    DesignCase& dc = entries.dc;
    if (!complete && !input.contains(kStandardKey)) {
        // Without the mode every key comes too soon, a size of either kind too.
        requireNoGaps(input, keysInInputOrder(false));
        requireNoGaps(input, keysInInputOrder(true));
        return entries;
    }
    dc.STANDARD = readChoice(input, kStandardKey, code(Exchanger::Standard),
                             code(Exchanger::UserOwn), case_text::kStandardValues);
    const bool standard = isStandard(dc);
    if (standard) {
        for (std::int16_t row = kFirstSizeRow; row <= kLastRow; ++row) {
            const std::string_view key = rowKey(row);
            if (input.contains(key)) {
                throw InputError(std::string(key),
                                 quoted(key) + std::string(case_text::kOnlyNonStandard));
            }
        }
    } else if (input.contains(kOwnExchangerKey)) {
        throw InputError(std::string(kOwnExchangerKey),
                         quoted(kOwnExchangerKey) + std::string(case_text::kOnlyStandard));
    }
    if (!complete) {
        requireNoGaps(input, keysInInputOrder(standard));
    }
    if (!complete && !input.contains(kMediumKey)) {
        return entries;
    }
    dc.MEDIUM = readChoice(input, kMediumKey, code(Medium::Liquid), code(Medium::Gas),
                           case_text::kMediumValues);
    if (!complete && !input.contains(kUserNameKey)) {
        return entries;
    }
    const nlohmann::json& name = required(input, kUserNameKey);
    if (!name.is_string()) {
        throw InputError(
            std::string(kUserNameKey),
            quoted(kUserNameKey) + std::string(case_text::kMustBeText) + quotedValue(name));
    }
    // A name from a file keeps no control character: a line end, a tab or a right-to-left
    // override would break the printout's header.
    dc.USER_NAME = fitText(blankControls(name.get<std::string>()), kUserNameLength);

    const std::int16_t lastRow = standard ? kLastStandardRow : kLastRow;
    for (std::int16_t row = kFirstRow; row <= lastRow; ++row) {
        if (!complete && !input.contains(rowKey(row))) {
            break;
        }
        readRow(input, row, dc, rangeCheck);
        entries.lastRow = row;
        if (row == kLastTemperatureRow) {  // the property temperatures follow the last one
            setPropertyTemperatures(dc);
        }
    }
    if (standard && input.contains(kOwnExchangerKey)) {
        entries.lastRow = readOwnExchanger(input, dc, rangeCheck);
    }
    return entries;
}

/// The item tag the object gives, taken out of it: it is read before the rows, which allow no
/// other key.
std::string readItemTag(nlohmann::json& input) {
    std::string text = itemTagOf(input);
    if (input.is_object()) {
        input.erase(std::string(kItemTagKey));
    }
    return text;
}

}  // namespace

std::string itemTagText(std::string_view typed) {
    const std::string blanked = blankControls(typed);
    return std::string(trimmed(fitText(blanked, kItemTagLength), " "));
}

std::string itemTagOf(const nlohmann::json& input) {
    if (!input.is_object() || !input.contains(kItemTagKey)) {
        return {};
    }
    const nlohmann::json& tag = input[std::string(kItemTagKey)];
    if (!tag.is_string()) {
        throw InputError(
            std::string(kItemTagKey),
            quoted(kItemTagKey) + std::string(case_text::kMustBeText) + quotedValue(tag));
    }
    return itemTagText(tag.get<std::string>());
}

CaseEntries readCaseEntries(const nlohmann::json& input, CaseExtent extent, const DesignCase& base,
                            RangeCheck rangeCheck) {
    FluidCase withFluid = applyFluidKey(input);
    const std::string itemTag = readItemTag(withFluid.input);
    CaseEntries entries = readEntries(withFluid.input, extent, base, rangeCheck);
    if (input.is_object() && input.contains(kFluidKey) && !withFluid.fluid) {
        // Only a case read so far can stop before its temperatures; a complete one is refused
        // for the first of them missing.
        throw InputError(std::string(kFluidKey), std::string(case_text::kFluidWithoutTemperatures));
    }
    entries.fluid = std::move(withFluid.fluid);
    entries.itemTag = itemTag;
    entries.enterAgain = readEnterAgain(withFluid.input, entries.lastRow);
    readMargins(withFluid.input, entries.dc);
    return entries;
}

CaseEntries readCompleteCase(const nlohmann::json& input) {
    CaseEntries entries = readCaseEntries(input, CaseExtent::Complete);
    if (!entries.enterAgain.empty()) {
        const std::string field(kEnterAgainKey);
        std::string keys;
        for (std::int16_t row : entries.enterAgain) {
            keys += (keys.empty() ? "" : ", ") + std::string(rowKey(row));
        }
        throw InputError(field, quoted(kEnterAgainKey) + std::string(case_text::kEnterAgainFirst) +
                                    keys + std::string(case_text::kEnterAgainWhy));
    }
    return entries;
}

DesignCase readCase(const nlohmann::json& input) {
    return readCompleteCase(input).dc;
}

bool isTaskCase(const nlohmann::json& input) {
    return input.is_object() && input.contains(kTaskKey);
}

CaseEntries readCaseFile(const std::filesystem::path& file, const DesignCase& base) {
    try {
        const nlohmann::json input = parseCaseText(readCaseSource(file));
        // A rating saved from its own window: say so rather than refuse its first rating key.
        if (isTaskCase(input)) {
            throw InputError(std::string(kTaskKey), std::string(case_text::kTaskNotDesign));
        }
        return readCaseEntries(input, CaseExtent::EnteredSoFar, base, RangeCheck::Keep);
    } catch (...) {
        rethrowNamingFile(file);
    }
}

bool isTaskCaseFile(const std::filesystem::path& file) {
    try {
        return isTaskCase(parseCaseText(readCaseSource(file)));
    } catch (const InputError&) {
        return false;
    }
}

}  // namespace hx
