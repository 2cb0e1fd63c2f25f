/*
 * Builds the Qt chart of both stream temperatures along the exchanger, and the note that says what
 * the length axis' divisions mark. profileChart samples the profile into two line series, adds a
 * dashed vertical line at the mean place between the two stream temperatures there and one square
 * marker for each wall temperature, then sets up the length and temperature axes and attaches
 * every series to both. divisionsNote and the axis both get their spacing from firstSectionLength
 * and sectionsPerDivision with the same arguments, so the note and the ticks agree.
 */
#include "ui/windows/profile_chart.h"

#include <QChart>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>

#include "core/design_case.h"
#include "core/temperature_profile.h"
#include "report/number_text.h"
#include "ui/windows/controls.h"
#include "ui/windows/window_texts.h"

namespace hx {
namespace {

const QColor kMediumColour(192, 0, 0);  // the dark red of the start window's title
const QColor kWaterColour(0, 64, 192);
/// Enough points for the curve to look smooth at any window size.
constexpr int kCurveIntervals = 200;

QString formatted(float x) {
    return QString::fromStdString(FormatValue(x));
}

// The window texts are UTF-8, so they are converted with fromUtf8 to keep their non-ASCII letters.
QString text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// An empty line series, 2 wide in the stream's colour; the caller appends the points, and the
// chart takes ownership once the series is added.
QLineSeries* curve(const QString& name, const QColor& colour) {
    auto* series = new QLineSeries;
    series->setName(name);
    QPen pen(colour);
    pen.setWidthF(2.0);
    series->setPen(pen);
    return series;
}

// A series of the single point (x, y), drawn as an 11-pixel square with a black border.
QScatterSeries* marker(const QString& name, const QColor& colour, double x, double y) {
    auto* series = new QScatterSeries;
    series->setName(name);
    series->setColor(colour);
    series->setBorderColor(Qt::black);
    series->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
    series->setMarkerSize(11);
    series->append(x, y);
    return series;
}

}  // namespace

QString divisionsNote(const DesignCase& dc, const TemperatureProfile& profile,
                      int maxLengthDivisions) {
    const float section = firstSectionLength(dc);
    // The negated test also turns away NaN, not just zero and negative lengths.
    if (!(section > 0.0f)) {
        return {};
    }
    // How many sections one axis division spans, so that there are at most maxLengthDivisions
    // divisions; the same call sets the ticks in profileChart.
    const int perDivision = sectionsPerDivision(profile.length(), section, maxLengthDivisions);
    // The one-section text takes only the length; the other takes the count as %1 and the length
    // as %2.
    return perDivision == 1 ? text(window_text::kSectionDivisions).arg(formatted(section))
                            : text(window_text::kSeveralSectionDivisions)
                                  .arg(perDivision)
                                  .arg(formatted(section));
}

QChart* profileChart(const DesignCase& dc, const TemperatureProfile& profile,
                     const ProfileChartStyle& style) {
    const double fontSize = style.fontSize;
    // Each legend name carries the stream's inlet and outlet temperatures as %1 and %2.
    auto* medium = curve(text(window_text::kMediumSeries).arg(formatted(dc.T1n), formatted(dc.T1k)),
                         kMediumColour);
    auto* water = curve(text(window_text::kWaterSeries).arg(formatted(dc.T2n), formatted(dc.T2k)),
                        kWaterColour);
    // Both series get the same x values, one point per interval boundary.
    for (const ProfilePoint& p : profile.points(kCurveIntervals)) {
        medium->append(p.x, p.T1);
        water->append(p.x, p.T2);
    }
    // The wall temperatures belong to the streams' mean temperatures.
    const double meanPlace = profile.meanPlace();
    const ProfilePoint mean = profile.at(meanPlace);
    auto* means = new QLineSeries;
    means->setName(text(window_text::kMeanTemperatures));
    QPen dashed(Qt::darkGray);
    dashed.setStyle(Qt::DashLine);
    dashed.setWidthF(1.5);
    means->setPen(dashed);
    // A vertical segment from the water's to the medium's temperature at the mean place; the wall
    // markers sit on the same x.
    means->append(meanPlace, mean.T2);
    means->append(meanPlace, mean.T1);
    auto* mediumWall = marker(text(window_text::kMediumWall).arg(formatted(dc.T_ST1)),
                              kMediumColour, meanPlace, dc.T_ST1);
    auto* waterWall = marker(text(window_text::kWaterWall).arg(formatted(dc.T_ST2)), kWaterColour,
                             meanPlace, dc.T_ST2);

    auto* chart = new QChart;
    if (style.titles) {
        chart->setTitle(text(window_text::kProfileTitle));
    }
    chart->setTitleFont(arialFont(fontSize + 1.0, false, true));
    // The order of adding is the order of the legend's entries.
    for (QAbstractSeries* series :
         std::initializer_list<QAbstractSeries*>{medium, water, means, mediumWall, waterWall}) {
        chart->addSeries(series);
    }
    // Beside the plot, where the long names never get cut.
    chart->legend()->setAlignment(Qt::AlignRight);
    chart->legend()->setFont(arialFont(fontSize));

    auto* length = new QValueAxis;
    length->setRange(0, profile.length());
    length->setLabelFormat(QStringLiteral("%.4g"));
    QString lengthTitle = text(window_text::kLengthAxis);
    const float section = firstSectionLength(dc);
    // Without a positive section length the axis keeps Qt's default ticks and its title gets no
    // note.
    if (section > 0.0f) {
        const int perDivision =
            sectionsPerDivision(profile.length(), section, style.maxLengthDivisions);
        length->setTickType(QValueAxis::TicksDynamic);
        // Dynamic ticks anchored at 0 fall on multiples of the interval, so with sections of 6 and
        // 2 per division they mark 0, 12, 24 and so on, the section boundaries.
        length->setTickAnchor(0);
        length->setTickInterval(double{section} * perDivision);
        if (style.titles) {
            // The note brings its own leading blanks, so it is appended directly.
            lengthTitle += divisionsNote(dc, profile, style.maxLengthDivisions);
        }
    }
    length->setTitleText(lengthTitle);

    auto* temperature = new QValueAxis;
    temperature->setTitleText(text(window_text::kTemperatureAxis));
    temperature->setLabelFormat(QStringLiteral("%.4g"));
    // The lower end is the lowest of T2n, T_ST2 and T_ST1, the upper the highest of T1n and T_ST1;
    // applyNiceNumbers then widens the range to round values.
    const double low = std::min({double{dc.T2n}, double{dc.T_ST2}, double{dc.T_ST1}});
    const double high = std::max({double{dc.T1n}, double{dc.T_ST1}});
    temperature->setRange(low, high);
    temperature->applyNiceNumbers();

    for (QValueAxis* axis : {length, temperature}) {
        axis->setTitleFont(arialFont(fontSize, false, true));
        axis->setLabelsFont(arialFont(fontSize));
    }
    chart->addAxis(length, Qt::AlignBottom);
    chart->addAxis(temperature, Qt::AlignLeft);
    // Axes must belong to the chart before a series can attach to them, so this loop comes after
    // addAxis; it covers all five series.
    for (QAbstractSeries* series : chart->series()) {
        series->attachAxis(length);
        series->attachAxis(temperature);
    }

    return chart;
}

}  // namespace hx
