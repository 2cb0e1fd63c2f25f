#include "batch/float_text.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace hx::batch {
namespace {

// The binary value times a power of ten needs up to 126 bits; GCC and clang have the type.
__extension__ typedef unsigned __int128 Wide;

constexpr int kDigits = 9;
constexpr std::uint32_t kLowestNine = 100'000'000;    // 10^8, the smallest 9-digit number
constexpr std::uint32_t kBeyondNine = 1'000'000'000;  // 10^9

/// 5^p fits in 128 bits together with a 24-bit significand up to p = 44 (5^44 < 2^102.2).
constexpr int kLargestFivePower = 44;

constexpr std::array<Wide, kLargestFivePower + 1> kFivePowers = [] {
    std::array<Wide, kLargestFivePower + 1> powers{};
    Wide power = 1;
    for (Wide& p : powers) {
        p = power;
        power *= 5;
    }
    return powers;
}();

/// floor(e2 · log10 2) for |e2| < 1650; 78913 / 2^18 is log10 2 to enough digits.
constexpr int floorLog10OfPowerOfTwo(int e2) {
    return (e2 * 78913) >> 18;
}

/// A positive value as 9 decimal digits and a decimal exponent: value ≈ digits · 10^(exponent−8).
struct NineDigits {
    std::uint32_t digits = 0;  ///< 10^8 <= digits < 10^9
    int exponent = 0;          ///< of the first digit
};

/// The value significand · 2^binaryExponent rounded to 9 significant digits, ties to even, in
/// exact integer arithmetic. False when the scaling does not fit in 128 bits (values below
/// about 1e-36 or from 1e9 up): the caller then takes the library's slower exact conversion.
bool roundToNineDigits(std::uint32_t significand, int binaryExponent, NineDigits& out) {
    const int floorLog2 = binaryExponent + std::bit_width(significand) - 1;
    // The decimal exponent is this estimate or one more.
    int exponent = floorLog10OfPowerOfTwo(floorLog2);
    for (int attempt = 0; attempt < 2; ++attempt) {
        // value · 10^p = significand · 5^p · 2^(binaryExponent + p) lies in [10^8, 10^10).
        const int p = kDigits - 1 - exponent;
        if (p < 0 || p > kLargestFivePower) {
            return false;
        }
        const Wide scaled =
            static_cast<Wide>(significand) * kFivePowers[static_cast<std::size_t>(p)];
        const int shift = -(binaryExponent + p);
        Wide whole = 0;
        bool roundUp = false;
        if (shift <= 0) {
            // An integer below 10^10 < 2^34: no rounding.
            if (-shift > 34) {
                return false;
            }
            whole = scaled << -shift;
        } else {
            // 2^shift <= scaled < 2^127, since the whole part is at least 10^8.
            if (shift > 126) {
                return false;
            }
            whole = scaled >> shift;
            const Wide rest = scaled - (whole << shift);
            const Wide half = static_cast<Wide>(1) << (shift - 1);
            roundUp = rest > half || (rest == half && (whole & 1) != 0);
        }
        if (whole >= kBeyondNine) {
            ++exponent;  // the estimate was one low: ten digits
            continue;
        }
        auto digits = static_cast<std::uint32_t>(whole) + (roundUp ? 1 : 0);
        if (digits == kBeyondNine) {
            digits = kLowestNine;  // 999999999.5 rounds up to the next power of ten
            ++exponent;
        }
        out = {digits, exponent};
        return true;
    }
    return false;
}

/// Two decimal digits of each number 0..99.
constexpr std::array<char, 200> kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (std::size_t i = 0; i < 100; ++i) {
        pairs[2 * i] = static_cast<char>('0' + i / 10);
        pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

void writePair(char* p, std::uint32_t twoDigits) {
    p[0] = kDigitPairs[2 * twoDigits];
    p[1] = kDigitPairs[2 * twoDigits + 1];
}

/// "%.9g" of the rounded value: fixed notation for exponents -4..8, exponent form otherwise,
/// trailing zeros and a bare point dropped, at least two exponent digits. The digits are
/// copied in fixed-length blocks; what lies past the returned end (still within
/// kFloatTextCapacity of the text's start, which may be one sign before p) is scratch.
char* formatNineDigits(char* p, const NineDigits& n) {
    // The 9 digits, then room that fixed 8-byte copies from any digit may read.
    char digits[kDigits + 8] = {};
    const std::uint32_t rest = n.digits % 100'000'000;
    digits[0] = static_cast<char>('0' + n.digits / 100'000'000);
    writePair(digits + 1, rest / 1'000'000);
    writePair(digits + 3, rest / 10'000 % 100);
    writePair(digits + 5, rest / 100 % 100);
    writePair(digits + 7, rest % 100);
    int significant = kDigits;
    while (significant > 1 && digits[significant - 1] == '0') {
        --significant;
    }

    if (n.exponent >= 0 && n.exponent < kDigits) {
        // The whole digits, then the point and the fraction if there is one: at most 10
        // characters; up to 17 are written.
        const int wholeDigits = n.exponent + 1;
        std::memcpy(p, digits, kDigits);
        if (significant <= wholeDigits) {
            return p + wholeDigits;
        }
        p[wholeDigits] = '.';
        std::memcpy(p + wholeDigits + 1, digits + wholeDigits, 8);
        return p + significant + 1;
    }
    if (n.exponent < 0 && n.exponent >= -4) {
        // "0.", up to three zeros, the digits: at most 14 characters.
        const char zeros[] = {'0', '.', '0', '0', '0'};
        std::memcpy(p, zeros, sizeof zeros);
        char* const first = p + 1 - n.exponent;
        std::memcpy(first, digits, kDigits);
        return first + significant;
    }
    // d.dddddddde+XX: at most 15 characters.
    p[0] = digits[0];
    p[1] = '.';
    std::memcpy(p + 2, digits + 1, kDigits - 1);
    p += significant > 1 ? significant + 1 : 1;
    *p++ = 'e';
    *p++ = n.exponent < 0 ? '-' : '+';
    // Singles on this path lie between 1e-36 and 1e9: two exponent digits.
    writePair(p, static_cast<std::uint32_t>(n.exponent < 0 ? -n.exponent : n.exponent));
    return p + 2;
}

}  // namespace

char* nineDigitText(char* first, float x) {
    char* const last = first + kFloatTextCapacity;
    if (!std::isfinite(x)) {
        return std::to_chars(first, last, static_cast<double>(x), std::chars_format::general,
                             kDigits)
            .ptr;
    }
    const auto bits = std::bit_cast<std::uint32_t>(x);
    char* p = first;
    if ((bits >> 31) != 0) {
        *p++ = '-';
    }
    // IEEE single: 8 exponent bits (bias 127), 23 fraction bits, an implicit leading 1 unless
    // the exponent field is 0 (zero and denormals).
    const std::uint32_t exponentField = (bits >> 23) & 0xFF;
    const std::uint32_t fraction = bits & 0x7FFFFF;
    if (exponentField == 0 && fraction == 0) {
        *p++ = '0';
        return p;
    }
    const std::uint32_t significand = exponentField == 0 ? fraction : fraction | 0x800000;
    const int binaryExponent = exponentField == 0 ? -149 : static_cast<int>(exponentField) - 150;
    NineDigits n;
    if (!roundToNineDigits(significand, binaryExponent, n)) {
        return std::to_chars(first, last, static_cast<double>(x), std::chars_format::general,
                             kDigits)
            .ptr;
    }
    return formatNineDigits(p, n);
}

}  // namespace hx::batch
