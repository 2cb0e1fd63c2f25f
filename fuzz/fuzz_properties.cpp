#include "fuzz/fuzz_properties.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

#include "core/number_reading.h"
#include "report/number_text.h"

namespace hx::fuzz {
namespace {

/// Seven significant digits: rounding to them moves a value by at most half a unit in the
/// seventh digit, 5e-7 of the value.
constexpr double kSevenDigits = 5e-7;
/// Slack for the decimal itself being read into a double (about 1e-16 relative).
constexpr double kReadSlack = 1e-12;

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool containsWord(std::string_view text, std::string_view word) {
    for (std::size_t i = 0; i + word.size() <= text.size(); ++i) {
        bool same = true;
        for (std::size_t k = 0; k < word.size() && same; ++k) {
            same = lower(text[i + k]) == word[k];
        }
        if (same) {
            return true;
        }
    }
    return false;
}

std::string floatText(float x) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.9g (%a)", static_cast<double>(x),
                  static_cast<double>(x));
    return buffer;
}

}  // namespace

void violation(std::string_view property, std::string_view detail) {
    std::fprintf(stderr, "\n*** property violated: %.*s\n*** %.*s\n",
                 static_cast<int>(property.size()), property.data(),
                 static_cast<int>(detail.size()), detail.data());
    std::abort();
}

bool isValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b0 = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        char32_t cp = 0;
        char32_t least = 0;
        if (b0 < 0x80U) {
            ++i;
            continue;
        }
        if ((b0 & 0xE0U) == 0xC0U) {
            length = 2, cp = b0 & 0x1FU, least = 0x80;
        } else if ((b0 & 0xF0U) == 0xE0U) {
            length = 3, cp = b0 & 0x0FU, least = 0x800;
        } else if ((b0 & 0xF8U) == 0xF0U) {
            length = 4, cp = b0 & 0x07U, least = 0x10000;
        } else {
            return false;
        }
        if (i + length > text.size()) {
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            const auto b = static_cast<unsigned char>(text[i + k]);
            if ((b & 0xC0U) != 0x80U) {
                return false;
            }
            cp = (cp << 6U) | (b & 0x3FU);
        }
        if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            return false;
        }
        i += length;
    }
    return true;
}

void checkNumberTextRoundTrip(float x) {
    if (!std::isfinite(x)) {
        violation("NumberText round trip of a finite value", "called with " + floatText(x));
    }
    const std::string text = NumberText(x);
    const double read = readNumber(text);
    const auto back = static_cast<float>(read);
    const double exact = x;
    const double bound = kSevenDigits * std::fabs(exact);
    const double halfUlp =
        (static_cast<double>(std::nextafter(std::fabs(x), std::numeric_limits<float>::max())) -
         std::fabs(exact)) /
        2;
    if (std::fabs(read - exact) > bound * (1 + kReadSlack) ||
        std::fabs(static_cast<double>(back) - exact) > bound * (1 + kReadSlack) + halfUlp) {
        violation("NumberText read back gives the float to 7 significant digits",
                  floatText(x) + " -> \"" + text + "\" -> " + floatText(back));
    }
}

void checkFormatValue(float x) {
    const std::string text = FormatValue(x);
    if (text.empty() || text.front() == ' ') {
        violation("FormatValue has no leading blank and is not empty",
                  floatText(x) + " -> \"" + text + "\"");
    }
    checkNoNonFiniteText(text, "FormatValue of " + floatText(x));
}

void checkNoNonFiniteText(std::string_view text, std::string_view where) {
    if (containsWord(text, "nan") || containsWord(text, "inf")) {
        violation("no \"nan\" or \"inf\" in a shown text",
                  std::string(where) + ":\n" + std::string(text));
    }
}

void checkReportInputs(const DesignCase& dc) {
    struct Named {
        const char* name;
        float value;
    };
    const Named always[] = {
        {"G1", dc.G1},
        {"T1n", dc.T1n},
        {"T1k", dc.T1k},
        {"T2n", dc.T2n},
        {"T2k", dc.T2k},
        {"TM1", dc.TM1},
        {"TM2", dc.TM2},
        {"Cp1", dc.Cp1},
        {"Cp2", dc.Cp2},
        {"MU1", dc.MU1},
        {"MU2", dc.MU2},
        {"LAMBDA1", dc.LAMBDA1},
        {"LAMBDA2", dc.LAMBDA2},
        {"RO", dc.RO},
        {"DELTAP1", dc.DELTAP1},
        {"DELTAP2", dc.DELTAP2},
        {"D1", dc.D1},
        {"DELTA1", dc.DELTA1},
        {"D2", dc.D2},
        {"DELTA2", dc.DELTA2},
        {"LS(0)", dc.LS(0)},
        {"LS(1)", dc.LS(1)},
        {"LS(2)", dc.LS(2)},
        {"LS(3)", dc.LS(3)},
        {"Q", dc.Q},
        {"DT_MEAN", dc.DT_MEAN},
        {"G2", dc.G2},
    };
    const Named withResult[] = {
        {"RE1", dc.RE1},     {"RE2", dc.RE2}, {"ALFA1", dc.ALFA1},
        {"ALFA2", dc.ALFA2}, {"KT", dc.KT},   {"F_REQ", dc.F_REQ},
        {"DP1", dc.DP1},     {"DP2", dc.DP2}, {"RO_W", dc.RO_W},
    };
    const auto check = [](const Named& field) {
        if (!std::isfinite(field.value)) {
            violation("every float the report reads is finite after a completed run",
                      std::string(field.name) + " = " + floatText(field.value));
        }
        checkNumberTextRoundTrip(field.value);
    };
    for (const Named& field : always) {
        check(field);
    }
    const bool result = dc.VARIANT_IDX >= 1 && dc.VARIANT_IDX <= 17 && dc.OK_VAR(dc.VARIANT_IDX);
    if (result) {
        for (const Named& field : withResult) {
            check(field);
        }
    }
}

void checkFailureKind(const CalculationError& error) {
    switch (error.kind()) {
        case FailureKind::InvalidInput:
        case FailureKind::OutOfRange:
        case FailureKind::DivisionByZero:
        case FailureKind::Overflow:
        case FailureKind::InvalidLog:
        case FailureKind::NegativePower:
        case FailureKind::Int16Overflow:
        case FailureKind::NoConvergence:
            return;
    }
    violation("every failure is one of the named kinds",
              "kind " + std::to_string(static_cast<int>(error.kind())));
}

}  // namespace hx::fuzz
