#include "ui/windows/study_window.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QSplitter>
#include <QStringList>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "core/case_inputs.h"
#include "report/number_text.h"
#include "session/session.h"
#include "study/study_bands.h"
#include "study/study_labels.h"
#include "study/study_span.h"
#include "study/study_table.h"
#include "tables/export_table.h"
#include "tables/xlsx_workbook.h"
#include "ui/windows/controls.h"
#include "ui/windows/file_dialogs.h"
#include "ui/windows/study_chart.h"
#include "ui/windows/study_model.h"
#include "ui/windows/study_runner.h"
#include "ui/windows/study_window_texts.h"
#include "ui/windows/table_pane.h"
#include "ui/windows/window_manners.h"
#include "ui/windows/window_texts.h"

namespace hx {
namespace {

namespace sw = study_window_text;

const QColor kGrey(128, 128, 128);  // the results window's background

/// The most points computed at once in the GUI thread: about 15 ms, no visible pause.
constexpr int kPointsAtOnce = 1001;
/// The lowest the chart is made to leave the table its third of the window [px].
constexpr int kSmallestChart = 240;
/// How often the progress bar of a large study is brought up to date [ms].
constexpr int kProgressInterval = 50;
/// The section lengths of the catalogue [m]: pairs 1..9 are made in 1.5, 3, 4.5 and 6 m,
/// pairs 10..17 in 6, 9 and 12 m.
constexpr float kSectionLengths[] = {1.5f, 3.0f, 4.5f, 6.0f, 9.0f, 12.0f};
/// The results on the chart when the window opens: the exchanger's size and the water it needs.
constexpr StudyQuantity kShownAtFirst[] = {StudyQuantity::L_REQ, StudyQuantity::F_REQ,
                                           StudyQuantity::G2};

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

}  // namespace

StudyWindow::StudyWindow(Session& session)
    : session_(session),
      outOfDate_(makeOutOfDateLine(this, "studyOutOfDate")),
      parameter_(new QComboBox(this)),
      from_(new QDoubleSpinBox(this)),
      to_(new QDoubleSpinBox(this)),
      count_(new QSpinBox(this)),
      wholeRange_(button(this, "studyWholeRange", sw::kWholeRange)),
      sectionLength_(new QComboBox(this)),
      chart_(new StudyChart),
      model_(new StudyModel(this)),
      pane_(new TablePane({"studyTable", "studyCopy", "studySaveCsv", "studySaveXlsx",
                           sw::kSaveCsvCaption, sw::kSaveXlsxCaption, kButtonHeight})),
      table_(pane_->view()),
      pngButton_(button(this, "studySavePng", sw::kSavePng)),
      progress_(new QProgressBar(this)),
      cancelButton_(button(this, "studyCancel", sw::kCancel)),
      status_(new QLabel(this)),
      runner_(new StudyRunner(this)),
      progressTimer_(new QTimer(this)) {
    setObjectName(QStringLiteral("HX_STUDY"));
    makeAddedWindow(this);
    setWindowTitle(qtText(sw::kCaption));
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(arialFont(9));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, kGrey);
    setPalette(p);

    // As in the results window, above everything it qualifies.
    outOfDate_->setMargin(4);

    parameter_->setObjectName(QStringLiteral("studyParameter"));
    from_->setObjectName(QStringLiteral("studyFrom"));
    to_->setObjectName(QStringLiteral("studyTo"));
    count_->setObjectName(QStringLiteral("studyPoints"));
    sectionLength_->setObjectName(QStringLiteral("studySectionLength"));
    for (QDoubleSpinBox* box : {from_, to_}) {
        // A value typed is taken when it is complete (Enter, or the focus leaves), not at each
        // key; the arrows and the wheel take each step at once.
        box->setKeyboardTracking(false);
        box->setMinimumWidth(110);
    }
    count_->setRange(1, kMaxStudyPoints);
    count_->setValue(kDefaultStudyPoints);
    count_->setKeyboardTracking(false);
    for (float length : kSectionLengths) {
        sectionLength_->addItem(qtText(FormatValue(length)), length);
    }
    sectionLength_->setCurrentIndex(sectionLength_->findData(kDefaultStudySectionLength));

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

