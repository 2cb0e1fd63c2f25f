#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "core/design_case.h"
#include "rating/rating_inputs.h"
#include "rating_study/rating_study.h"
#include "study/study_run.h"

namespace hx::batch {

/// A sweep that cannot be run as asked: a Russian message naming what is wrong (the parameter,
/// the range or the count) and what is admissible.
class SweepRequestError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// The parameter's key as the request names it, or an empty view when the request has no
/// "PARAM=" in front.
std::string_view sweepParameterText(std::string_view request);

/// Every key a sweep varies, comma-separated: a design case's (studyParameterKeyList), then
/// those of a rating case alone (G2, N).
std::string sweepParameterKeyList();

/// Reads a sweep request "PARAM=FROM:TO:N" against the case it studies: PARAM one of the
/// parameters a study varies (L only for the user's own exchanger), FROM and TO numbers within
/// the bounds of the parameter's row as the other values of `dc` give them (the bounds
/// themselves included); a rating's own parameter is refused naming the task it belongs to, N a
/// whole number from 2 to 10001, or 1 when FROM equals TO. The numbers are read as the design case
/// reads them, in single precision. The section count is for sections of 6 m. Throws
/// SweepRequestError.
StudySettings readSweepRequest(std::string_view request, const DesignCase& dc);

/// Reads a sweep request against the rating `in` studies: PARAM one of the parameters a rating
/// study varies (not an inlet temperature of a medium typed at the inlets: ratingStudyRefusal),
/// FROM and TO within the input's range (N's whole numbers), N as for a design case. A design
/// case's parameter, or a key no study has, is refused naming the parameter, the task and the
/// keys a rating admits. Throws SweepRequestError.
RatingStudySettings readRatingSweepRequest(std::string_view request, const RatingInputs& in);

}  // namespace hx::batch
