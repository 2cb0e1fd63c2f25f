#include "rules/margin_rules.h"

#include "report/number_text.h"
#include "rules/input_quantities.h"
#include "rules/margin_texts.h"

namespace hx {

namespace mt = margin_text;

std::string_view marginKey(Margin m) {
    return quantityText(quantityOfMargin(m)).key;
}

std::string_view marginName(Margin m) {
    return quantityText(quantityOfMargin(m)).prompt;
}

std::string_view marginUnit(Margin m) {
    return quantityText(quantityOfMargin(m)).unit;
}

QuantityRange marginRange(Margin m) {
    // A margin's range reads no other value of the case.
    return quantityRange(quantityOfMargin(m), DesignCase{});
}

bool isAdmissibleMargin(Margin m, float value) {
    return marginRange(m).admits(value);
}

std::string marginRefusal(Margin m) {
    std::string text(marginKey(m));
    text += mt::kMustBe;
    text += marginRangeText(m);
    text += marginUnit(m);
    return text;
}

std::string marginsSummary(const DesignCase& dc) {
    std::string text;
    for (Margin m : kMargins) {
        if (!text.empty()) {
            text += mt::kLineEnd;
        }
        text += marginKey(m);
        text += mt::kEquals;
        text += FormatValue(marginValue(dc, m));
        text += marginUnit(m);
    }
    return text;
}

std::string typicalValueText(std::string_view name, float value) {
    std::string text(name);
    text += mt::kValueOpen;
    text += ShortestFixedText(value);
    text += mt::kValueClose;
    return text;
}

std::string marginRangeText(Margin m) {
    const QuantityRange range = marginRange(m);
    std::string text(range.lowerIncluded ? mt::kNotBelow : mt::kAbove);
    text += ShortestText(range.lower);
    text += mt::kAndBelow;
    text += ShortestText(range.upper);
    return text;
}

}  // namespace hx
