#include "batch/sweep_request.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "batch/sweep_texts.h"
#include "core/number_reading.h"
#include "report/number_text.h"

namespace hx::batch {
namespace {

namespace sw = sweep_text;

[[noreturn]] void refuse(std::string_view request, std::string_view what) {
    throw SweepRequestError(std::string(sw::kRequestOpen) + std::string(request) +
                            std::string(sw::kRequestClose) + std::string(what));
}

/// The whole text as a finite number, or none: read as a value typed in the windows is, a
/// decimal comma as well as a point.
std::optional<double> number(std::string_view text) {
    const std::optional<double> x = readTypedNumber(text);
    if (!x || !std::isfinite(*x)) {
        return std::nullopt;
    }
    return x;
}

/// One end of the range: a number within the row's bounds, in single precision.
float rangeEnd(std::string_view request, std::string_view which, std::string_view text,
               StudyParameter p, const StudyRange& range) {
    const std::optional<double> x = number(text);
    if (!x) {
        refuse(request,
               std::string(which) + "«" + std::string(text) + "»" + std::string(sw::kNotANumber));
    }
    const auto value = static_cast<float>(*x);
    if (!range.contains(value) || !std::isfinite(value)) {
        refuse(request, std::string(which) + std::string(studyParameterKey(p)) + " = " +
                            std::string(text) + std::string(sw::kOutsideRow) +
                            ShortestText(range.lower) + std::string(sw::kRowTo) +
                            ShortestText(range.upper) + studyParameterUnit(p) +
                            std::string(sw::kBoundsIncluded));
    }
    return value;
}

}  // namespace

std::string_view sweepParameterText(std::string_view request) {
    const auto equals = request.find('=');
    return equals == std::string_view::npos ? std::string_view() : request.substr(0, equals);
}

StudySettings readSweepRequest(std::string_view request, const DesignCase& dc) {
    const auto equals = request.find('=');
    const auto firstColon = request.find(':', equals == std::string_view::npos ? 0 : equals);
    const auto secondColon = firstColon == std::string_view::npos
                                 ? std::string_view::npos
                                 : request.find(':', firstColon + 1);
    if (equals == std::string_view::npos || secondColon == std::string_view::npos ||
        request.find(':', secondColon + 1) != std::string_view::npos) {
        refuse(request, sw::kExpectedForm);
    }
    const std::string_view key = request.substr(0, equals);
    const std::string_view fromText = request.substr(equals + 1, firstColon - equals - 1);
    const std::string_view toText = request.substr(firstColon + 1, secondColon - firstColon - 1);
    const std::string_view countText = request.substr(secondColon + 1);

    const std::optional<StudyParameter> p = studyParameterOfKey(key);
    if (!p) {
        refuse(request, std::string(sw::kUnknownParameter) + std::string(key) +
                            std::string(sw::kNotAParameter) + studyParameterKeyList() + ".");
    }
    if (!isStudyParameterOf(*p, dc)) {
        refuse(request, std::string(sw::kUnknownParameter) + std::string(key) +
                            std::string(sw::kOnlyNonStandard));
    }
    const StudyRange range = studyParameterRange(*p, dc);
    StudySettings settings;
    settings.parameter = *p;
    settings.from = rangeEnd(request, sw::kFrom, fromText, *p, range);
    settings.to = rangeEnd(request, sw::kTo, toText, *p, range);

    int count = 0;
    const char* countEnd = countText.data() + countText.size();
    const auto [ptr, ec] = std::from_chars(countText.data(), countEnd, count);
    if (countText.empty() || ec != std::errc() || ptr != countEnd || count < 1 ||
        count > kMaxStudyPoints) {
        refuse(request,
               std::string(sw::kCount) + std::string(countText) + std::string(sw::kCountRange));
    }
    if (count == 1 && settings.from != settings.to) {
        refuse(request, sw::kOnePoint);
    }
    settings.count = count;
    return settings;
}

}  // namespace hx::batch
