#include "core/catalogue.h"

#include <array>
#include <cassert>
#include <string_view>

#include "core/calculation.h"
#include "core/fixed_text.h"
#include "core/number_reading.h"
#include "core/numeric.h"

namespace hx {
namespace {

/// One standard tube pair, as text: inner tube outer diameter x wall, outer tube outer
/// diameter x wall [mm]. The leading blanks right-align the numbers in three characters.
struct TubePair {
    std::string_view d1, delta1, d2, delta2;
};

constexpr std::array<TubePair, kCatalogueSize> kPairs{{
    {" 25", "  3", " 57", "  4"},  // 1
    {" 38", "3.5", " 57", "  4"},  // 2
    {" 38", "3.5", " 76", "  4"},  // 3
    {" 38", "3.5", " 89", "  5"},  // 4
    {" 48", "  4", " 76", "  4"},  // 5
    {" 48", "  4", " 89", "  5"},  // 6
    {" 48", "  4", "108", "  4"},  // 7
    {" 57", "  4", " 89", "  5"},  // 8
    {" 57", "  4", "108", "  4"},  // 9
    {" 76", "  4", "108", "  4"},  // 10
    {" 76", "  4", "133", "  4"},  // 11
    {" 89", "  5", "133", "  4"},  // 12
    {" 89", "  5", "159", "4.5"},  // 13
    {"108", "  4", "159", "4.5"},  // 14
    {"108", "  4", "219", "  6"},  // 15
    {"133", "  4", "219", "  6"},  // 16
    {"159", "4.5", "219", "  6"},  // 17
}};

/// Standard section lengths [m]. Pairs 1..9 are made in sections of up to 6 m; pairs 10..17 in
/// sections of up to 12 m and have no first length (a blank, read as 0).
constexpr std::array<std::string_view, 4> kShortSections{"1.5", "  3", "4.5", "  6"};
constexpr std::array<std::string_view, 4> kLongSections{" ", "  6", "  9", " 12"};

}  // namespace

void LoadCatalogueEntry(DesignCase& dc, const std::int16_t& I) {
    assert(I >= 1 && I <= kCatalogueSize);
    const TubePair& pair = kPairs[static_cast<std::size_t>(I - 1)];
    dc.D1S = fitText(pair.d1, kCatalogueTextLength);
    dc.DELTA1S = fitText(pair.delta1, kCatalogueTextLength);
    dc.D2S = fitText(pair.d2, kCatalogueTextLength);
    dc.DELTA2S = fitText(pair.delta2, kCatalogueTextLength);
    const auto& sections = I < 10 ? kShortSections : kLongSections;
    for (int j = 0; j < 4; ++j) {
        dc.LS_TEXT(j) = std::string(sections[static_cast<std::size_t>(j)]);
    }
}

void Calculation::HEATEXCHANGER(std::int16_t I) {
    const std::int16_t copy = I;
    LoadCatalogueEntry(dc_, copy);
    dc_.D1 = single(readNumber(dc_.D1S));
    dc_.DELTA1 = single(readNumber(dc_.DELTA1S));
    dc_.D2 = single(readNumber(dc_.D2S));
    dc_.DELTA2 = single(readNumber(dc_.DELTA2S));
    for (int j = 0; j < 4; ++j) {
        dc_.LS(j) = single(readNumber(dc_.LS_TEXT(j)));
    }
}

}  // namespace hx
