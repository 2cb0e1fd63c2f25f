#pragma once

#include <QString>

class QChart;

namespace hx {

struct DesignCase;
class TemperatureProfile;

/// How the profile is drawn: in a window, or on paper, where it is narrower and the page sets
/// its title and notes beside it.
struct ProfileChartStyle {
    double fontSize = 9.0;        ///< Arial, for every text; the title one point larger [pt]
    int maxLengthDivisions = 20;  ///< at most this many, so that the length labels stay readable
    bool titles = true;           ///< the chart's title, and the divisions' note on the length axis
};

/// The chart of the temperatures along the exchanger the design case holds: both streams from
/// 0 to L_REQ, the wall temperatures T_ST1 and T_ST2 where the streams are at their mean
/// temperatures, the section boundaries of the first section length as the divisions of the
/// length axis, the legend beside the plot. The caller owns the chart.
QChart* profileChart(const DesignCase& dc, const TemperatureProfile& profile,
                     const ProfileChartStyle& style = {});

/// What the divisions of the length axis mark ("(деления — границы секций длиной 6 м)"), with
/// the blanks that set it apart from the axis' name; empty when the exchanger has no section
/// length.
QString divisionsNote(const DesignCase& dc, const TemperatureProfile& profile,
                      int maxLengthDivisions);

}  // namespace hx
