#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "session/calculation_snapshot.h"
#include "session/session_observers.h"
#include "study/study_run.h"
#include "ui/windows/study_frame.h"

class QComboBox;
class QLabel;

namespace hx {

class Session;

/// The study window "ИССЛЕДОВАНИЕ": how the design of the session's last calculation moves
/// with one of its inputs. The user picks the parameter, its range (by default the span around
/// the calculated value where the case has a result, or the whole range its row admits with
/// the other values as calculated) and the number of points, which stand on round values;
/// every point is a complete run of the calculated case with that one value changed, as the batch
/// tool runs it. A chart of the chosen results with the bands of the recommended pair, and the
/// table of the points below it, which copies to the clipboard and saves as CSV and as an Excel
/// workbook; the chart saves as PNG.
///
/// A view of the session's last calculation (its snapshot) and nothing else: a new calculation
/// studies the new case; while the input differs from what was calculated, a red line says so.
/// Up to 1 001 points are computed at once, in the GUI thread (about 15 ms); a larger study
/// runs on a thread of its own with a progress bar and can be stopped, and the window goes on
/// answering meanwhile.
class StudyWindow : public StudyFrame {
    Q_OBJECT

  public:
    /// Studies the session's last calculation, which must exist.
    explicit StudyWindow(Session& session);
    ~StudyWindow() override;

    /// The study window that is open, if any: there is at most one.
    static StudyWindow* existing();

    /// The study shown: its settings and its points.
    const StudySettings& settings() const { return shownSettings_; }
    const std::vector<StudyPoint>& points() const { return points_; }

    /// Chooses the parameter; the range becomes the span around its calculated value where the
    /// case has a result, on round values (defaultStudySpan), and the study runs.
    void setParameter(StudyParameter p);

  protected:
    bool hasCase() const override;
    void parameterChosen() override;
    /// Runs the study the controls ask for: at once up to 1 001 points, else on a thread.
    void restudy() override;
    /// Draws the chart again for the chosen results, without running anything.
    void redraw() override;
    /// The whole range of the parameter's row, the other values as calculated.
    StudyRange chosenRange() const override;
    QString shownKey() const override;

  private:
    /// The session's last calculation: the list of parameters for its mode, and a new study.
    void showCalculation();
    void showStudy(const StudyRun& run, const StudySettings& settings);
    StudyParameter chosenParameter() const;
    std::vector<StudyQuantity> chosenQuantities() const;
    float chosenSectionLength() const;

    Session& session_;
    std::shared_ptr<const CalculationSnapshot> shown_;
    StudySettings shownSettings_;
    std::vector<StudyPoint> points_;

    QLabel* outOfDate_;
    QComboBox* sectionLength_;
    Subscription subscription_;
};

}  // namespace hx