    auto* showRow = new QHBoxLayout;
    showRow->addWidget(new QLabel(qtText(sw::kShow), this));
    for (StudyQuantity q : kAllStudyQuantities) {
        auto* box = new QCheckBox(qtText(studyQuantityName(q)), this);
        box->setObjectName(QStringLiteral("studyShow_") + qtText(studyQuantityName(q)));
        box->setToolTip(qtText(studyQuantityWhat(q)) + QStringLiteral(", ") +
                        qtText(studyQuantityUnit(q)));
        box->setChecked(std::find(std::begin(kShownAtFirst), std::end(kShownAtFirst), q) !=
                        std::end(kShownAtFirst));
        show_[static_cast<std::size_t>(q)] = box;
        showRow->addWidget(box);
        connect(box, &QCheckBox::toggled, this, [this] { redraw(); });
    }
    showRow->addWidget(buddyLabel(this, sw::kSectionLength, sectionLength_));
    showRow->addWidget(sectionLength_);
    showRow->addWidget(buddyLabel(this, sw::kMetres, sectionLength_));
    showRow->addStretch();

    table_->setModel(model_);
    // The widths from the first rows: measuring ten thousand would be a visible pause.
    table_->horizontalHeader()->setResizeContentsPrecision(200);
    pane_->setTable([this] { return model_->table(); },
                    [this](const char* suffix) { return offeredName(suffix); });
    // Flush with the chart above it.
    pane_->layout()->setContentsMargins(0, 0, 0, 0);
    QHBoxLayout* buttons = pane_->buttons();
    buttons->addWidget(pngButton_);

    auto* split = new QSplitter(Qt::Vertical);
    split->addWidget(chart_);
    split->addWidget(pane_);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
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

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(outOfDate_);
    layout->addLayout(settingsRow);
    layout->addLayout(showRow);
    layout->addWidget(split, 1);

