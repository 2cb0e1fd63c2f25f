#include "batch/case_input.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

#include "batch/batch_texts.h"
#include "core/fixed_text.h"
#include "core/water.h"
#include "ui/input_rows.h"
#include "ui/value_prompt.h"

namespace hx::batch {
namespace {

namespace bt = batch_text;

constexpr std::string_view kStandardKey = "STANDARD";
constexpr std::string_view kMediumKey = "MEDIUM";
constexpr std::string_view kUserNameKey = "USER_NAME";

/// The JSON key of each input row, rows 1..19 (index 0 unused).
constexpr std::array<std::string_view, 20> kRowKeys{
    "",        "G1",      "T1n", "T2n",     "T1k",     "T2k", "Cp1",    "Cp2", "MU1",    "MU2",
    "LAMBDA1", "LAMBDA2", "RO",  "DELTAP1", "DELTAP2", "D1",  "DELTA1", "D2",  "DELTA2", "L"};

/// Rows of the allowed pressure drops end the standard input; the exchanger's sizes follow.
constexpr std::int16_t kLastStandardRow = 14;
constexpr std::int16_t kFirstSizeRow = 15;
/// Once the last temperature (row 5) is in, the property temperatures are set.
constexpr std::int16_t kLastTemperatureRow = 5;

std::string quoted(std::string_view field) {
    return std::string(bt::kFieldOpen) + std::string(field) + std::string(bt::kFieldClose);
}

/// A bound in the shortest fixed notation that reads back to the same single value.
std::string boundText(float x) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed);
    return std::string(buffer, result.ptr);
}

bool isKnownKey(std::string_view key) {
    if (key == kStandardKey || key == kMediumKey || key == kUserNameKey) {
        return true;
    }
    for (std::int16_t row = kFirstRow; row <= kLastRow; ++row) {
        if (key == kRowKeys[static_cast<std::size_t>(row)]) {
            return true;
        }
    }
    return false;
}

const nlohmann::json& required(const nlohmann::json& input, std::string_view key) {
    const auto it = input.find(key);
    if (it == input.end()) {
        throw InputError(std::string(key), std::string(bt::kMissingField) + std::string(key) +
                                               std::string(bt::kFieldClose));
    }
    return *it;
}

const nlohmann::json& requiredNumber(const nlohmann::json& input, std::string_view key) {
    const nlohmann::json& value = required(input, key);
    if (!value.is_number()) {
        throw InputError(std::string(key),
                         quoted(key) + std::string(bt::kMustBeNumber) + value.dump());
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
                         quoted(key) + " = " + value.dump() + std::string(admissible), toSingle(x));
    }
    return static_cast<std::int16_t>(x);
}

void readRow(const nlohmann::json& input, std::int16_t row, DesignCase& dc) {
    const std::string_view key = kRowKeys[static_cast<std::size_t>(row)];
    const nlohmann::json& value = requiredNumber(input, key);
    const float x = toSingle(value.get<double>());
    const RowRange range = rowRange(row, dc);
    if (!isAcceptedValue(x, range.lower, range.upper)) {
        std::string message = quoted(key) + " = " + value.dump() + std::string(bt::kOutOfRange) +
                              boundText(range.lower) + std::string(bt::kAndBelow) +
                              boundText(range.upper) + rowUnit(row) + std::string(bt::kAndNotZero);
        if (!(range.lower < range.upper)) {
            message += bt::kEmptyRange;
        }
        throw InputError(std::string(key), message, x);
    }
    rowField(dc, row) = x;
}

}  // namespace

DesignCase readCase(const nlohmann::json& input) {
    if (!input.is_object()) {
        throw InputError("", std::string(bt::kNotAnObject));
    }
    for (const auto& [key, value] : input.items()) {
        if (!isKnownKey(key)) {
            throw InputError(key,
                             std::string(bt::kUnknownField) + key + std::string(bt::kFieldClose));
        }
    }

    DesignCase dc;
    dc.STANDARD = readChoice(input, kStandardKey, 1, 0, bt::kStandardValues);
    dc.MEDIUM = readChoice(input, kMediumKey, 1, 2, bt::kMediumValues);
    const nlohmann::json& name = required(input, kUserNameKey);
    if (!name.is_string()) {
        throw InputError(std::string(kUserNameKey),
                         quoted(kUserNameKey) + std::string(bt::kMustBeText) + name.dump());
    }
    dc.USER_NAME = fitText(name.get<std::string>(), kUserNameLength);

    const bool standard = dc.STANDARD == 1;
    if (standard) {
        for (std::int16_t row = kFirstSizeRow; row <= kLastRow; ++row) {
            const std::string_view key = kRowKeys[static_cast<std::size_t>(row)];
            if (input.contains(key)) {
                throw InputError(std::string(key), quoted(key) + std::string(bt::kOnlyNonStandard));
            }
        }
    }

    const std::int16_t lastRow = standard ? kLastStandardRow : kLastRow;
    for (std::int16_t row = kFirstRow; row <= lastRow; ++row) {
        readRow(input, row, dc);
        if (row == kLastTemperatureRow) {
            setPropertyTemperatures(dc);
        }
    }
    return dc;
}

}  // namespace hx::batch
