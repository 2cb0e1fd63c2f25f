#include "cases/case_file.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "cases/case_keys.h"
#include "cases/fluid_key.h"
#include "cases/object_text.h"
#include "cases/row_values.h"
#include "core/case_inputs.h"
#include "core/design_margins.h"
#include "report/number_text.h"
#include "rules/input_rows.h"
#include "rules/margin_rules.h"

namespace hx {

std::string caseFileText(const DesignCase& dc, std::int16_t lastRow,
                         const std::vector<std::int16_t>& enterAgain,
                         const std::optional<FluidChoice>& fluid, std::string_view itemTag) {
    const bool standard = isStandard(dc);
    const std::int16_t last = std::min(lastRow, kLastRow);
    ObjectText object;
    object.member(kStandardKey, std::to_string(dc.STANDARD));
    object.member(kMediumKey, std::to_string(dc.MEDIUM));
    object.member(kUserNameKey, jsonStringText(dc.USER_NAME));
    if (!itemTag.empty()) {
        object.member(kItemTagKey, jsonStringText(std::string(itemTag)));
    }
    // A medium from the databank is written as its choice, which gives the property rows back
    // at the mean temperatures when the file is read.
    const bool byFluid = fluid && last >= kLastPropertyRow;
    for (std::int16_t row = kFirstRow; row <= std::min(last, kLastStandardRow); ++row) {
        if (byFluid && row >= kFirstPropertyRow && row <= kLastPropertyRow) {
            if (row == kFirstPropertyRow) {
                object.member(kFluidKey, fluidObjectText(*fluid));
            }
            continue;
        }
        object.member(rowKey(row), ShortestText(rowValue(dc, row)));
    }
    // The sizes: rows of their own for the user's exchanger; kept apart in a standard case,
    // which is calculated without them.
    std::string sizes;
    for (std::int16_t row = kFirstSizeRow; row <= last; ++row) {
        if (standard) {
            sizes += sizes.empty() ? "{\n" : ",\n";
            sizes += "    \"" + std::string(rowKey(row)) + "\": " + ShortestText(rowValue(dc, row));
        } else {
            object.member(rowKey(row), ShortestText(rowValue(dc, row)));
        }
    }
    if (!sizes.empty()) {
        object.member(kOwnExchangerKey, sizes + "\n  }");
    }
    // A margin at its default is left out: a case without margins reads as it always has.
    for (Margin m : kMargins) {
        if (differsFromDefault(dc, m)) {
            object.member(marginKey(m), ShortestText(marginValue(dc, m)));
        }
    }
    std::string listed;
    for (std::int16_t row = kFirstRow; row <= last; ++row) {
        const bool written = !(byFluid && row >= kFirstPropertyRow && row <= kLastPropertyRow);
        if (written && std::find(enterAgain.begin(), enterAgain.end(), row) != enterAgain.end()) {
            listed += (listed.empty() ? "\"" : ", \"") + std::string(rowKey(row)) + "\"";
        }
    }
    if (!listed.empty()) {
        object.member(kEnterAgainKey, "[" + listed + "]");
    }
    return object.text();
}

std::string jsonStringText(const std::string& text) {
    const auto end = text.find_last_not_of(std::string_view(" \0", 2));
    const std::string unpadded = end == std::string::npos ? std::string() : text.substr(0, end + 1);
    return nlohmann::json(unpadded).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace hx
