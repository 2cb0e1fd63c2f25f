#include "ui/windows/study_frame.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "study/study_run.h"
#include "study/study_span.h"
#include "ui/windows/controls.h"
#include "ui/windows/file_dialogs.h"
#include "ui/windows/study_chart.h"
#include "ui/windows/study_model.h"
#include "ui/windows/study_window_texts.h"
#include "ui/windows/tab_order.h"
#include "ui/windows/table_pane.h"
#include "ui/windows/window_manners.h"

namespace hx {
namespace {

namespace sw = study_window_text;

const QColor kGrey(128, 128, 128);  // the results window's background

/// The lowest the chart is made to leave the table its third of the window [px]: its title, the
/// parameter's axis and the legend take some 165 px at 9 pt, and the plot between them must hold
/// the longest title of a vertical axis ("T1k, T2k, гр.Цельс.", 111 px) and a few ticks; in less,
/// the axis draws its title and labels as "…".
constexpr int kSmallestChart = 300;
/// The chart's share of the height the chart and the table have together when the window opens:
/// three fifths, as the splitter's stretch gives them anything the window gains.
constexpr int kChartShare = 3;
constexpr int kTableShare = 2;
/// How often the progress bar of a study on its thread is brought up to date [ms].
constexpr int kProgressInterval = 50;
/// The least height of the window's buttons [px].
constexpr int kButtonHeight = 28;

QPushButton* button(QWidget* parent, const char* name, const char* caption) {
    return makeTableButton(parent, name, caption, kButtonHeight);
}

QLabel* buddyLabel(QWidget* parent, const char* caption, QWidget* buddy) {
    auto* label = new QLabel(qtText(caption), parent);
    label->setBuddy(buddy);
    return label;
}

/// Digits after the point that show a value of the range distinctly: two for temperatures and
/// flows, more for small ranges.
int decimalsFor(const StudyRange& range) {
    const double span = std::max(std::fabs(double{range.upper}), 1e-9);
    return std::clamp(4 - static_cast<int>(std::floor(std::log10(span))), 2, 8);
}

/// The least height a layout gives `widget` [px]: its own minimum where one is set, else its hint.
int leastHeight(const QWidget* widget) {
    return widget->minimumHeight() > 0 ? widget->minimumHeight()
                                       : widget->minimumSizeHint().height();
}

}  // namespace

StudyFrame::StudyFrame(const char* name, const char* caption, QWidget* parent)
    : QWidget(parent),
      layout_(new QVBoxLayout(this)),
      parameter_(new QComboBox(this)),
      chart_(new StudyChart),
      model_(new StudyModel(this)),
      status_(new QLabel(this)),
      from_(new QDoubleSpinBox(this)),
      to_(new QDoubleSpinBox(this)),
      count_(new QSpinBox(this)),
      table_(nullptr),
      shownRow_(new QHBoxLayout),
      wholeRange_(button(this, "studyWholeRange", sw::kWholeRange)),
      split_(new QSplitter(Qt::Vertical)),
      pane_(new TablePane({"studyTable", "studyCopy", "studySaveCsv", "studySaveXlsx",
                           sw::kSaveCsvCaption, sw::kSaveXlsxCaption, kButtonHeight})),
      pngButton_(button(this, "studySavePng", sw::kSavePng)),
      progress_(new QProgressBar(this)),
      cancelButton_(button(this, "studyCancel", sw::kCancel)),
      runner_(new StudyRunner(this)),
      progressTimer_(new QTimer(this)) {
    setObjectName(QString::fromLatin1(name));
    makeAddedWindow(this);
    setWindowTitle(qtText(caption));
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(arialFont(9));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, kGrey);
    setPalette(p);
    table_ = pane_->view();

    parameter_->setObjectName(QStringLiteral("studyParameter"));
    from_->setObjectName(QStringLiteral("studyFrom"));
    to_->setObjectName(QStringLiteral("studyTo"));
    count_->setObjectName(QStringLiteral("studyPoints"));
    for (QDoubleSpinBox* box : {from_, to_}) {
        // A value typed is taken when it is complete (Enter, or the focus leaves), not at each
        // key; the arrows and the wheel take each step at once.
        box->setKeyboardTracking(false);
        box->setMinimumWidth(110);
    }
    count_->setRange(1, kMaxStudyPoints);
    count_->setValue(kDefaultStudyPoints);
    count_->setKeyboardTracking(false);

