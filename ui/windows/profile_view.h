#pragma once

#include <QStackedWidget>

class QChart;
class QChartView;
class QLabel;

namespace hx {

struct DesignCase;
class TemperatureProfile;

/// The temperatures of the medium and the water along the recommended exchanger, as a chart:
/// both streams from 0 to L_REQ, the wall temperatures T_ST1 and T_ST2 where the streams are at
/// their mean temperatures, the section boundaries of the first section length as the
/// divisions of the length axis. Where the calculation found no exchanger, a text says so in
/// the chart's place.
class ProfileView : public QStackedWidget {
    Q_OBJECT

  public:
    explicit ProfileView(QWidget* parent = nullptr);

    /// Shows the profile of the exchanger the design case holds after a calculation, or the
    /// text that there is none when `hasResult` is false.
    void showExchanger(const DesignCase& dc, bool hasResult);

  private:
    void showChart(const DesignCase& dc, const TemperatureProfile& profile);

    QChartView* chartView_;
    QLabel* message_;
};

}  // namespace hx
