/*
 * Builds the variants table from the outcomes the screening recorded, together with the form of it
 * that is saved or copied. VariantRows makes one VariantRow per outcome through rowOf, which fills
 * each cell with its shown text and a sort key. The verdict cell takes its text and its key from
 * whether the pair was recommended or accepted, or else from the cause of its rejection.
 * VariantsExportTable then reads the rows back column by column. For numeric columns, the sort key
 * becomes the exported number, so a quantity cell's key must be its own value.
 */
#include "report/variants_table.h"

#include <utility>

#include "core/case_inputs.h"
#include "core/numeric.h"
#include "core/screening_limits.h"
#include "report/messages.h"
#include "report/number_text.h"
#include "report/report_texts.h"

namespace hx {
namespace {

namespace rt = report_text;

/// Sorting order of the verdicts: the chosen pair first, the rejected ones last.
enum class VerdictOrder : int { Recommended, Suitable, PressureDrop, Velocity, Failure };

/// NumberText without its leading blank: "57", "3.5", "12".
template <typename Number>
std::string plainNumber(Number x) {
    // NumberText puts a blank before a non-negative number; it is dropped here, so " 57" becomes
    // "57".
    std::string text = NumberText(x);
    if (!text.empty() && text.front() == ' ') {
        text.erase(0, 1);
    }
    return text;
}

TableCell quantity(float x) {
    // The sort key is the value itself, and exportCell later exports that key as the cell's
    // number.
    return {FormatValue(x), double{x}};
}

TableCell tube(float D, float DELTA) {
    // A tube sorts by outer diameter only, so 57×3.5 and 57×4 sort as equal.
    return {TubeText(D, DELTA), double{D}};
}

/// "<name> > <limit><unit>", after a separator when it is not the first.
void appendExcess(std::string& text, bool& first, std::string_view name, float limit,
                  std::string_view unit) {
    // The caller's `first` flag persists across calls, so the separator goes only between
    // excesses. For example, two velocity excesses read: lead, W1 excess, separator, W2 excess.
    if (!first) {
        text += rt::kVerdictSeparator;
    }
    first = false;
    text += name;
    text += rt::kExceeds;
    text += FormatValue(limit);
    text += unit;
}

/// Why a pair could not be computed, in a few words.
std::string failureVerdict(const PairFailure& failure) {
    std::string text;
    // The wall text needs the value. A WallBeyondWaterTable failure without a value falls to the
    // generic branch and shows the failure's kind phrase instead.
    if (failure.cause == FailureCause::WallBeyondWaterTable && failure.value) {
        text = rt::kWallBeyondTable;
        text += FormatValue(*failure.value);
        text += rt::kExceeds;
        text += rt::kWaterTableEnd;
        text += rt::kUnitCelsiusFull;
    } else if (failure.cause == FailureCause::NoConvergence) {
        text = rt::kVerdictNoConvergence;
    } else {
        text = rt::kVerdictFailed;
        text += FailureKindPhrase(failure.kind);
        if (!failure.field.empty()) {
            text += " (";
            text += failure.field;
            text += ")";
        }
    }
    return text;
}

TableCell verdict(const VariantOutcome& v, const DesignCase& dc, bool recommended) {
    std::string text;
    // The order starts as Suitable, which an accepted pair keeps. The recommended test comes
    // first, so the chosen pair reads as recommended even though it is also accepted.
    VerdictOrder order = VerdictOrder::Suitable;
    bool first = true;
    if (recommended) {
        text = rt::kVerdictRecommended;
        order = VerdictOrder::Recommended;
    } else if (v.accepted) {
        text = rt::kVerdictSuitable;
    } else if (v.rejectedBy == Rejection::Velocity) {
        // The same comparisons as the screening's: equal to the limit passes.
        order = VerdictOrder::Velocity;
        text = rt::kTooFast;
        // If neither velocity exceeds its limit, the text is just the kTooFast lead.
        const float w1Max = W1_MAX(dc.MEDIUM);
        if (v.W1 > w1Max) {
            appendExcess(text, first, rt::kVelocityW1, w1Max, rt::kUnitMetrePerSecond);
        }
        if (v.W2 > kWaterVelocityLimit) {
            appendExcess(text, first, rt::kVelocityW2, kWaterVelocityLimit,
                         rt::kUnitMetrePerSecond);
        }
    } else if (v.rejectedBy == Rejection::Failure) {
        order = VerdictOrder::Failure;
        text = failureVerdict(v.failure);
    } else {
        // Any rejection that is neither a velocity nor a failure is shown as a pressure-drop
        // verdict. Each limit is what halfAllowedDrop gives for the allowed drop, and the excess
        // names the pair's own drop, as in "DP1 0.623 > 0.5 ат".
        order = VerdictOrder::PressureDrop;
        text = rt::kTooMuchDrop;
        const float lim1 = halfAllowedDrop(dc.DELTAP1);
        const float lim2 = halfAllowedDrop(dc.DELTAP2);
        if (v.DP1 > lim1) {
            appendExcess(text, first, std::string(rt::kDropDP1) + FormatValue(v.DP1), lim1,
                         rt::kUnitAt);
        }
        if (v.DP2 > lim2) {
            appendExcess(text, first, std::string(rt::kDropDP2) + FormatValue(v.DP2), lim2,
                         rt::kUnitAt);
        }
    }
    // The enum value becomes the sort key: Recommended 0, Suitable 1, PressureDrop 2, Velocity 3,
    // Failure 4. Sorting by this column therefore groups rows by verdict in that order.
    return {std::move(text), static_cast<double>(order)};
}

VariantRow rowOf(const VariantOutcome& v, const DesignCase& dc) {
    VariantRow row;
    // Only a standard run marks a row, and only the accepted pair whose index equals
    // dc.VARIANT_IDX. Any other run marks none.
    row.recommended = isStandard(dc) && v.accepted && v.index == dc.VARIANT_IDX;
    // A cell that is never set keeps its default: empty text and no sort key.
    const auto set = [&row](VariantColumn c, TableCell cell) {
        row.cells[static_cast<int>(c)] = std::move(cell);
    };
    set(VariantColumn::Number, {plainNumber(v.index), static_cast<double>(v.index)});
    set(VariantColumn::InnerTube, tube(v.D1, v.DELTA1));
    set(VariantColumn::OuterTube, tube(v.D2, v.DELTA2));
    set(VariantColumn::W1, quantity(v.W1));
    set(VariantColumn::W2, quantity(v.W2));
    // A pair that failed the velocity test never reached the rest, and one that could not be
    // computed has no values of its own: those cells stay empty.
    if (v.computed()) {
        set(VariantColumn::RE1, quantity(v.RE1));
        set(VariantColumn::RE2, quantity(v.RE2));
        set(VariantColumn::KT, quantity(v.KT));
        set(VariantColumn::F_REQ, quantity(v.F_REQ));
        set(VariantColumn::L_REQ, quantity(v.L_REQ));
        set(VariantColumn::DP1, quantity(v.DP1));
        set(VariantColumn::DP2, quantity(v.DP2));
    }
    set(VariantColumn::Verdict, verdict(v, dc, row.recommended));
    return row;
}

/// A cell as a spreadsheet gets it: a quantity's value is the single the table shows
/// (spreadsheetNumber).
ExportCell exportCell(const TableCell& cell, bool numeric) {
    // A numeric cell with a key becomes a quantityCell holding that key as a float. An empty
    // numeric cell, and every cell in a text column, exports as its text with no number. This
    // includes the verdict, even though the verdict has a key.
    if (numeric && cell.order) {
        return quantityCell(cell.text, static_cast<float>(*cell.order));
    }
    return {cell.text, std::nullopt};
}

/// The columns whose cells are numbers: the catalogue number and the quantities.
bool isNumericColumn(VariantColumn c) {
    // Ten of the thirteen columns are numeric: all but the two tube columns and the verdict.
    return c != VariantColumn::InnerTube && c != VariantColumn::OuterTube &&
           c != VariantColumn::Verdict;
}

}  // namespace

std::string_view VariantHeading(VariantColumn c) {
    // Verdict breaks to the final return, so every path returns a heading, including a value
    // outside the enumerators.
    switch (c) {
        case VariantColumn::Number:
            return rt::kColumnNumber;
        case VariantColumn::InnerTube:
            return rt::kColumnInnerTube;
        case VariantColumn::OuterTube:
            return rt::kColumnOuterTube;
        case VariantColumn::W1:
            return rt::kColumnW1;
        case VariantColumn::W2:
            return rt::kColumnW2;
        case VariantColumn::RE1:
            return rt::kColumnRE1;
        case VariantColumn::RE2:
            return rt::kColumnRE2;
        case VariantColumn::KT:
            return rt::kColumnKT;
        case VariantColumn::F_REQ:
            return rt::kColumnF;
        case VariantColumn::L_REQ:
            return rt::kColumnL;
        case VariantColumn::DP1:
            return rt::kColumnDP1;
        case VariantColumn::DP2:
            return rt::kColumnDP2;
        case VariantColumn::Verdict:
            break;
    }
    return rt::kColumnVerdict;
}

std::string TubeText(float D, float DELTA) {
    // For example, D 57 and DELTA 3.5 give "57", then kTimes, then "3.5".
    std::string text = plainNumber(D);
    text += rt::kTimes;
    text += plainNumber(DELTA);
    return text;
}

std::vector<VariantRow> VariantRows(const std::vector<VariantOutcome>& trace,
                                    const DesignCase& dc) {
    std::vector<VariantRow> rows;
    // Rows keep the order of the trace, one per outcome; nothing is sorted here.
    rows.reserve(trace.size());
    for (const VariantOutcome& v : trace) {
        rows.push_back(rowOf(v, dc));
    }
    return rows;
}

ExportTable VariantsExportTable(const std::vector<VariantRow>& rows) {
    ExportTable table;
    table.name = rt::kVariantsSheet;
    // The headings are built from indices 0 to kVariantColumns - 1. This relies on the enum
    // counting up from Number to Verdict without gaps.
    for (int c = 0; c < kVariantColumns; ++c) {
        table.headings.emplace_back(VariantHeading(static_cast<VariantColumn>(c)));
    }
    table.rows.reserve(rows.size());
    for (const VariantRow& row : rows) {
        // emplace_back returns the new row, so its cells are filled in place. Each row gets
        // exactly kVariantColumns cells, in heading order.
        std::vector<ExportCell>& cells = table.rows.emplace_back();
        for (int c = 0; c < kVariantColumns; ++c) {
            cells.push_back(
                exportCell(row.cells[c], isNumericColumn(static_cast<VariantColumn>(c))));
        }
    }
    return table;
}

}  // namespace hx