    auto* settingsRow = new QHBoxLayout;
    settingsRow->addWidget(buddyLabel(this, sw::kParameter, parameter_));
    settingsRow->addWidget(parameter_, 1);
    settingsRow->addWidget(buddyLabel(this, sw::kFrom, from_));
    settingsRow->addWidget(from_);
    settingsRow->addWidget(buddyLabel(this, sw::kTo, to_));
    settingsRow->addWidget(to_);
    settingsRow->addWidget(buddyLabel(this, sw::kPoints, count_));
    settingsRow->addWidget(count_);
    settingsRow->addWidget(wholeRange_);

    shownRow_->addWidget(new QLabel(qtText(sw::kShow), this));
    shownRow_->addStretch();

    table_->setModel(model_);
    // The widths from the first rows: measuring ten thousand would be a visible pause.
    table_->horizontalHeader()->setResizeContentsPrecision(200);
    pane_->setTable([this] { return model_->table(); },
                    [this](const char* suffix) { return offeredName(suffix); });
    // Flush with the chart above it.
    pane_->layout()->setContentsMargins(0, 0, 0, 0);
    QHBoxLayout* buttons = pane_->buttons();
    buttons->addWidget(pngButton_);

    split_->addWidget(chart_);
    split_->addWidget(pane_);
    split_->setStretchFactor(0, kChartShare);
    split_->setStretchFactor(1, kTableShare);
    // The chart gives way to the table (see resizeEvent) down to a height that still reads.
    chart_->setMinimumHeight(kSmallestChart);

    progress_->setObjectName(QStringLiteral("studyProgress"));
    progress_->setFormat(qtText(sw::kProgress));
    status_->setObjectName(QStringLiteral("studyStatus"));
    status_->setWordWrap(true);
    // Beside the table's buttons, where it takes no room from the chart.
    buttons->addWidget(progress_, 1);
    buttons->addWidget(cancelButton_);
    buttons->addWidget(status_, 1);
    progress_->hide();
    cancelButton_->hide();

    layout_->addLayout(settingsRow);
    layout_->addLayout(shownRow_);
    layout_->addWidget(split_, 1);

    connect(parameter_, &QComboBox::currentIndexChanged, this, [this] {
        if (!updating_) {
            parameterChosen();
        }
    });
    for (QDoubleSpinBox* box : {from_, to_}) {
        connect(box, &QDoubleSpinBox::valueChanged, this, [this] {
            if (!updating_) {
                restudy();
            }
        });
    }
    connect(count_, &QSpinBox::valueChanged, this, [this] {
        if (!updating_) {
            restudy();
        }
    });
    connect(wholeRange_, &QPushButton::clicked, this, [this] { showWholeRange(); });
    connect(pngButton_, &QPushButton::clicked, this, [this] {
        askFileToSave(this, sw::kSavePngCaption, offeredName("png"), sw::kPngFilter, "png",
                      [this](const QString& path) { writePng(path); });
    });
    connect(cancelButton_, &QPushButton::clicked, this, [this] { runner_->cancel(); });
    progressTimer_->setInterval(kProgressInterval);
    connect(progressTimer_, &QTimer::timeout, this, [this] { showProgress(); });
    resize(1180, 820);
}

StudyFrame::~StudyFrame() = default;

void StudyFrame::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The table at least a third of the window, whatever the splitter was left at: its rows are
    // what a study is read from. A window made lower than designed (beside its opener on a small
    // screen) must not grow again past the height it was given, which would put it off the
    // screen: there the chart gives way, below its usual smallest height, to what the controls
    // and the table's third leave.
    const int controls =
        layout()->minimumSize().height() - leastHeight(chart_) - leastHeight(table_);
    const int room = height() - controls;  // for the chart and the table together
    const int third = (height() + 2) / 3;
    const int chart = std::clamp(room - third, 0, kSmallestChart);
    chart_->setMinimumHeight(chart);
    table_->setMinimumHeight(std::max(1, std::min(third, room - chart)));
}

void StudyFrame::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (shared_) {
        return;
    }
    // At first the splitter gives the table all its size hint asks and the chart only its least
    // height; the window opens with the chart on its share instead. Later the user's dragging
    // of the splitter stands.
    shared_ = true;
    const QList<int> sizes = split_->sizes();
    const int both = sizes.value(0) + sizes.value(1);
    const int chart = both * kChartShare / (kChartShare + kTableShare);
    split_->setSizes({chart, both - chart});
}

