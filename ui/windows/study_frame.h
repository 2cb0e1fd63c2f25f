#pragma once

#include <QStringList>
#include <QWidget>
#include <cstddef>
#include <vector>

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
class QSplitter;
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
/// A window of its own derives from it and says what a parameter, a range and a point are, and
/// how a point is run.
class StudyFrame : public QWidget {
    Q_OBJECT

  public:
    ~StudyFrame() override;

    /// True while a study runs on its thread.
    bool studying() const;
    /// Whether the study shown ran to its end.
    bool complete() const { return complete_; }

    /// ВЕСЬ ДИАПАЗОН: the whole range of the chosen parameter, on round values inside it, and the
    /// study runs.
    void showWholeRange();
    /// Sets the range and the number of points, and the study runs, unless the window refuses the
    /// range (refusesRange).
    void setRange(double from, double to, int count);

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
    void showEvent(QShowEvent* event) override;

    /// Whether there is a case to study yet.
    virtual bool hasCase() const = 0;
    /// The user chose another parameter in the list.
    virtual void parameterChosen() = 0;
    /// The user changed the range or the number of points.
    virtual void restudy() = 0;
    /// A result was ticked or unticked: the chart drawn again, nothing run.
    virtual void redraw() = 0;
    /// What the chosen parameter admits, in its unit.
    virtual StudyRange chosenRange() const = 0;
    /// The key of the parameter of the study shown, for the file names offered ("G2").
    virtual QString shownKey() const = 0;
    /// Whether a range asked for by setRange is refused (the window says why); none is, here.
    virtual bool refusesRange(double /*from*/, double /*to*/) { return false; }

    /// The file name offered for the table or the chart, for a suffix ("csv"):
    /// "Исследование T2k.csv".
    QString offeredName(const char* suffix) const;

    /// A result the chart may show, ticked at first or not, at the end of the row of results.
    void addShownResult(const QString& name, const QString& tip, bool checked);
    /// Whether the `i`th result added is ticked.
    bool shownResult(std::size_t i) const;
    /// Another control at the end of the row of results.
    void addToShownRow(QWidget* widget);
    /// Puts the controls in the Tab order they stand in on the screen, row by row, from left to
    /// right, the chart and the table last; a window calls it once its own controls are in.
    void orderTabs();

    /// The code of the parameter chosen in the list.
    int chosenCode() const;
    /// Chooses the parameter of `code` in the list, without running anything.
    void chooseCode(int code);
    /// The range controls for a parameter of `range` in `unit` (with its leading blank); whole
    /// values only where `whole`. Nothing runs.
    void fitRangeControls(const StudyRange& range, const QString& unit, bool whole = false);
    /// The number of points asked for.
    int pointCount() const;
    /// Sets the range controls and the count without running anything.
    void setRangeControls(double from, double to, int count);
    /// The range and the number of points asked for, into `settings`, on round values.
    template <class Settings>
    void readRangeControls(Settings& settings) const {
        settings.from = static_cast<float>(rangeFrom());
        settings.to = static_cast<float>(rangeTo());
        settings.count = pointCount();
        settings.roundValues = true;
    }

    /// Runs `work` of `count` points on a thread with the progress bar; `deliver` shows it.
    void runOnThread(int count, StudyRunner::Work work, StudyRunner::Delivery deliver);
    /// Forgets the study running on its thread, if any, and hides its progress.
    void stopThread();
    /// The status line's note of a study stopped after `shown` of its `asked` points.
    static QString stoppedNote(std::size_t shown, int asked);
    /// Ends the showing of a study, `complete` or not: the status line, and studyShown.
    void finishShowing(const QStringList& status, bool complete);

    QVBoxLayout* layout_;
    QComboBox* parameter_;
    StudyChart* chart_;
    StudyModel* model_;
    QLabel* status_;
    bool updating_ = false;  ///< while the controls are being set from the program

  private:
    void showProgress();
    double rangeFrom() const;
    double rangeTo() const;

    QDoubleSpinBox* from_;
    QDoubleSpinBox* to_;
    QSpinBox* count_;
    QTableView* table_;  ///< the pane's
    QHBoxLayout* shownRow_;
    std::vector<QCheckBox*> shownResults_;
    bool complete_ = false;
    QPushButton* wholeRange_;
    QSplitter* split_;
    TablePane* pane_;
    QPushButton* pngButton_;
    QProgressBar* progress_;
    QPushButton* cancelButton_;
    StudyRunner* runner_;
    QTimer* progressTimer_;
    bool shared_ = false;  ///< the chart and the table have had their shares of the height
};

}  // namespace hx
