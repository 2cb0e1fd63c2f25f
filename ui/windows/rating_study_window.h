#pragma once

#include <vector>

#include "rating/rating_inputs.h"
#include "rating/rating_outcome.h"
#include "rating_study/rating_quantity.h"
#include "rating_study/rating_study.h"
#include "ui/windows/study_frame.h"

namespace hx {

/// The study of a rating, "ИССЛЕДОВАНИЕ ПОВЕРОЧНОГО РАСЧЕТА": how the outlets, the duty, KT and
/// the drops of an existing exchanger move with one of its inputs (G2, T2н, G1, T1н, N, L, RF1,
/// RF2). Every point is the rating of the exchanger with that one value changed, as the batch
/// tool's sweep rates it; the chart shows T1k, T2k and Q at first, the table every result and
/// each point's verdict. A rating is a few dozen design runs, so every study runs on a thread of
/// its own with a progress bar and can be stopped.
///
/// A view of the rating shown in the results window it was opened from: a new rating there is
/// studied anew.
class RatingStudyWindow : public StudyFrame {
    Q_OBJECT

  public:
    explicit RatingStudyWindow(QWidget* parent = nullptr);
    ~RatingStudyWindow() override;

    /// The study window of a rating that is open, if any: there is at most one.
    static RatingStudyWindow* existing();

    /// Studies the rating of `in`, which gave `out` (a rating that succeeded): the parameter
    /// chosen before stays chosen, G2 at first.
    void showRating(const RatingInputs& in, const RatingOutcome& out);

    /// The study shown: its settings and its points.
    const RatingStudySettings& settings() const { return shownSettings_; }
    const std::vector<RatingStudyPoint>& points() const { return points_; }

    /// Chooses the parameter; the range becomes a span around its rated value, on round values
    /// inside what the parameter admits, and the study runs. A parameter the rating cannot be
    /// studied along (an inlet of a medium given by its values at the inlets) is refused in the
    /// status line, which says why.
    void setParameter(RatingParameter p);

  protected:
    bool hasCase() const override;
    void parameterChosen() override;
    void restudy() override;
    void redraw() override;
    StudyRange chosenRange() const override;
    QString shownKey() const override;
    /// A range beyond what the parameter admits is refused in the status line, naming the
    /// parameter and its bounds.
    bool refusesRange(double from, double to) override;

  private:
    void showStudy(const RatingStudyRun& run, const RatingStudySettings& settings);
    /// Shows no study, the status line saying why.
    void refuse(const QString& why);
    RatingParameter chosenParameter() const;

    RatingInputs inputs_;
    RatingOutcome outcome_;
    bool shownAny_ = false;  ///< a rating has been given
    RatingStudySettings shownSettings_;
    std::vector<RatingStudyPoint> points_;
};

}  // namespace hx
