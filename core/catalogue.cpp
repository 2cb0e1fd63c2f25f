#include "core/catalogue.h"

#include <array>
#include <cassert>
#include <string>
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

/// One catalogue entry as the design case receives it: the texts, fitted to their fields, and
/// the numbers read from those texts (single precision, as HEATEXCHANGER stores them).
struct LoadedEntry {
    std::string D1S, DELTA1S, D2S, DELTA2S;
    std::array<std::string, 4> LS_TEXT;
    float D1, DELTA1, D2, DELTA2;
    std::array<float, 4> LS;
};

LoadedEntry loadEntry(std::int16_t I) {
    const TubePair& pair = kPairs[static_cast<std::size_t>(I - 1)];
    const auto& sections = I < 10 ? kShortSections : kLongSections;
    LoadedEntry e;
    e.D1S = fitText(pair.d1, kCatalogueTextLength);
    e.DELTA1S = fitText(pair.delta1, kCatalogueTextLength);
    e.D2S = fitText(pair.d2, kCatalogueTextLength);
    e.DELTA2S = fitText(pair.delta2, kCatalogueTextLength);
    e.D1 = single(readNumber(e.D1S));
    e.DELTA1 = single(readNumber(e.DELTA1S));
    e.D2 = single(readNumber(e.D2S));
    e.DELTA2 = single(readNumber(e.DELTA2S));
    for (std::size_t j = 0; j < 4; ++j) {
        e.LS_TEXT[j] = std::string(sections[j]);
        e.LS[j] = single(readNumber(e.LS_TEXT[j]));
    }
    return e;
}

/// The whole catalogue, read once on first use and constant afterwards: the texts never change,
/// so neither do the numbers read from them.
const LoadedEntry& loadedEntry(std::int16_t I) {
    static const std::array<LoadedEntry, kCatalogueSize> entries = [] {
        std::array<LoadedEntry, kCatalogueSize> all;
        for (std::int16_t i = 1; i <= kCatalogueSize; ++i) {
            all[static_cast<std::size_t>(i - 1)] = loadEntry(i);
        }
        return all;
    }();
    return entries[static_cast<std::size_t>(I - 1)];
}

}  // namespace

void LoadCatalogueEntry(DesignCase& dc, const std::int16_t& I) {
    assert(I >= 1 && I <= kCatalogueSize);
    const LoadedEntry& e = loadedEntry(I);
    dc.D1S = e.D1S;
    dc.DELTA1S = e.DELTA1S;
    dc.D2S = e.D2S;
    dc.DELTA2S = e.DELTA2S;
    for (int j = 0; j < 4; ++j) {
        dc.LS_TEXT(j) = e.LS_TEXT[static_cast<std::size_t>(j)];
    }
}

void Calculation::HEATEXCHANGER(std::int16_t I) {
    // The texts of the entry, then the numbers read from them.
    const std::int16_t copy = I;
    LoadCatalogueEntry(dc_, copy);
    const LoadedEntry& e = loadedEntry(copy);
    dc_.D1 = e.D1;
    dc_.DELTA1 = e.DELTA1;
    dc_.D2 = e.D2;
    dc_.DELTA2 = e.DELTA2;
    for (int j = 0; j < 4; ++j) {
        dc_.LS(j) = e.LS[static_cast<std::size_t>(j)];
    }
}

}  // namespace hx
