#include "ui/windows/study_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QSpinBox>
#include <QStringList>
#include <QVBoxLayout>
#include <algorithm>

#include "core/case_inputs.h"
#include "report/number_text.h"
#include "session/session.h"
#include "study/study_bands.h"
#include "study/study_labels.h"
#include "study/study_span.h"
#include "study/study_table.h"
#include "ui/windows/controls.h"
#include "ui/windows/study_chart.h"
#include "ui/windows/study_model.h"
#include "ui/windows/study_window_texts.h"
#include "ui/windows/window_manners.h"

namespace hx {
namespace {

namespace sw = study_window_text;

/// The most points computed at once in the GUI thread: about 15 ms, no visible pause.
constexpr int kPointsAtOnce = 1001;
/// The section lengths of the catalogue [m]: pairs 1..9 are made in 1.5, 3, 4.5 and 6 m,
/// pairs 10..17 in 6, 9 and 12 m.
constexpr float kSectionLengths[] = {1.5f, 3.0f, 4.5f, 6.0f, 9.0f, 12.0f};
/// The results on the chart when the window opens: the exchanger's size and the water it needs.
constexpr StudyQuantity kShownAtFirst[] = {StudyQuantity::L_REQ, StudyQuantity::F_REQ,
                                           StudyQuantity::G2};

}  // namespace

StudyWindow::StudyWindow(Session& session)
    : StudyFrame("HX_STUDY", sw::kCaption),
      session_(session),
      outOfDate_(makeOutOfDateLine(this, "studyOutOfDate")),
      sectionLength_(new QComboBox(this)) {
    // As in the results window, above everything it qualifies.
    outOfDate_->setMargin(4);
    layout_->insertWidget(0, outOfDate_);

    sectionLength_->setObjectName(QStringLiteral("studySectionLength"));
    for (float length : kSectionLengths) {
        sectionLength_->addItem(qtText(FormatValue(length)), length);
    }
    sectionLength_->setCurrentIndex(sectionLength_->findData(kDefaultStudySectionLength));

    for (StudyQuantity q : kAllStudyQuantities) {
        addShownResult(
            qtText(studyQuantityName(q)),
            qtText(studyQuantityWhat(q)) + QStringLiteral(", ") + qtText(studyQuantityUnit(q)),
            std::find(std::begin(kShownAtFirst), std::end(kShownAtFirst), q) !=
                std::end(kShownAtFirst));
    }
    auto* sectionLabel = new QLabel(qtText(sw::kSectionLength), this);
    sectionLabel->setBuddy(sectionLength_);
    auto* metres = new QLabel(qtText(sw::kMetres), this);
    metres->setBuddy(sectionLength_);
    addToShownRow(sectionLabel);
    addToShownRow(sectionLength_);
    addToShownRow(metres);

    connect(sectionLength_, &QComboBox::currentIndexChanged, this, [this] {
        if (!updating_) {
            restudy();
        }
    });
    subscription_ = session_.subscribe([this](unsigned changes) {
        if ((changes & SessionChange::kCalculation) != 0) {
            showCalculation();
        } else {
            outOfDate_->setVisible(session_.changedSinceCalculation());
        }
    });
    orderTabs();
    showCalculation();
    parameter_->setFocus();
}

StudyWindow::~StudyWindow() = default;

StudyWindow* StudyWindow::existing() {
    return visibleWindowOf<StudyWindow>();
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

void StudyWindow::parameterChosen() {
    setParameter(chosenParameter());
}

void StudyWindow::setParameter(StudyParameter p) {
    if (!shown_) {
        return;
    }
    chooseCode(static_cast<int>(p));
    const StudyParameter chosen = chosenParameter();
    fitRangeControls(studyParameterRange(chosen, shown_->inputs),
                     qtText(studyParameterUnit(chosen)));
    const RoundSpan span =
        defaultStudySpan(shown_->inputs, chosen, chosenSectionLength(), pointCount());
    setRangeControls(span.from, span.to, pointCount());
    restudy();
}

bool StudyWindow::hasCase() const {
    return shown_ != nullptr;
}

StudyRange StudyWindow::chosenRange() const {
    return studyParameterRange(chosenParameter(), shown_->inputs);
}

StudyParameter StudyWindow::chosenParameter() const {
    return static_cast<StudyParameter>(chosenCode());
}

std::vector<StudyQuantity> StudyWindow::chosenQuantities() const {
    std::vector<StudyQuantity> chosen;
    for (std::size_t i = 0; i < kAllStudyQuantities.size(); ++i) {
        if (shownResult(i)) {
            chosen.push_back(kAllStudyQuantities[i]);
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
    readRangeControls(settings);
    settings.sectionLength = chosenSectionLength();
    status_->clear();
    if (settings.count <= kPointsAtOnce) {
        stopThread();
        showStudy(runStudy(shown_->inputs, settings), settings);
        return;
    }
    auto run = std::make_shared<StudyRun>();
    runOnThread(
        settings.count,
        [run, inputs = shown_->inputs, settings](const StudyProgress& progress) {
            *run = runStudy(inputs, settings, progress);
        },
        [this, run, settings] { showStudy(*run, settings); });
}

void StudyWindow::showStudy(const StudyRun& run, const StudySettings& settings) {
    shownSettings_ = settings;
    points_ = run.points;
    QStringList status;
    if (!run.complete) {
        status << stoppedNote(run.points.size(), settings.count);
    }
    const std::string note = extrapolationNote(points_, shown_->inputs.TM1, shown_->inputs.TM2);
    if (!note.empty()) {
        status << qtText(note);
    }
    const bool standard = isStandard(shown_->inputs);
    model_->setStudy(studyTable(points_, settings.parameter, standard, settings.sectionLength),
                     points_);
    finishShowing(status, run.complete);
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

QString StudyWindow::shownKey() const {
    return qtText(studyParameterKey(shownSettings_.parameter));
}

}  // namespace hx