bool StudyFrame::studying() const {
    return runner_->running();
}

void StudyFrame::showWholeRange() {
    if (!hasCase()) {
        return;
    }
    const StudyRange range = chosenRange();
    const RoundSpan span = admittedRoundSpan(range, range.lower, range.upper, pointCount());
    setRange(span.from, span.to, pointCount());
}

void StudyFrame::setRange(double from, double to, int count) {
    if (refusesRange(from, to)) {
        return;
    }
    setRangeControls(from, to, count);
    restudy();
}

QString StudyFrame::offeredName(const char* suffix) const {
    return qtText(sw::kFileName).arg(shownKey()) + QLatin1Char('.') + QLatin1String(suffix);
}

void StudyFrame::addShownResult(const QString& name, const QString& tip, bool checked) {
    auto* box = new QCheckBox(name, this);
    box->setObjectName(QStringLiteral("studyShow_") + name);
    box->setToolTip(tip);
    box->setChecked(checked);
    addToShownRow(box);
    connect(box, &QCheckBox::toggled, this, [this] { redraw(); });
    shownResults_.push_back(box);
}

void StudyFrame::orderTabs() {
    orderTabsAsLaidOut(layout_);
}

bool StudyFrame::shownResult(std::size_t i) const {
    return shownResults_.at(i)->isChecked();
}

void StudyFrame::addToShownRow(QWidget* widget) {
    shownRow_->insertWidget(shownRow_->count() - 1, widget);  // before the stretch
}

int StudyFrame::chosenCode() const {
    return parameter_->currentData().toInt();
}

void StudyFrame::chooseCode(int code) {
    const int index = parameter_->findData(code);
    if (index < 0) {
        return;
    }
    const bool before = updating_;
    updating_ = true;
    parameter_->setCurrentIndex(index);
    updating_ = before;
}

void StudyFrame::fitRangeControls(const StudyRange& range, const QString& unit, bool whole) {
    const bool before = updating_;
    updating_ = true;  // a value clamped to the new range is not a change of the user's
    for (QDoubleSpinBox* box : {from_, to_}) {
        box->setDecimals(whole ? 0 : decimalsFor(range));
        box->setRange(range.lower, range.upper);
        box->setSingleStep(whole ? 1.0 : (double{range.upper} - range.lower) / 100.0);
        box->setSuffix(unit);
    }
    updating_ = before;
}

int StudyFrame::pointCount() const {
    return count_->value();
}

double StudyFrame::rangeFrom() const {
    return from_->value();
}

double StudyFrame::rangeTo() const {
    return to_->value();
}

void StudyFrame::setRangeControls(double from, double to, int count) {
    const bool before = updating_;
    updating_ = true;
    from_->setValue(from);
    to_->setValue(to);
    count_->setValue(count);
    updating_ = before;
}

void StudyFrame::runOnThread(int count, StudyRunner::Work work, StudyRunner::Delivery deliver) {
    progress_->setRange(0, count);
    progress_->setValue(0);
    progress_->show();
    cancelButton_->show();
    runner_->start(std::move(work), [this, deliver = std::move(deliver)] {
        progressTimer_->stop();
        progress_->hide();
        cancelButton_->hide();
        deliver();
    });
    progressTimer_->start();
}

void StudyFrame::stopThread() {
    runner_->discard();
    progressTimer_->stop();
    progress_->hide();
    cancelButton_->hide();
}

void StudyFrame::showProgress() {
    progress_->setValue(runner_->done());
}

QString StudyFrame::stoppedNote(std::size_t shown, int asked) {
    return qtText(sw::kStopped).arg(static_cast<qsizetype>(shown)).arg(asked);
}

void StudyFrame::finishShowing(const QStringList& status, bool complete) {
    complete_ = complete;
    status_->setText(status.join(QLatin1Char(' ')));
    table_->resizeColumnsToContents();
    redraw();
    emit studyShown();
}

void StudyFrame::copySelection() {
    pane_->copySelection();
}

bool StudyFrame::writeCsv(const QString& path) {
    return pane_->writeCsv(path);
}

bool StudyFrame::writeXlsx(const QString& path) {
    return pane_->writeXlsx(path);
}

bool StudyFrame::writePng(const QString& path) {
    return writeWholeFile(this, path, [this] {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        chart_->grab().save(&buffer, "PNG");
        return png.toStdString();
    });
}

}  // namespace hx
