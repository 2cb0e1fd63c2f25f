#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "core/design_case.h"

namespace hx::batch {

/// A design case that the input window would not have accepted: the offending field (empty
/// when the input as a whole is wrong), its value where it is a number, and a Russian message
/// naming the field, the value and what is admissible.
class InputError : public std::runtime_error {
  public:
    InputError(std::string field, const std::string& message,
               std::optional<float> value = std::nullopt)
        : std::runtime_error(message), field_(std::move(field)), value_(value) {}
    const std::string& field() const noexcept { return field_; }
    /// The value in single precision, as the program would store it (an infinity beyond it).
    std::optional<float> value() const noexcept { return value_; }

  private:
    std::string field_;
    std::optional<float> value_;
};

/// Fills a design case from one JSON object of inputs, as the input window would.
///
/// Keys: STANDARD (1 or 0), MEDIUM (1 liquid, 2 gas), USER_NAME (text, padded or cut to 30
/// characters), G1, T1n, T2n, T1k, T2k, Cp1, Cp2, MU1, MU2, LAMBDA1, LAMBDA2, RO, DELTAP1,
/// DELTAP2 and, with STANDARD 0 only, D1, DELTA1, D2, DELTA2 and L (the section length LS(0)).
/// Every key is required, no other key is allowed, the values are JSON numbers (a text for
/// USER_NAME). Each value is taken in single precision and checked, in the order of the input
/// rows, against its row's open range exactly as the value prompt accepts it (never 0); the
/// ranges of later rows follow from the values before them and from MEDIUM. Once the
/// temperatures are in, TM2 and TM1 and the water properties at TM2 are set.
///
/// Throws InputError for the first field that is missing, unknown, of the wrong type or not
/// admissible.
DesignCase readCase(const nlohmann::json& input);

}  // namespace hx::batch
