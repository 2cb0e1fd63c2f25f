/*
 * A stacked widget with two pages, the chart view and a centred message label, and showExchanger
 * picks one. When there is a result and TemperatureProfile::of builds a profile, a new chart
 * replaces the old one; otherwise the label says there is no profile, in the text for a standard
 * or a user exchanger.
 */
#include "ui/windows/profile_view.h"

#include <QChart>
#include <QChartView>
#include <QLabel>
#include <optional>

#include "core/case_inputs.h"
#include "core/design_case.h"
#include "core/temperature_profile.h"
#include "ui/windows/controls.h"
#include "ui/windows/profile_chart.h"
#include "ui/windows/window_texts.h"

namespace hx {

ProfileView::ProfileView(QWidget* parent)
    : QStackedWidget(parent), chartView_(new QChartView(this)), message_(new QLabel(this)) {
    chartView_->setObjectName(QStringLiteral("profileChart"));
    chartView_->setRenderHint(QPainter::Antialiasing);
    message_->setObjectName(QStringLiteral("profileMessage"));
    message_->setAlignment(Qt::AlignCenter);
    message_->setWordWrap(true);
    message_->setFont(arialFont(12, true));
    addWidget(chartView_);
    addWidget(message_);
}

void ProfileView::showExchanger(const DesignCase& dc, bool hasResult) {
    const std::optional<TemperatureProfile> profile =
        hasResult ? TemperatureProfile::of(dc) : std::nullopt;
    if (profile) {
        showChart(dc, *profile);
        setCurrentWidget(chartView_);
        return;
    }
    message_->setText(QString::fromUtf8(isStandard(dc) ? window_text::kNoStandardProfile
                                                       : window_text::kNoUserProfile));
    setCurrentWidget(message_);
}

void ProfileView::showChart(const DesignCase& dc, const TemperatureProfile& profile) {
    // The view gives up the old chart without deleting it, so it is deleted here, only after the
    // new one is set; the first time, that is the chart the view made for itself.
    QChart* previous = chartView_->chart();
    chartView_->setChart(profileChart(dc, profile));
    delete previous;
}

}  // namespace hx
