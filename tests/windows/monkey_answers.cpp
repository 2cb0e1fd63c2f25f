#include "tests/windows/monkey_answers.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

namespace hx::test {

namespace {

/// Values a user would type for each row (index 0 unused): a liquid cooled from 90 to 40 °C by
/// water from 20 to 30 °C in 48×4 in 76×4 mm tubes of 6 m, and the properties of air for
/// rows 8..12 in gas mode. Whichever lie inside the current range are offered.
constexpr std::array<float, 20> kLiquidValues{
    0, 1.5F, 90, 20, 40, 30, 2.1F, 2.0F, 1.2F, 2.5F, 0.14F, 0.145F, 850, 1, 1, 48, 4, 76, 4, 6};
constexpr std::array<float, 20> kGasValues{0,      0.2F,   150,    20,    40,     30,   1.01F,
                                           1.005F, 0.021F, 0.019F, 0.03F, 0.027F, 1.2F, 0.2F,
                                           0.5F,   25,     2,      45,    3,      3};

/// A wide range is sampled evenly in its logarithm, so that small values come up as often as
/// large ones: a viscosity of 1 cP is as likely as one of 100000 cP.
constexpr double kWideRangeRatio = 50;
/// The smallest value drawn from a range whose lower bound is 0, relative to the upper one.
constexpr double kSmallestShare = 1e-4;

std::string printed(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

/// Replaces every occurrence of one ASCII character by a text (a Cyrillic key of the same place).
std::string replaced(std::string text, char from, const std::string& to) {
    std::string out;
    for (char c : text) {
        if (c == from) {
            out += to;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

std::string AnswerSource::valueAnswer(std::int16_t row, const RowRange& range, AnswerKind& kind) {
    const int roll = static_cast<int>(random_() % 100);
    const bool emptyRange = !(range.lower < range.upper);
    if (roll < 72 && !emptyRange) {
        kind = AnswerKind::InRange;
        return inRange(row, range);
    }
    if (roll < 84) {
        kind = AnswerKind::OutOfRange;
        return outOfRange(range);
    }
    if (roll < 93) {
        kind = AnswerKind::Letters;
        return letters();
    }
    kind = AnswerKind::Empty;
    return empty();
}

std::string AnswerSource::nameAnswer() {
    static constexpr const char* kNames[] = {"Иванов И.И.",
                                             "ntcn",
                                             "",
                                             "  сидорова а.б.  ",
                                             "Petrov P.P.",
                                             "Константинопольский Александр Владимирович",
                                             "[]{};'",
                                             "Ё"};
    return pick(kNames);
}

std::string AnswerSource::inRange(std::int16_t row, const RowRange& range) {
    std::vector<float> usual;
    for (float v : {kLiquidValues[static_cast<std::size_t>(row)],
                    kGasValues[static_cast<std::size_t>(row)]}) {
        if (v > range.lower && v < range.upper) {
            usual.push_back(v);
        }
    }
    double value = 0;
    if (!usual.empty() && chance(50)) {
        value = usual[random_() % usual.size()];
    } else {
        const double low =
            range.lower > 0 ? double{range.lower} : double{range.upper} * kSmallestShare;
        const double high = range.upper;
        if (low > 0 && high / low > kWideRangeRatio) {
            value = std::exp(uniform(std::log(low), std::log(high)));
        } else {
            value = uniform(range.lower, range.upper);
        }
    }
    // The ways a number reaches the prompt: plain, with blanks around it, with the decimal
    // point typed in the Cyrillic layout ("ю"), or in exponent form with E, D or the Cyrillic
    // "у" on the E key.
    const int form = static_cast<int>(random_() % 10);
    if (form < 6) {
        return printed("%.4g", value);
    }
    if (form < 7) {
        return "  " + printed("%.4g", value) + " ";
    }
    if (form < 8) {
        return replaced(printed("%.4g", value), '.', "ю");
    }
    static const std::string kExponentKeys[] = {"E", "D", "у", "e"};
    return replaced(printed("%.3e", value), 'e', pick(kExponentKeys));
}

std::string AnswerSource::outOfRange(const RowRange& range) {
    const double low = range.lower;
    const double high = range.upper;
    switch (random_() % 9) {
        case 0:
            return printed("%.9g", low);  // the bound itself, to the last bit
        case 1:
            return printed("%.9g", high);
        case 2:
            return printed("%.4g", low - (1 + std::fabs(low)) * uniform(0.01, 10));
        case 3:
            return printed("%.4g", high + (1 + std::fabs(high)) * uniform(0.01, 10));
        case 4:
            return "0";
        case 5:
            return "-3";
        case 6:
            return "1E40";  // beyond the float range
        case 7:
            return "1e400";  // beyond the double range
        default:
            return "-0";
    }
}

std::string AnswerSource::letters() {
    static constexpr const char* kTexts[] = {"ф",  "abc", "12abc", "5.",     "Q",
                                             ",",  "1б5", "G1",    "ПРИВЕТ", "1.5x",
                                             "E5", "-",   ".",     "1e",     "3 кг"};
    return pick(kTexts);
}

std::string AnswerSource::empty() {
    return chance(70) ? std::string() : std::string("   ");
}

double AnswerSource::uniform(double from, double to) {
    return std::uniform_real_distribution<double>(from, to)(random_);
}

bool AnswerSource::chance(int percent) {
    return static_cast<int>(random_() % 100) < percent;
}

template <typename T, std::size_t N>
const T& AnswerSource::pick(const T (&choices)[N]) {
    return choices[random_() % N];
}

}  // namespace hx::test
