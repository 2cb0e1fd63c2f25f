#pragma once

#include <QStringList>
#include <QWidget>

#include "study/study_parameter.h"
#include "ui/windows/study_runner.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QHBoxLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableView;
class QTimer;
class QVBoxLayout;

namespace hx {

class StudyChart;
class StudyModel;
class TablePane;

/// What every study window has, whatever it studies: the parameter's list, its range and the
/// number of points, ВЕСЬ ДИАПАЗОН, the results to draw, the chart above the table of the points
/// (which copies to the clipboard and saves as CSV and as an Excel workbook; the chart saves as
/// PNG), and a large study run off the window's thread with a progress bar and a way to stop it.
/// A window of its own derives from it and says what a parameter, a range and a point are.
class StudyFrame : public QWidget {
    Q_OBJECT

  public:
    ~StudyFrame() override;

    /// True while a study runs on its thread.
    bool studying() const;

    /// ВЕСЬ ДИАПАЗОН: the whole range of the parameter, on round values inside it, and the study
    /// runs.
    virtual void showWholeRange() = 0;

    /// Copies the selected rows with the headings, as tab-separated text, to the clipboard.
    void copySelection();
    /// Write the whole table (CSV, workbook) or the chart (PNG) to `path`, replacing the file
    /// only once it is written whole. On failure show a message naming the file and the reason,
    /// and return false.
    bool writeCsv(const QString& path);
    bool writeXlsx(const QString& path);
    bool writePng(const QString& path);

  signals:
    /// A study has been shown (complete or stopped).
    void studyShown();

  protected:
    /// `name` the window's object name, `caption` its title (UTF-8).
    StudyFrame(const char* name, const char* caption, QWidget* parent = nullptr);

    void resizeEvent(QResizeEvent* event) override;

    /// The user chose another parameter in the list.
    virtual void parameterChosen() = 0;
    /// The user changed the range or the number of points.
    virtual void restudy() = 0;
    /// A result was ticked or unticked: the chart drawn again, nothing run.
    virtual void redraw() = 0;
    /// The file name offered for the table or the chart, for a suffix ("csv").
    virtual QString offeredName(const char* suffix) const = 0;

    /// A result the chart may show, ticked at first or not, at the end of the row of results.
    QCheckBox* addShownResult(const QString& name, const QString& tip, bool checked);
    /// Another control at the end of the row of results.
    void addToShownRow(QWidget* widget);
    /// The range controls for a parameter of `range` in `unit` (with its leading blank); whole
    /// values only where `whole`.
    void fitRangeControls(const StudyRange& range, const QString& unit, bool whole = false);
    /// Sets the range controls and the count without running anything.
    void setRangeControls(double from, double to, int count);

    /// Runs `work` of `count` points on a thread with the progress bar; `deliver` shows it.
    void runOnThread(int count, StudyRunner::Work work, StudyRunner::Delivery deliver);
    /// Forgets the study running on its thread, if any, and hides its progress.
    void stopThread();
    /// Ends the showing of a study: the status line, and studyShown.
    void finishShowing(const QStringList& status);

    QVBoxLayout* layout_;
    QComboBox* parameter_;
    QDoubleSpinBox* from_;
    QDoubleSpinBox* to_;
    QSpinBox* count_;
    StudyChart* chart_;
    StudyModel* model_;
    QTableView* table_;  ///< the pane's
    QLabel* status_;
    bool updating_ = false;  ///< while the controls are being set from the program

  private:
    void showProgress();

    QHBoxLayout* shownRow_;
    QPushButton* wholeRange_;
    TablePane* pane_;
    QPushButton* pngButton_;
    QProgressBar* progress_;
    QPushButton* cancelButton_;
    StudyRunner* runner_;
    QTimer* progressTimer_;
};

}  // namespace hx
