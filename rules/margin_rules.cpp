#include "rules/margin_rules.h"

#include "report/number_text.h"
#include "rules/margin_texts.h"

namespace hx {

namespace mt = margin_text;

std::string_view marginName(Margin m) {
    switch (m) {
        case Margin::RF1:
            return mt::kFoulingMediumName;
        case Margin::RF2:
            return mt::kFoulingWaterName;
        case Margin::LAMBDA_WALL:
            break;
    }
    return mt::kWallConductivityName;
}

std::string_view marginUnit(Margin m) {
    return m == Margin::LAMBDA_WALL ? mt::kUnitConductivity : mt::kUnitFouling;
}

std::string marginRangeText(Margin m) {
    const MarginRange range = marginRange(m);
    std::string text(range.lowerIncluded ? mt::kNotBelow : mt::kAbove);
    text += ShortestText(range.lower);
    text += mt::kAndBelow;
    text += ShortestText(range.upper);
    return text;
}

}  // namespace hx
