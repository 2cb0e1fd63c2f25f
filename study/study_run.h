#pragma once

#include <functional>
#include <vector>

#include "core/calculation.h"
#include "core/case_inputs.h"
#include "core/design_case.h"
#include "fluids/fluid.h"
#include "run/case_run.h"
#include "study/point_loop.h"
#include "study/study_parameter.h"
#include "study/study_point.h"

namespace hx {

/// Points of a study unless the user asks for others, and the most it may have.
inline constexpr int kDefaultStudyPoints = 101;
inline constexpr int kMaxStudyPoints = 10001;
/// The section length the section count is for unless the user chooses another [m]: every
/// standard pair is made in sections of 6 m.
inline constexpr float kDefaultStudySectionLength = 6.0f;

/// What a study runs: `count` values of `parameter` from `from` to `to`, both included, evenly
/// spaced (or on round values); and the section length [m] its section count is for (standard
/// mode).
struct StudySettings {
    StudyParameter parameter = StudyParameter::T2k;
    float from = 0;
    float to = 0;
    int count = kDefaultStudyPoints;
    float sectionLength = kDefaultStudySectionLength;
    /// The points on round values (roundStudyValues) in place of evenly spaced ones: the
    /// values a person reads in a table.
    bool roundValues = false;
};

/// The `count` values from `from` to `to`, both included, evenly spaced: from + (to − from)·i /
/// (count − 1) in double, each rounded to single; the last one is `to` itself. One value,
/// `from`, for a count of 1.
std::vector<float> studyValues(float from, float to, int count);

/// The values of a study's points: studyValues (or roundStudyValues) of the settings, each
/// taken inside the parameter's range (StudyRange::inside) as the rows before it in `inputs`
/// give that range.
std::vector<float> studyPointValues(const DesignCase& inputs, const StudySettings& settings);

/// A study, complete or stopped.
struct StudyRun {
    std::vector<StudyPoint> points;  ///< in the order of the values, as far as the study got
    bool complete = false;
};

/// Runs the case at one value of a study's parameter.
using PointRun = std::function<StudyPointRun(float value)>;
/// Hears each point as soon as it is done: its number, counted from 1, the outcome of its run
/// and the point made of it. Returning false stops the study.
using PointHeard = std::function<bool(int number, const RunOutcome& run, const StudyPoint& point)>;

/// The loop of every study, in the window and in the batch tool's sweeps: runs the case at each
/// of `values` in turn and keeps the points (studyPoint, with the section count for
/// `sectionLength`) until `heard`, if given, stops it.
StudyRun runPoints(const std::vector<float>& values, float sectionLength, const PointRun& run,
                   const PointHeard& heard = {});

/// The inputs of a point of a study of a temperature with the medium's properties `fluid` gives
/// at the point's TM1 and TM2 (mediumAt), and what the point took: the medium, or, where the
/// fluid refuses those temperatures (frozen, boiling, far outside its ranges), the failure of the
/// point with the fluid's message (kind InvalidInput, field FLUID), as a case with that FLUID
/// fails.
StudyPointRun takeMedium(CaseInputs& point, const fluids::Fluid& fluid);

/// The case `inputs`, whose medium is `fluid`, with the parameter at `value`, run as every case
/// is run (runCase): every row checked in input order against the range the rows before it
/// give, the design margins against theirs, the whole calculation; the numbers alone, no
/// report. A study of T1n, T1k, T2n or T2k first takes the medium's properties at the point's
/// TM1 and TM2 (takeMedium); at the case's own temperatures they are the values it has.
StudyPointRun runStudyPoint(const CaseInputs& inputs, const fluids::Fluid& fluid,
                            StudyParameter parameter, float value);
/// The same with the case's own fluid (caseFluid).
StudyPointRun runStudyPoint(const CaseInputs& inputs, StudyParameter parameter, float value);

/// Runs a study of the case `inputs` (any design case: only its inputs count), whose medium is
/// `fluid`, at the values studyPointValues gives. `progress`, if given, hears from the study
/// every few points.
StudyRun runStudy(const DesignCase& inputs, const fluids::Fluid& fluid,
                  const StudySettings& settings, const StudyProgress& progress = {});
/// The same with the case's own fluid (caseFluid).
StudyRun runStudy(const DesignCase& inputs, const StudySettings& settings,
                  const StudyProgress& progress = {});

}  // namespace hx
