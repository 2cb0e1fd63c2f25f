/*
 * Draws a parameter study as a Qt chart. showStudy turns the study's points, chosen results, bands
 * and calculated case into a ChartContent, and showChart builds a new QChart from it that replaces
 * and deletes the previous one. The chart has a bottom parameter axis spanning every point and the
 * calculated value, and one value axis per unit group, the first on the left and the rest on the
 * right. Curves are split into runs at missing results, and the calculated case adds markers and a
 * dashed line. Bands are rectangles and labels that placeBands maps from parameter values onto the
 * plot area, again each time the area changes; bands_ keeps them for drawnBands.
 */
#include "ui/windows/study_chart.h"

#include <QBrush>
#include <QChart>
#include <QFontMetrics>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPen>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "report/number_text.h"
#include "study/round_scale.h"
#include "study/study_axes.h"
#include "study/study_labels.h"
#include "ui/windows/controls.h"
#include "ui/windows/study_window_texts.h"

namespace hx {
namespace {

namespace sw = study_window_text;

/// A colour of its own for each result, in the order of StudyQuantity.
const QColor kCurveColours[kStudyQuantities] = {
    QColor(192, 0, 0),    // L_REQ: the dark red of the start window's title
    QColor(0, 64, 192),   // F_REQ
    QColor(0, 128, 64),   // G2
    QColor(160, 96, 0),   // KT
    QColor(128, 0, 160),  // DP1
    QColor(0, 128, 160),  // DP2
    QColor(96, 96, 96),   // DT_MEAN
    QColor(200, 0, 120),  // NSEC
};

/// Pale tints behind the curves: one per pair (taken in turn by catalogue number), and one
/// each for no pair and for a failed run, hatched so that they read as gaps.
const QColor kPairTints[] = {
    QColor(225, 238, 255), QColor(255, 243, 214), QColor(226, 246, 228), QColor(243, 230, 250),
    QColor(255, 232, 232), QColor(226, 244, 246), QColor(246, 246, 220), QColor(236, 236, 236),
};
const QColor kNoPairTint(255, 200, 140);
const QColor kFailureTint(230, 110, 110);

// A recommended band's tint cycles with the pair number: pair 9 takes index 9 % 8 = 1.
QBrush bandBrush(const StudyBand& band, std::int16_t pair) {
    switch (band.outcome) {
        case PointOutcome::Recommended:
            return QBrush(kPairTints[static_cast<std::size_t>(pair) % std::size(kPairTints)]);
        case PointOutcome::NoPair:
            return QBrush(kNoPairTint, Qt::BDiagPattern);
        case PointOutcome::Failed:
            break;
    }
    return QBrush(kFailureTint, Qt::DiagCrossPattern);
}

// Indexes by the enum's value, so kCurveColours must keep StudyQuantity's order.
QColor colourOf(StudyQuantity q) {
    return kCurveColours[static_cast<std::size_t>(q)];
}

// Fills kSeries's three placeholders with the result's name, its description and its unit.
QString seriesName(StudyQuantity q) {
    return qtText(sw::kSeries)
        .arg(qtText(studyQuantityName(q)), qtText(studyQuantityWhat(q)),
             qtText(studyQuantityUnit(q)));
}

/// Ticks between the ends of a result's axis, and of the parameter's, at most.
constexpr int kValueIntervals = 8;
// Upper bounds passed to roundAxisScale, which picks the round step.
constexpr int kParameterIntervals = 10;

/// The axis from one end of `scale` to the other, a tick and a label at each multiple of its
/// step, each label with the step's digits: "0", "2.5", "5", "7.5".
void applyScale(QValueAxis* axis, const AxisScale& scale) {
    // A dynamic tick anchored at the low end puts ticks at low, low + step and so on. The label
    // format takes the step's decimals: a step of 2.5 with one decimal gives "%.1f".
    axis->setRange(scale.low, scale.high);
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(scale.low);
    axis->setTickInterval(scale.step.value());
    axis->setLabelFormat(QStringLiteral("%.") + QString::number(scale.step.decimals()) +
                         QStringLiteral("f"));
}

// Title and labels take the colour of the axis's first curve, tying the axis to it.
QValueAxis* valueAxis(const QString& title, const QColor& colour) {
    auto* axis = new QValueAxis;
    axis->setTitleText(title);
    axis->setTitleFont(arialFont(9, false, true));
    axis->setLabelsFont(arialFont(9));
    axis->setTitleBrush(QBrush(colour));
    axis->setLabelsColor(colour);
    return axis;
}

/// The curve of one result, as runs of neighbouring points that have it: a point without it
/// breaks the line. The first run carries the legend's entry.
std::vector<QLineSeries*> curveOf(const ChartCurve& curve, const std::vector<float>& values) {
    // Walks the shorter of the two lists. With parameters [1, 2, 3, 4] and results [5, none, 7,
    // 8], this gives two runs: (1, 5) alone, then (3, 7) and (4, 8). Every run carries the curve's
    // name; showChart hides the legend entries of all runs but the first.
    std::vector<QLineSeries*> runs;
    QLineSeries* run = nullptr;
    QPen pen(curve.colour);
    pen.setWidthF(2.0);
    for (std::size_t i = 0; i < values.size() && i < curve.values.size(); ++i) {
        const std::optional<float>& x = curve.values[i];
        if (!x) {
            run = nullptr;
            continue;
        }
        if (run == nullptr) {
            run = new QLineSeries;
            run->setName(curve.name);
            run->setPen(pen);
            runs.push_back(run);
        }
        run->append(values[i], *x);
    }
    for (QLineSeries* r : runs) {
        // A lone point draws no line: show it as a point.
        r->setPointsVisible(r->count() == 1);
    }
    return runs;
}

/// The design study's chosen results as a chart's axes, one per unit.
std::vector<ChartAxis> designAxes(const StudyChartContent& c) {
    // Each curve's values line up one for one with c.points; the calculated result is filled in
    // only when the study has a calculated case.
    std::vector<ChartAxis> axes;
    for (const StudyAxis& a : studyAxes(c.quantities)) {
        ChartAxis axis{qtText(studyAxisTitle(a)), studyAxisFromZero(a), {}};
        for (StudyQuantity q : a.quantities) {
            ChartCurve curve{seriesName(q), colourOf(q), {}, std::nullopt};
            curve.values.reserve(c.points.size());
            for (const StudyPoint& p : c.points) {
                curve.values.push_back(p.result(q));
            }
            if (c.calculated) {
                curve.calculated = c.calculated->result(q);
            }
            axis.curves.push_back(std::move(curve));
        }
        axes.push_back(std::move(axis));
    }
    return axes;
}

}  // namespace

StudyChart::StudyChart(QWidget* parent) : QChartView(parent) {
    setObjectName(QStringLiteral("studyChart"));
    setRenderHint(QPainter::Antialiasing);
}

// Each band's brush follows the pair of the band's first point.
void StudyChart::showStudy(const StudyChartContent& c) {
    ChartContent chart;
    chart.title = qtText(sw::kChartTitle).arg(qtText(studyParameterLabel(c.parameter)));
    chart.parameterAxis =
        qtText(sw::kParameterAxis)
            .arg(qtText(studyParameterLabel(c.parameter)), qtText(studyParameterWhat(c.parameter)),
                 qtText(studyParameterUnit(c.parameter)));
    chart.values.reserve(c.points.size());
    for (const StudyPoint& p : c.points) {
        chart.values.push_back(p.value);
    }
    chart.axes = designAxes(c);
    for (const StudyBand& band : c.bands) {
        chart.bands.push_back({band.first, band.last, qtText(band.label),
                               bandBrush(band, c.points[band.first].pair), band.outcome});
    }
    if (c.calculated) {
        chart.calculated = c.calculated->value;
        // The calculated value is shown in its shortest fixed notation, with the parameter's label
        // and unit.
        chart.calculatedName = qtText(sw::kCalculated)
                                   .arg(qtText(studyParameterLabel(c.parameter)),
                                        qtText(ShortestFixedText(c.calculated->value)),
                                        qtText(studyParameterUnit(c.parameter)));
    }
    showChart(chart);
}

void StudyChart::showChart(const ChartContent& c) {
    auto* chart = new QChart;
    chart->setTitle(c.title);
    chart->setTitleFont(arialFont(10, false, true));
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->legend()->setFont(arialFont(9));

    parameterAxis_ = new QValueAxis;
    parameterAxis_->setTitleText(c.parameterAxis);
    parameterAxis_->setTitleFont(arialFont(9, false, true));
    parameterAxis_->setLabelsFont(arialFont(9));
    // Example: point values [10, 20, 30] and a calculated 35 give low 10 and high 35, rounded to
    // at most ten intervals.
    double low = c.values.empty() ? 0.0 : c.values.front();
    double high = low;
    for (float value : c.values) {
        low = std::min(low, double{value});
        high = std::max(high, double{value});
    }
    if (c.calculated) {
        low = std::min(low, double{*c.calculated});
        high = std::max(high, double{*c.calculated});
    }
    applyScale(parameterAxis_, roundAxisScale(low, high, kParameterIntervals));
    chart->addAxis(parameterAxis_, Qt::AlignBottom);

    QValueAxis* firstAxis = nullptr;
    for (const ChartAxis& a : c.axes) {
        // Results present on all the axis's curves give its span, and the calculated results are
        // passed to axisSpan separately. An axis with no span or no curves is skipped entirely,
        // curves included.
        std::vector<double> values;
        std::vector<float> keep;
        for (const ChartCurve& curve : a.curves) {
            for (const std::optional<float>& x : curve.values) {
                if (x) {
                    values.push_back(*x);
                }
            }
            if (curve.calculated) {
                keep.push_back(*curve.calculated);
            }
        }
        const std::optional<std::pair<double, double>> span = axisSpan(std::move(values), keep);
        if (!span || a.curves.empty()) {
            continue;
        }
        QValueAxis* axis = valueAxis(a.title, a.curves.front().colour);
        applyScale(axis, roundAxisScale(span->first, span->second, kValueIntervals, a.fromZero));
        chart->addAxis(axis, firstAxis == nullptr ? Qt::AlignLeft : Qt::AlignRight);
        if (firstAxis == nullptr) {
            firstAxis = axis;
        }
        for (const ChartCurve& curve : a.curves) {
            bool first = true;
            for (QLineSeries* run : curveOf(curve, c.values)) {
                chart->addSeries(run);
                run->attachAxis(parameterAxis_);
                run->attachAxis(axis);
                // Only the first run of a curve keeps its legend entry, so each result is listed
                // once.
                if (!first) {
                    for (QLegendMarker* m : chart->legend()->markers(run)) {
                        m->setVisible(false);
                    }
                }
                first = false;
            }
            // The calculated case's point on this curve, drawn larger and black-rimmed, without an
            // entry of its own in the legend.
            if (c.calculated && curve.calculated) {
                auto* marker = new QScatterSeries;
                marker->setColor(curve.colour);
                marker->setBorderColor(Qt::black);
                marker->setMarkerSize(10);
                marker->append(*c.calculated, *curve.calculated);
                chart->addSeries(marker);
                marker->attachAxis(parameterAxis_);
                marker->attachAxis(axis);
                for (QLegendMarker* m : chart->legend()->markers(marker)) {
                    m->setVisible(false);
                }
            }
        }
    }
    if (firstAxis == nullptr) {
        // Nothing to draw: an empty scale keeps the bands and the parameter readable.
        firstAxis =
            valueAxis(c.axes.empty() ? QString() : qtText(sw::kNothingToDraw), Qt::darkGray);
        firstAxis->setRange(0, 1);
        firstAxis->setLabelsVisible(false);
        chart->addAxis(firstAxis, Qt::AlignLeft);
    }
    // A vertical dashed line at the calculated parameter, from the bottom to the top of the left
    // axis. It alone of the calculated items is named in the legend.
    if (c.calculated) {
        auto* line = new QLineSeries;
        line->setName(c.calculatedName);
        QPen dashed(Qt::black);
        dashed.setStyle(Qt::DashLine);
        dashed.setWidthF(1.5);
        line->setPen(dashed);
        line->append(*c.calculated, firstAxis->min());
        line->append(*c.calculated, firstAxis->max());
        chart->addSeries(line);
        line->attachAxis(parameterAxis_);
        line->attachAxis(firstAxis);
    }

    // The bands, behind the grid and the curves.
    bands_.clear();
    for (const ChartBand& band : c.bands) {
        // Band edges lie halfway to the neighbouring points, or at the point itself at either end.
        // With values [1, 2, 3, 4], a band over indices 1 to 2 covers 1.5 to 3.5, and one starting
        // at index 0 starts at 1.
        const double at = c.values[band.first];
        const double before = band.first > 0 ? c.values[band.first - 1] : at;
        const double lastAt = c.values[band.last];
        const double after = band.last + 1 < c.values.size() ? c.values[band.last + 1] : lastAt;
        DrawnBand drawn{band.label, (before + at) / 2.0, (lastAt + after) / 2.0, band.outcome};
        if (drawn.from > drawn.to) {  // a study that runs downwards
            std::swap(drawn.from, drawn.to);
        }
        auto* rect = new QGraphicsRectItem(chart);
        rect->setBrush(band.brush);
        rect->setPen(Qt::NoPen);
        rect->setZValue(0.5);  // above the plot area's background (0), below its grid (2)
        rect->setToolTip(drawn.label);
        auto* label = new QGraphicsSimpleTextItem(chart);
        label->setFont(arialFont(8));
        label->setZValue(10);
        label->setToolTip(drawn.label);
        bands_.push_back({drawn, rect, label});
    }
    // The rectangles are in scene coordinates, so they must be placed again whenever the plot area
    // moves or resizes.
    connect(chart, &QChart::plotAreaChanged, this, [this] { placeBands(); });

    // setChart gives up ownership of the previous chart without deleting it, so it is deleted
    // here, after the view has let go of it.
    QChart* previous = this->chart();
    setChart(chart);
    delete previous;
    // Places the bands at once for the area as it stands now; plotAreaChanged corrects them after
    // layout.
    placeBands();
}

// Maps a parameter value to x linearly: with an area from 100 wide 400 and an axis from 0 to 10,
// the value 2.5 lands at 200. Each rectangle is clipped to the plot area.
void StudyChart::placeBands() {
    QChart* c = chart();
    if (c == nullptr || parameterAxis_ == nullptr) {
        return;
    }
    const QRectF area = c->plotArea();
    const double min = parameterAxis_->min();
    const double width = parameterAxis_->max() - min;
    const QFontMetrics metrics(arialFont(8));
    for (const BandItem& item : bands_) {
        const double left = area.left() + (item.band.from - min) / width * area.width();
        const double right = area.left() + (item.band.to - min) / width * area.width();
        const QRectF rect(QPointF(std::max(left, area.left()), area.top()),
                          QPointF(std::min(right, area.right()), area.bottom()));
        item.rect->setRect(rect);
        // The label at the top of its band, cut to its width; none in a band too narrow for a
        // letter (its tooltip still names it).
        const QString shown =
            metrics.elidedText(item.band.label, Qt::ElideRight, static_cast<int>(rect.width()) - 4);
        // elidedText returns the ellipsis alone when no letter fits; such a band shows no label.
        // The 4 pixels leave 2 on each side.
        item.label->setText(shown == QStringLiteral("…") ? QString() : shown);
        item.label->setPos(rect.left() + 2, rect.top() + 2);
    }
}

// The bands in the order they were made, with the ends already in rising order.
std::vector<DrawnBand> StudyChart::drawnBands() const {
    std::vector<DrawnBand> drawn;
    for (const BandItem& item : bands_) {
        drawn.push_back(item.band);
    }
    return drawn;
}

}  // namespace hx
