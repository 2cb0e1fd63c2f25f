#include "ui/windows/rating_study_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QSpinBox>
#include <QStringList>
#include <algorithm>
#include <memory>
#include <string>

#include "rating_study/rating_study_table.h"
#include "report/number_text.h"
#include "study/study_span.h"
#include "ui/windows/controls.h"
#include "ui/windows/study_chart.h"
#include "ui/windows/study_model.h"
#include "ui/windows/study_window_texts.h"

namespace hx {
namespace {

namespace sw = study_window_text;

/// A colour of its own for each result, in the order of RatingQuantity.
const QColor kCurveColours[kRatingQuantities.size()] = {
    QColor(192, 0, 0),    // T1k: the medium, red as in the temperature profile
    QColor(0, 64, 192),   // T2k: the water
    QColor(0, 128, 64),   // Q
    QColor(160, 96, 0),   // KT
    QColor(128, 0, 160),  // DP1
    QColor(0, 128, 160),  // DP2
};
/// The results on the chart when the window opens: the outlets and the duty.
constexpr RatingQuantity kShownAtFirst[] = {RatingQuantity::T1k, RatingQuantity::T2k,
                                            RatingQuantity::Q};

/// "G2 — расход воды, кг/с"; a count without a unit, "N — число секций".
QString entryText(RatingParameter p) {
    const std::string unit = ratingParameterUnit(p);
    const QString label = qtText(ratingParameterLabel(p));
    const QString what = qtText(ratingParameterWhat(p));
    return unit.empty() ? qtText(sw::kCountEntry).arg(label, what)
                        : qtText(sw::kParameterEntry).arg(label, what, qtText(unit));
}

/// A result's unit without its leading blank: "гр.Цельс.".
QString bareUnit(RatingQuantity q) {
    return qtText(ratingQuantityUnit(q)).trimmed();
}

}  // namespace

RatingStudyWindow::RatingStudyWindow(QWidget* parent)
    : StudyFrame("HX_RATING_STUDY", sw::kRatingCaption, parent) {
    if (parent != nullptr) {
        // A window of its own that closes with the results it studies.
        setWindowFlag(Qt::Window);
    }
    for (RatingParameter p : kRatingParameters) {
        parameter_->addItem(entryText(p), static_cast<int>(p));
    }
    for (RatingQuantity q : kRatingQuantities) {
        addShownResult(qtText(ratingQuantityName(q)),
                       qtText(ratingQuantityWhat(q)) + QStringLiteral(", ") + bareUnit(q),
                       std::find(std::begin(kShownAtFirst), std::end(kShownAtFirst), q) !=
                           std::end(kShownAtFirst));
    }
    orderTabs();
    parameter_->setFocus();
}

RatingStudyWindow::~RatingStudyWindow() = default;

RatingStudyWindow* RatingStudyWindow::existing() {
    return visibleWindowOf<RatingStudyWindow>();
}

void RatingStudyWindow::showRating(const RatingInputs& in, const RatingOutcome& out) {
    inputs_ = in;
    outcome_ = out;
    shownAny_ = true;
    setParameter(chosenParameter());
}

bool RatingStudyWindow::hasCase() const {
    return shownAny_;
}

RatingParameter RatingStudyWindow::chosenParameter() const {
    return static_cast<RatingParameter>(chosenCode());
}

StudyRange RatingStudyWindow::chosenRange() const {
    return ratingParameterRange(chosenParameter(), inputs_.medium);
}

void RatingStudyWindow::parameterChosen() {
    setParameter(chosenParameter());
}

void RatingStudyWindow::setParameter(RatingParameter p) {
    if (!shownAny_) {
        return;
    }
    chooseCode(static_cast<int>(p));
    fitRangeControls(ratingParameterRange(p, inputs_.medium), qtText(ratingParameterUnit(p)),
                     isWholeParameter(p));
    const RoundSpan span = defaultRatingSpan(inputs_, p, pointCount());
    setRangeControls(span.from, span.to, pointCount());
    restudy();
}

bool RatingStudyWindow::refusesRange(double from, double to) {
    const RatingParameter p = chosenParameter();
    const StudyRange range = chosenRange();
    if (range.contains(static_cast<float>(from)) && range.contains(static_cast<float>(to))) {
        return false;
    }
    stopThread();
    status_->setText(qtText(sw::kRangeRefused)
                         .arg(qtText(ratingParameterLabel(p)),
                              qtText(ShortestFixedText(static_cast<float>(from))),
                              qtText(ShortestFixedText(static_cast<float>(to))),
                              qtText(ShortestFixedText(range.lower)),
                              qtText(ShortestFixedText(range.upper)),
                              qtText(ratingParameterUnit(p))));
    return true;
}

void RatingStudyWindow::restudy() {
    if (!shownAny_) {
        return;
    }
    RatingStudySettings settings;
    settings.parameter = chosenParameter();
    readRangeControls(settings);
    if (const std::optional<std::string> refusal =
            ratingStudyRefusal(inputs_, settings.parameter)) {
        shownSettings_ = settings;
        refuse(qtText(*refusal));
        return;
    }
    status_->clear();
    auto run = std::make_shared<RatingStudyRun>();
    runOnThread(
        settings.count,
        [run, inputs = inputs_, settings](const StudyProgress& progress) {
            *run = runRatingStudy(inputs, settings, progress);
        },
        [this, run, settings] { showStudy(*run, settings); });
}

void RatingStudyWindow::refuse(const QString& why) {
    stopThread();
    showStudy({}, shownSettings_);
    status_->setText(why);
}

void RatingStudyWindow::showStudy(const RatingStudyRun& run, const RatingStudySettings& settings) {
    shownSettings_ = settings;
    points_ = run.points;
    std::vector<StudyRowMark> marks;
    marks.reserve(points_.size());
    for (const RatingStudyPoint& p : points_) {
        marks.push_back(p.ok() ? StudyRowMark{}
                               : StudyRowMark{PointOutcome::Failed, p.failure.message});
    }
    ExportTable table =
        ratingStudyTable(points_, settings.parameter, inputs_.requiredT1k.has_value());
    const auto verdict = static_cast<int>(table.headings.size()) - 1;  // the last column
    model_->setRows(std::move(table), std::move(marks), verdict);
    QStringList status;
    if (!run.complete && !run.points.empty()) {
        status << stoppedNote(run.points.size(), settings.count);
    }
    finishShowing(status, run.complete);
}

void RatingStudyWindow::redraw() {
    if (!shownAny_) {
        return;
    }
    const RatingParameter p = shownSettings_.parameter;
    ChartContent chart;
    chart.title = qtText(sw::kChartTitle).arg(qtText(ratingParameterLabel(p)));
    chart.parameterAxis = entryText(p);
    for (const RatingStudyPoint& point : points_) {
        chart.values.push_back(point.value);
    }
    // One axis per unit, in the order each unit first appears among the chosen results.
    std::vector<std::string_view> units;
    for (std::size_t i = 0; i < kRatingQuantities.size(); ++i) {
        if (!shownResult(i)) {
            continue;
        }
        const RatingQuantity q = kRatingQuantities[i];
        const auto at = static_cast<std::size_t>(
            std::find(units.begin(), units.end(), ratingQuantityUnit(q)) - units.begin());
        if (at == units.size()) {
            units.push_back(ratingQuantityUnit(q));
            chart.axes.emplace_back();
        }
        ChartAxis& axis = chart.axes[at];
        ChartCurve curve{
            qtText(sw::kSeries)
                .arg(qtText(ratingQuantityName(q)), qtText(ratingQuantityWhat(q)), bareUnit(q)),
            kCurveColours[static_cast<std::size_t>(q)],
            {},
            ratingQuantityValue(outcome_.result, q)};
        for (const RatingStudyPoint& point : points_) {
            curve.values.push_back(point.ok() ? std::optional(ratingQuantityValue(*point.result, q))
                                              : std::nullopt);
        }
        axis.title += qtText(ratingQuantityName(q)) + QStringLiteral(", ");
        axis.curves.push_back(std::move(curve));
    }
    for (std::size_t a = 0; a < chart.axes.size(); ++a) {
        chart.axes[a].title += qtText(units[a]).trimmed();
    }
    chart.calculated = ratingParameterValue(inputs_, p);
    chart.calculatedName =
        qtText(sw::kCalculated)
            .arg(qtText(ratingParameterLabel(p)), qtText(ShortestFixedText(*chart.calculated)),
                 qtText(ratingParameterUnit(p)));
    chart_->showChart(chart);
}

QString RatingStudyWindow::shownKey() const {
    return qtText(ratingParameterKey(shownSettings_.parameter));
}

}  // namespace hx
