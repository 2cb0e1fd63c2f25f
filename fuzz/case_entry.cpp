#include "fuzz/case_entry.h"

#include <cmath>
#include <string>

#include "core/case_inputs.h"
#include "core/water.h"
#include "fuzz/fuzz_properties.h"
#include "ui/name_prompt.h"
#include "ui/value_prompt.h"

namespace hx::fuzz {
namespace {

/// Ways of spreading the fuzzer's bytes over a range.
enum class Spread : std::uint8_t { Even, Decades, AboveLower, BelowUpper, Count };

/// The smallest positive magnitude the spread over decades starts from when the lower bound
/// is 0, relative to the upper bound: twelve decades below it.
constexpr double kDecadesBelowUpper = 1e-12;
/// At most this many single-precision steps away from a bound.
constexpr std::uint32_t kMaxSteps = 64;

/// Longest typed name taken from the bytes [bytes].
constexpr std::size_t kMaxNameBytes = 64;

float stepsFrom(float from, float towards, std::uint32_t steps) {
    float x = from;
    for (std::uint32_t k = 0; k < steps; ++k) {
        x = std::nextafter(x, towards);
    }
    return x;
}

}  // namespace

std::optional<float> acceptedValue(FuzzedDataProvider& bytes, const RowRange& range) {
    const float lo = range.lower;
    const float hi = range.upper;
    const auto spread = static_cast<Spread>(bytes.ConsumeIntegralInRange<std::uint8_t>(
        0, static_cast<std::uint8_t>(Spread::Count) - 1));
    const auto bits = bytes.ConsumeIntegral<std::uint32_t>();
    const double t = bits / 4294967296.0;  // [0, 1)
    float x = 0;
    switch (spread) {
        case Spread::Even:
            x = static_cast<float>(lo + t * (double{hi} - lo));
            break;
        case Spread::Decades: {
            const double from = lo > 0 ? double{lo} : double{hi} * kDecadesBelowUpper;
            x = static_cast<float>(from * std::pow(double{hi} / from, t));
            break;
        }
        case Spread::AboveLower:
            x = stepsFrom(lo, hi, 1 + bits % kMaxSteps);
            break;
        case Spread::BelowUpper:
        case Spread::Count:
            x = stepsFrom(hi, lo, 1 + bits % kMaxSteps);
            break;
    }
    if (!std::isfinite(x) || x <= lo) {
        x = std::nextafter(lo, hi);
    }
    if (x >= hi) {
        x = std::nextafter(hi, lo);
    }
    if (x == 0) {
        x = std::nextafter(x, hi);
    }
    if (!isAcceptedValue(x, lo, hi)) {
        return std::nullopt;
    }
    return x;
}

bool enterRow(FuzzedDataProvider& bytes, DesignCase& dc, std::int16_t row) {
    const std::optional<float> value = acceptedValue(bytes, rowRange(row, dc));
    if (!value) {
        return false;
    }
    rowField(dc, row) = *value;
    return true;
}

std::optional<DesignCase> enterDesignCase(FuzzedDataProvider& bytes) {
    DesignCase dc;
    dc.STANDARD = code(bytes.ConsumeBool() ? Exchanger::Standard : Exchanger::UserOwn);
    dc.MEDIUM = code(bytes.ConsumeBool() ? Medium::Liquid : Medium::Gas);
    // The typed name; the dialog only ever hands over well-formed text.
    const std::string typed = bytes.ConsumeRandomLengthString(kMaxNameBytes);
    dc.USER_NAME = userNameFromAnswer(isValidUtf8(typed) ? typed : std::string());

    const std::int16_t lastRow = isStandard(dc) ? kLastStandardRow : kLastRow;
    for (std::int16_t row = kFirstRow; row <= lastRow; ++row) {
        if (!enterRow(bytes, dc, row)) {
            return std::nullopt;
        }
        if (row == kLastTemperatureRow) {
            setPropertyTemperatures(dc);
        }
    }
    return dc;
}

}  // namespace hx::fuzz
