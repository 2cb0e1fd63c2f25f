#include "batch/sweep_request.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>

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
               std::string_view key, const std::string& unit, const StudyRange& range) {
    const std::optional<double> x = number(text);
    if (!x) {
        refuse(request,
               std::string(which) + "«" + std::string(text) + "»" + std::string(sw::kNotANumber));
    }
    const auto value = static_cast<float>(*x);
    if (!range.contains(value) || !std::isfinite(value)) {
        refuse(request, std::string(which) + std::string(key) + " = " + std::string(text) +
                            std::string(sw::kOutsideRow) + ShortestText(range.lower) +
                            std::string(sw::kRowTo) + ShortestText(range.upper) + unit +
                            std::string(sw::kBoundsIncluded));
    }
    return value;
}

/// The parts of a request "PARAM=FROM:TO:N": the key and the texts of its three numbers.
struct RequestParts {
    std::string_view key, from, to, count;
};

RequestParts splitRequest(std::string_view request) {
    const auto equals = request.find('=');
    const auto firstColon = request.find(':', equals == std::string_view::npos ? 0 : equals);
    const auto secondColon = firstColon == std::string_view::npos
                                 ? std::string_view::npos
                                 : request.find(':', firstColon + 1);
    if (equals == std::string_view::npos || secondColon == std::string_view::npos ||
        request.find(':', secondColon + 1) != std::string_view::npos) {
        refuse(request, sw::kExpectedForm);
    }
    return {request.substr(0, equals), request.substr(equals + 1, firstColon - equals - 1),
            request.substr(firstColon + 1, secondColon - firstColon - 1),
            request.substr(secondColon + 1)};
}

/// The span of a request's parameter, `key` in `unit` admitted within `range`: FROM and TO
/// within the bounds, N from 1 to 10001, 1 only where FROM equals TO.
struct Span {
    float from = 0, to = 0;
    int count = 0;
};
Span readSpan(std::string_view request, const RequestParts& parts, const std::string& unit,
              const StudyRange& range) {
    Span span;
    span.from = rangeEnd(request, sw::kFrom, parts.from, parts.key, unit, range);
    span.to = rangeEnd(request, sw::kTo, parts.to, parts.key, unit, range);
    const std::string_view countText = parts.count;
    const char* countEnd = countText.data() + countText.size();
    const auto [ptr, ec] = std::from_chars(countText.data(), countEnd, span.count);
    if (countText.empty() || ec != std::errc() || ptr != countEnd || span.count < 1 ||
        span.count > kMaxStudyPoints) {
        refuse(request,
               std::string(sw::kCount) + std::string(countText) + std::string(sw::kCountRange));
    }
    if (span.count == 1 && span.from != span.to) {
        refuse(request, sw::kOnePoint);
    }
    return span;
}

/// The parameter, not one a study of this task varies: "параметр «G2» ..." with `why` and
/// the keys that are, `keys`.
[[noreturn]] void refuseParameter(std::string_view request, std::string_view key,
                                  std::string_view why, const std::string& keys) {
    refuse(request,
           std::string(sw::kUnknownParameter) + std::string(key) + std::string(why) + keys + ".");
}

}  // namespace

std::string sweepParameterKeyList() {
    std::string list = studyParameterKeyList();
    for (RatingParameter p : kRatingParameters) {
        if (!designParameterOf(p)) {
            list += ", ";
            list += ratingParameterKey(p);
        }
    }
    return list;
}

std::string_view sweepParameterText(std::string_view request) {
    const auto equals = request.find('=');
    return equals == std::string_view::npos ? std::string_view() : request.substr(0, equals);
}

StudySettings readSweepRequest(std::string_view request, const DesignCase& dc) {
    const RequestParts parts = splitRequest(request);
    const std::optional<StudyParameter> p = studyParameterOfKey(parts.key);
    if (!p) {
        const std::optional<RatingParameter> rating = ratingParameterOfKey(parts.key);
        refuseParameter(request, parts.key, rating ? sw::kOnlyRating : sw::kNotAParameter,
                        studyParameterKeyList());
    }
    if (!isStudyParameterOf(*p, dc)) {
        refuse(request, std::string(sw::kUnknownParameter) + std::string(parts.key) +
                            std::string(sw::kOnlyNonStandard));
    }
    const Span span = readSpan(request, parts, studyParameterUnit(*p), studyParameterRange(*p, dc));
    StudySettings settings;
    settings.parameter = *p;
    settings.from = span.from;
    settings.to = span.to;
    settings.count = span.count;
    return settings;
}

RatingStudySettings readRatingSweepRequest(std::string_view request, const RatingInputs& in) {
    const RequestParts parts = splitRequest(request);
    const std::optional<RatingParameter> p = ratingParameterOfKey(parts.key);
    if (!p) {
        const std::optional<StudyParameter> design = studyParameterOfKey(parts.key);
        refuseParameter(request, parts.key, design ? sw::kOnlyDesign : sw::kNotAParameter,
                        ratingParameterKeyList());
    }
    if (const std::optional<std::string> refusal = ratingStudyRefusal(in, *p)) {
        refuse(request, *refusal);
    }
    const Span span =
        readSpan(request, parts, ratingParameterUnit(*p), ratingParameterRange(*p, in.medium));
    if (isWholeParameter(*p) &&
        (span.from != std::round(span.from) || span.to != std::round(span.to))) {
        refuse(request, std::string(parts.key) + std::string(sw::kWholeEnds));
    }
    return {*p, span.from, span.to, span.count};
}

}  // namespace hx::batch
