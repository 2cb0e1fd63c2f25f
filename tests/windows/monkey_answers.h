#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "rules/input_rows.h"

namespace hx::test {

/// What a random answer to a value prompt was meant to be.
enum class AnswerKind {
    InRange,     ///< a number inside the row's current range, in one of the ways it can be typed
    OutOfRange,  ///< a bound itself, a number beyond a bound, 0, a negative number, an overflow
    Letters,     ///< letters and stray symbols, some after digits ("12abc", "5.")
    Empty,       ///< Cancel, or only blanks
};
inline constexpr int kAnswerKinds = 4;

/// Random answers to the prompts of the windows, drawn from one seeded generator.
///
/// A number meant to lie inside a range may still be refused (printed to four figures it can
/// land on a bound); the caller judges each answer by the prompt's own reading, not by its kind.
class AnswerSource {
  public:
    explicit AnswerSource(std::mt19937& random) : random_(random) {}

    /// An answer to the value prompt of `row` whose range is `range` right now; `kind` tells
    /// what it was drawn as. A row whose range is empty gets no in-range answer.
    std::string valueAnswer(std::int16_t row, const RowRange& range, AnswerKind& kind);

    /// An answer to the start window's name prompt: Cyrillic, Latin-layout, empty, too long.
    std::string nameAnswer();

  private:
    std::string inRange(std::int16_t row, const RowRange& range);
    std::string outOfRange(const RowRange& range);
    std::string letters();
    std::string empty();
    double uniform(double from, double to);
    /// True with probability `percent` / 100.
    bool chance(int percent);
    template <typename T, std::size_t N>
    const T& pick(const T (&choices)[N]);

    std::mt19937& random_;
};

}  // namespace hx::test
