#pragma once

#include <QBrush>
#include <QChartView>
#include <QColor>
#include <QString>
#include <optional>
#include <vector>

#include "study/study_bands.h"
#include "study/study_parameter.h"
#include "study/study_point.h"

class QGraphicsRectItem;
class QGraphicsSimpleTextItem;
class QValueAxis;

namespace hx {

/// One curve of a chart: its name in the legend, its colour, its value at each point of the study
/// (none: a gap in the curve) and at the calculation the study started from.
struct ChartCurve {
    QString name;
    QColor colour;
    std::vector<std::optional<float>> values;
    std::optional<float> calculated;
};

/// One value axis of a chart: its title, whether its scale starts at zero, and its curves, the
/// first of which gives it its colour.
struct ChartAxis {
    QString title;
    bool fromZero = false;
    std::vector<ChartCurve> curves;
};

/// A band behind the curves: the points it spans (indices), its label and how it is filled.
struct ChartBand {
    std::size_t first = 0;
    std::size_t last = 0;
    QString label;
    QBrush brush;
    PointOutcome outcome = PointOutcome::Recommended;
};

/// What a chart of any study shows: its title, the parameter's axis, the parameter's value at
/// each point, the value axes with their curves, the bands, and the calculated value with the
/// name of its dashed line.
struct ChartContent {
    QString title;
    QString parameterAxis;
    std::vector<float> values;
    std::vector<ChartAxis> axes;
    std::vector<ChartBand> bands;
    std::optional<float> calculated;
    QString calculatedName;
};

/// What the design study's chart shows.
struct StudyChartContent {
    StudyParameter parameter = StudyParameter::T2k;
    bool standard = true;
    std::vector<StudyPoint> points;
    std::vector<StudyBand> bands;
    /// The results to draw, in the order chosen.
    std::vector<StudyQuantity> quantities;
    /// The calculation the study started from, as a point: the parameter's value and the
    /// results it gave.
    std::optional<StudyPoint> calculated;
};

/// One band as the chart draws it, for a look from outside (tests): its label and where it
/// stands along the parameter.
struct DrawnBand {
    QString label;
    double from = 0;
    double to = 0;
    PointOutcome outcome = PointOutcome::Recommended;
};

/// The chart of a study: each chosen result against the parameter, one value axis per unit
/// (the first on the left, the others on the right, each coloured as its first curve, its scale
/// as studyAxisSpan gives it: a curve that runs beyond it leaves the plot at its edge); the
/// points without the result are gaps in its curve. Behind the curves, the bands of the
/// recommended pair along the parameter, each labelled with its pair or with the reason there is
/// none, from half-way to the point before to half-way to the point after; a dashed line, with
/// a marker on each curve, at the calculated value.
class StudyChart : public QChartView {
    Q_OBJECT

  public:
    explicit StudyChart(QWidget* parent = nullptr);

    /// A design study: its chosen results, one axis per unit.
    void showStudy(const StudyChartContent& content);
    /// Any study.
    void showChart(const ChartContent& content);

    /// The bands drawn now.
    std::vector<DrawnBand> drawnBands() const;
    /// The series of the curves, the line at the calculated value and its markers.
    QChart* currentChart() const { return chart(); }

  private:
    struct BandItem {
        DrawnBand band;
        QGraphicsRectItem* rect;
        QGraphicsSimpleTextItem* label;
    };
    /// Places the bands over the plot area as it stands now.
    void placeBands();

    QValueAxis* parameterAxis_ = nullptr;
    std::vector<BandItem> bands_;
};

}  // namespace hx