    connect(parameter_, &QComboBox::currentIndexChanged, this, [this] {
        if (!updating_) {
            setParameter(chosenParameter());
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
    connect(sectionLength_, &QComboBox::currentIndexChanged, this, [this] {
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
    connect(runner_, &StudyRunner::finished, this,
            [this](const StudyRun& run, const StudySettings& settings) {
                progressTimer_->stop();
                showStudy(run, settings);
            });
    progressTimer_->setInterval(kProgressInterval);
    connect(progressTimer_, &QTimer::timeout, this, [this] { showProgress(); });

    resize(1180, 820);
    subscription_ = session_.subscribe([this](unsigned changes) {
        if ((changes & SessionChange::kCalculation) != 0) {
            showCalculation();
        } else {
            outOfDate_->setVisible(session_.changedSinceCalculation());
        }
    });
    showCalculation();
    parameter_->setFocus();
}

StudyWindow::~StudyWindow() = default;

namespace {

/// The least height a layout gives `widget` [px]: its own minimum where one is set, else its hint.
int leastHeight(const QWidget* widget) {
    return widget->minimumHeight() > 0 ? widget->minimumHeight()
                                       : widget->minimumSizeHint().height();
}

}  // namespace

void StudyWindow::resizeEvent(QResizeEvent* event) {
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

StudyWindow* StudyWindow::existing() {
    return visibleWindowOf<StudyWindow>();
}

bool StudyWindow::studying() const {
    return runner_->running();
}

void StudyWindow::showCalculation() {
    shown_ = session_.snapshot();
    outOfDate_->setVisible(session_.changedSinceCalculation());
    if (!shown_) {
        return;
    }
    const DesignCase& inputs = shown_->inputs;
    const std::optional<StudyParameter> before =
        parameter_->count() > 0 ? std::optional(chosenParameter()) : std::nullopt;
    updating_ = true;
    parameter_->clear();
    for (StudyParameter p : kStudyParameters) {
        if (isStudyParameterOf(p, inputs)) {
            parameter_->addItem(
                qtText(sw::kParameterEntry)
                    .arg(qtText(studyParameterLabel(p)), qtText(studyParameterWhat(p)),
                         qtText(studyParameterUnit(p))),
                static_cast<int>(p));
        }
    }
    // The user's own exchanger has one section length, its own.
    sectionLength_->setEnabled(isStandard(inputs));
    const int kept = before ? parameter_->findData(static_cast<int>(*before)) : -1;
    parameter_->setCurrentIndex(
        kept >= 0 ? kept : parameter_->findData(static_cast<int>(StudyParameter::T2k)));
    updating_ = false;
    setParameter(chosenParameter());
}

void StudyWindow::setParameter(StudyParameter p) {
    if (!shown_) {
        return;
    }
    updating_ = true;
    const int index = parameter_->findData(static_cast<int>(p));
    if (index >= 0) {
        parameter_->setCurrentIndex(index);
    }
    fitRangeControls();
    const RoundSpan span =
        defaultStudySpan(shown_->inputs, chosenParameter(), chosenSectionLength(), count_->value());
    from_->setValue(span.from);
    to_->setValue(span.to);
    updating_ = false;
    restudy();
}

void StudyWindow::showWholeRange() {
    if (!shown_) {
        return;
    }
    const StudyRange range = studyParameterRange(chosenParameter(), shown_->inputs);
    const RoundSpan span = admittedRoundSpan(range, range.lower, range.upper, count_->value());
    setRange(span.from, span.to, count_->value());
}

void StudyWindow::setRange(double from, double to, int count) {
    updating_ = true;
    from_->setValue(from);
    to_->setValue(to);
    count_->setValue(count);
    updating_ = false;
    restudy();
}

void StudyWindow::fitRangeControls() {
    const StudyParameter p = chosenParameter();
    const StudyRange range = studyParameterRange(p, shown_->inputs);
    const QString unit = qtText(studyParameterUnit(p));
    for (QDoubleSpinBox* box : {from_, to_}) {
        box->setDecimals(decimalsFor(range));
        box->setRange(range.lower, range.upper);
        box->setSingleStep((double{range.upper} - range.lower) / 100.0);
        box->setSuffix(unit);
    }
}

StudyParameter StudyWindow::chosenParameter() const {
    return static_cast<StudyParameter>(parameter_->currentData().toInt());
}

std::vector<StudyQuantity> StudyWindow::chosenQuantities() const {
    std::vector<StudyQuantity> chosen;
    for (StudyQuantity q : kAllStudyQuantities) {
        if (show_[static_cast<std::size_t>(q)]->isChecked()) {
            chosen.push_back(q);
        }
    }
    return chosen;
}

float StudyWindow::chosenSectionLength() const {
    return sectionLength_->currentData().toFloat();
}

void StudyWindow::restudy() {
    if (!shown_) {
        return;
    }
    StudySettings settings;
    settings.parameter = chosenParameter();
    settings.from = static_cast<float>(from_->value());
    settings.to = static_cast<float>(to_->value());
    settings.count = count_->value();
    settings.sectionLength = chosenSectionLength();
    settings.roundValues = true;
    status_->clear();
    if (settings.count <= kPointsAtOnce) {
        runner_->discard();
        progressTimer_->stop();
        progress_->hide();
        cancelButton_->hide();
        showStudy(runStudy(shown_->inputs, settings), settings);
        return;
    }
    progress_->setRange(0, settings.count);
    progress_->setValue(0);
    progress_->show();
    cancelButton_->show();
    runner_->start(shown_->inputs, settings);
    progressTimer_->start();
}

void StudyWindow::showProgress() {
    progress_->setValue(runner_->done());
}

void StudyWindow::showStudy(const StudyRun& run, const StudySettings& settings) {
    progress_->hide();
    cancelButton_->hide();
    shownSettings_ = settings;
    points_ = run.points;
    complete_ = run.complete;
    QStringList status;
    if (!run.complete) {
        status << qtText(sw::kStopped)
                      .arg(static_cast<qsizetype>(run.points.size()))
                      .arg(settings.count);
    }
    const std::string note = extrapolationNote(points_, shown_->inputs.TM1, shown_->inputs.TM2);
    if (!note.empty()) {
        status << qtText(note);
    }
    status_->setText(status.join(QLatin1Char(' ')));
    const bool standard = isStandard(shown_->inputs);
    model_->setStudy(studyTable(points_, settings.parameter, standard, settings.sectionLength),
                     points_);
    table_->resizeColumnsToContents();
    redraw();
    emit studyShown();
}

void StudyWindow::redraw() {
    if (!shown_) {
        return;
    }
    const bool standard = isStandard(shown_->inputs);
    StudyChartContent content;
    content.parameter = shownSettings_.parameter;
    content.standard = standard;
    content.points = points_;
    content.bands = studyBands(points_, standard);
    content.quantities = chosenQuantities();
    content.calculated =
        finishedPoint(studyParameterValue(shown_->inputs, shownSettings_.parameter), shown_->result,
                      shown_->variants, shownSettings_.sectionLength);
    chart_->showStudy(content);
}

void StudyWindow::copySelection() {
    pane_->copySelection();
}

bool StudyWindow::writeCsv(const QString& path) {
    return pane_->writeCsv(path);
}

bool StudyWindow::writeXlsx(const QString& path) {
    return pane_->writeXlsx(path);
}

bool StudyWindow::writePng(const QString& path) {
    return writeWholeFile(this, path, [this] {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        chart_->grab().save(&buffer, "PNG");
        return png.toStdString();
    });
}

/// The file name offered for a table or chart of the study: "Исследование T2k.csv".
QString StudyWindow::offeredName(const char* suffix) const {
    return qtText(sw::kFileName).arg(qtText(studyParameterKey(shownSettings_.parameter))) +
           QLatin1Char('.') + QLatin1String(suffix);
}

}  // namespace hx
