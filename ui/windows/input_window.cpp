#include "ui/windows/input_window.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QKeySequence>
#include <QLabel>
#include <QRadioButton>
#include <QShortcut>
#include <algorithm>
#include <exception>

#include "cases/case_file.h"
#include "core/design_case.h"
#include "core/fixed_text.h"
#include "core/water.h"
#include "report/number_text.h"
#include "ui/state_file.h"
#include "ui/toolkit.h"
#include "ui/value_prompt.h"
#include "ui/windows/controls.h"
#include "ui/windows/file_dialogs.h"
#include "ui/windows/results_window.h"
#include "ui/windows/row_list.h"
#include "ui/windows/window_texts.h"
#include "ui/windows/wrapped_button.h"

namespace hx {

namespace {

const QColor kLightYellow(255, 255, 128);
const QColor kGreen(0, 255, 0);
const QColor kGrey(128, 128, 128);

/// MEDIUM of a liquid and of a gas.
constexpr std::int16_t kLiquid = 1;
constexpr std::int16_t kGas = 2;

/// The option buttons' indices.
constexpr int kLiquidIndex = 0;
constexpr int kGasIndex = 1;

std::size_t indexOf(InputList list) {
    return static_cast<std::size_t>(list);
}

RowList* makeList(QWidget* parent, const char* name) {
    auto* list = new RowList(parent);
    list->setObjectName(QString::fromLatin1(name));
    return list;
}

}  // namespace

InputWindow::InputWindow(DesignCase& dc, Toolkit& toolkit, const StateFile* state)
    : dc_(dc),
      toolkit_(toolkit),
      state_(state),
      enterDataButton_(makeButton(this, "F6_K0", window_text::kEnterDataButton)),
      stage2Button_(makeButton(this, "F6_K1", window_text::kStage2Button)),
      stage3Button_(makeButton(this, "F6_K2", window_text::kStage3Button)),
      calculateButton_(makeButton(this, "F6_K3", window_text::kCalculateButton)),
      exitButton_(makeButton(this, "F6_K4", window_text::kInputExitButton)),
      liquidOption_(makeOption(this, "F6_O0", window_text::kLiquidOption, kGreen)),
      gasOption_(makeOption(this, "F6_O1", window_text::kGasOption, kGrey)),
      mediumGroup_(new QButtonGroup(this)),
      beginHint_(makeLabel(this, "F6_M0", window_text::kBeginHint)),
      mainHeading_(makeLabel(this, "F6_M1", window_text::kMainParametersHeading)),
      checkRequest_(makeLabel(this, "F6_M2", window_text::kCheckRequest)),
      nextStep_(makeLabel(this, "F6_M3", "")),
      propertiesHeading_(makeLabel(this, "F6_M4", window_text::kPropertiesHeading)),
      mediumHeading_(makeLabel(this, "F6_M5", window_text::kMediumHeading)),
      mediumHint_(makeLabel(this, "F6_M6", window_text::kMediumHint)),
      sizesHeading_(makeLabel(this, "F6_M7", window_text::kSizesHeading)),
      staleNotice_(makeLabel(this, "F6_M8", "")),
      openButton_(makeButton(this, "F6_OPEN", window_text::kOpenButton)),
      saveButton_(makeButton(this, "F6_SAVE", window_text::kSaveButton)) {
    setObjectName(QStringLiteral("HX_F6"));
    setWindowTitle(QString::fromUtf8(window_text::kInputCaption));
    setBackground(kLightYellow);
    setFont(arialFont(8.25));
    setAttribute(Qt::WA_DeleteOnClose);
    placeOnScreen(60, 495, 10290, 5610);

    lists_[indexOf(InputList::MainParameters)] = makeList(this, "F6_L");
    lists_[indexOf(InputList::MediumProperties)] = makeList(this, "F6_L1");
    lists_[indexOf(InputList::PressureDrops)] = makeList(this, "F6_L2");
    lists_[indexOf(InputList::ExchangerSizes)] = makeList(this, "F6_L3");

    place(enterDataButton_, 6960, 4440, 1455, 735);
    place(stage2Button_, 8520, 3120, 855, 615);
    place(stage3Button_, 8520, 3840, 855, 615);
    place(calculateButton_, 8520, 4560, 855, 615);
    place(exitButton_, 8280, 2400, 1335, 615);
    place(liquidOption_, 6360, 600, 1575, 255);
    place(gasOption_, 6360, 960, 1575, 255);
    place(listOf(InputList::MainParameters), 360, 1200, 2295, 1110);
    place(listOf(InputList::MediumProperties), 240, 2880, 2535, 1530);
    place(listOf(InputList::PressureDrops), 120, 4800, 2775, 480);
    place(listOf(InputList::ExchangerSizes), 3720, 4440, 2055, 1110);
    place(beginHint_, 6600, 3480, 1815, 855);
    place(mainHeading_, 480, 720, 2175, 375);
    place(checkRequest_, 2760, 1800, 2895, 975);
    place(nextStep_, 2880, 2880, 2895, 855);
    place(propertiesHeading_, 360, 2400, 2295, 495);
    place(mediumHeading_, 6480, 120, 1335, 375);
    place(mediumHint_, 6000, 1320, 2655, 735);
    place(sizesHeading_, 3600, 3960, 2295, 495);
    // Below the designed window, in the part the opening stretches to the screen.
    place(staleNotice_, 240, 5640, 9855, 735);
    // Above the exit button, right of the medium options: free in every stage.
    place(openButton_, 8280, 120, 1335, 495);
    place(saveButton_, 8280, 720, 1335, 495);
    openButton_->setToolTip(QKeySequence(QKeySequence::Open).toString(QKeySequence::NativeText));
    saveButton_->setToolTip(QKeySequence(QKeySequence::Save).toString(QKeySequence::NativeText));

    beginHint_->setFont(arialFont(9, true));
    checkRequest_->setFont(arialFont(9.75, true));
    nextStep_->setFont(arialFont(9.75, true));
    mediumHint_->setFont(arialFont(9.75, true));
    staleNotice_->setFont(arialFont(9.75, true));
    QPalette notice = staleNotice_->palette();
    notice.setColor(QPalette::WindowText, QColor(192, 0, 0));
    staleNotice_->setPalette(notice);
    staleNotice_->hide();

    mediumGroup_->addButton(liquidOption_, kLiquidIndex);
    mediumGroup_->addButton(gasOption_, kGasIndex);
    // The medium starts as liquid; the selected option says so.
    liquidOption_->setChecked(true);
    setDefaultButton(enterDataButton_);
    fitCaptions();

    // Hidden from the start, before the opening action runs.
    mainHeading_->hide();
    listOf(InputList::MainParameters)->hide();

    connect(enterDataButton_, &QPushButton::clicked, this, [this] { enterStage1(); });
    connect(stage2Button_, &QPushButton::clicked, this, [this] { enterStage2(); });
    connect(stage3Button_, &QPushButton::clicked, this, [this] { enterStage3(); });
    connect(calculateButton_, &QPushButton::clicked, this, [this] { showResults(); });
    connect(exitButton_, &QPushButton::clicked, this, [this] { toolkit_.endProgram(); });
    connect(mediumGroup_, &QButtonGroup::idClicked, this, [this](int id) { chooseMedium(id); });
    const auto askToOpen = [this] {
        askFileToOpen(this, window_text::kOpenCaption, window_text::kCaseFilter,
                      [this](const QString& file) { openCase(file); });
    };
    const auto askToSave = [this] {
        askFileToSave(this, window_text::kSaveCaption,
                      QString::fromUtf8(window_text::kCaseFileName), window_text::kCaseFilter,
                      "json", [this](const QString& file) { saveCase(file); });
    };
    connect(openButton_, &QPushButton::clicked, this, askToOpen);
    connect(saveButton_, &QPushButton::clicked, this, askToSave);
    connect(new QShortcut(QKeySequence::Open, this), &QShortcut::activated, this, askToOpen);
    connect(new QShortcut(QKeySequence::Save, this), &QShortcut::activated, this, askToSave);
    for (InputList list : {InputList::MainParameters, InputList::MediumProperties,
                           InputList::PressureDrops, InputList::ExchangerSizes}) {
        connect(listOf(list), &RowList::entryChosen, this,
                [this, list](int position) { reenter(list, position); });
    }

    open();
}

void InputWindow::open() {
    fillScreen();
    dc_.MEDIUM = gasOption_->isChecked() ? kGas : kLiquid;
    checkRequest_->hide();
    nextStep_->hide();
    propertiesHeading_->hide();
    listOf(InputList::MediumProperties)->hide();
    listOf(InputList::PressureDrops)->hide();
    InitWaterTables(dc_);
    stage2Button_->hide();
    stage3Button_->hide();
    calculateButton_->hide();
    mediumHint_->show();
    liquidOption_->show();
    gasOption_->show();
    sizesHeading_->hide();
    listOf(InputList::ExchangerSizes)->hide();
}

bool InputWindow::askRow(std::int16_t row, float& value) {
    const RowRange range = rowRange(row, dc_);
    if (PromptValue(toolkit_, dc_.PROMPT(row), dc_.LABEL(row), dc_.UNIT(row), range.lower,
                    range.upper, value) == PromptResult::EndProgram) {
        return false;
    }
    listOf(listOfRow(row))->addEntry(qtText(listEntry(row, value, dc_)));
    return true;
}

bool InputWindow::askRows(std::int16_t first, std::int16_t last) {
    // Rows listed already, from a file or the last session, are not asked again.
    for (std::int16_t row = std::max<std::int16_t>(first, lastRow_ + 1); row <= last; ++row) {
        if (!askRow(row, rowField(dc_, row))) {
            return false;
        }
        lastRow_ = row;
        keepState();
    }
    return true;
}

void InputWindow::enterStage1() {
    mainHeading_->show();
    listOf(InputList::MainParameters)->show();
    writeStageTexts(dc_, 1);
    if (!askRows(1, 5)) {
        return;
    }
    checkRequest_->show();
    nextStep_->show();
    stage2Button_->show();
    handFocusTo(stage2Button_);
    enterDataButton_->hide();
    beginHint_->hide();
    setNextStep(window_text::kNextAfterStage1);
}

void InputWindow::enterStage2() {
    checkRequest_->hide();
    nextStep_->hide();
    // The window holds the focus while the stage's button is hidden and the next one is not
    // yet shown: a hidden focused button would hand it on to the exit button.
    setFocus(Qt::OtherFocusReason);
    stage2Button_->hide();
    propertiesHeading_->show();
    listOf(InputList::MediumProperties)->show();
    mediumHeading_->show();
    mediumHint_->show();
    setPropertyTemperatures(dc_);
    temperaturesSet_ = true;
    writeStageTexts(dc_, 2);
    if (!askRows(6, 12)) {
        return;
    }
    checkRequest_->show();
    nextStep_->show();
    setNextStep(window_text::kNextAfterStage2);
    listOf(InputList::PressureDrops)->show();
    stage3Button_->show();
    handFocusTo(stage3Button_);
}

void InputWindow::enterStage3() {
    writeStageTexts(dc_, 3);
    if (!askRows(13, 14)) {
        return;
    }
    if (dc_.STANDARD == 0 && !askSizes()) {
        return;
    }
    calculateButton_->show();
    handFocusTo(calculateButton_);
    stage3Button_->hide();
    setNextStep(window_text::kNextAfterStage3);
}

bool InputWindow::askSizes() {
    sizesHeading_->show();
    listOf(InputList::ExchangerSizes)->show();
    if (!askRows(15, 19)) {
        return false;
    }
    rememberSizes();
    return true;
}

void InputWindow::rememberSizes() {
    for (std::int16_t row = 15; row <= 19; ++row) {
        sizes_.values[static_cast<std::size_t>(row - 15)] = rowField(dc_, row);
    }
    sizes_.complete = true;
}

void InputWindow::restoreSizes() {
    if (!sizes_.complete) {
        return;
    }
    for (std::int16_t row = 15; row <= 19; ++row) {
        rowField(dc_, row) = sizes_.values[static_cast<std::size_t>(row - 15)];
    }
}

void InputWindow::showResults() {
    if (results_) {
        results_->show();
        results_->raise();
        results_->activateWindow();
        return;
    }
    if (dc_.STANDARD == 0) {
        // A non-standard exchanger is the one listed in F6_L3, never a catalogue pair a
        // standard calculation left in the size fields. Sizes not yet entered here are asked
        // first; the calculation waits for the next press.
        if (!sizes_.complete) {
            if (askSizes()) {
                handFocusTo(calculateButton_);
            }
            return;
        }
        restoreSizes();
    }
    auto* results = new ResultsWindow(dc_, toolkit_);
    if (!results->open(this)) {
        delete results;
        return;
    }
    results_ = results;
    connect(results, &ResultsWindow::changeInputRequested, this, [this] {
        raise();
        activateWindow();
    });
    connect(results, &ResultsWindow::calculationEnded, this, [this] { close(); });
    connect(results, &ResultsWindow::windowClosed, this, [this] { results_ = nullptr; });
    results->show();
    results->raise();
    results->activateWindow();
}

void InputWindow::chooseMedium(int index) {
    dc_.MEDIUM = index == kGasIndex ? kGas : kLiquid;
    keepState();
}

void InputWindow::reenter(InputList list, int position) {
    RowList* entries = listOf(list);
    entries->removeEntry(position);
    entries->clearChoice();
    const std::int16_t row = rowOfListPosition(list, position);
    if (list == InputList::ExchangerSizes) {
        // The bounds of rows 17 and 18 come from the user's own tubes.
        restoreSizes();
    }
    float value = 0;
    if (!askRow(row, value)) {
        return;
    }
    rowField(dc_, row) = value;
    entries->markChoice(position);
    if (list == InputList::ExchangerSizes) {
        rememberSizes();
    } else if (list == InputList::MediumProperties) {
        staleProperties_[static_cast<std::size_t>(row - 6)] = false;
        showStaleNotice();
    } else if (list == InputList::MainParameters && row >= 2 && temperaturesSet_) {
        followTemperatures();
    }
    keepState();
}

void InputWindow::followTemperatures() {
    const float tm1 = dc_.TM1;
    const float tm2 = dc_.TM2;
    setPropertyTemperatures(dc_);
    writeStageTexts(dc_, 2);
    // The head of the water's allowed pressure drop is measured in water at TM2.
    RowList* drops = listOf(InputList::PressureDrops);
    if (drops->count() == 2) {
        drops->removeEntry(1);
        drops->addEntry(qtText(listEntry(14, dc_.DELTAP2, dc_)));
    }
    if (dc_.TM1 == tm1 && dc_.TM2 == tm2) {
        return;
    }
    RowList* properties = listOf(InputList::MediumProperties);
    for (int position = 0; position < properties->count(); ++position) {
        staleProperties_[static_cast<std::size_t>(position)] = true;
    }
    showStaleNotice();
}

void InputWindow::showStaleNotice() {
    bool stale = false;
    for (bool s : staleProperties_) {
        stale = stale || s;
    }
    if (!stale) {
        staleNotice_->hide();
        return;
    }
    staleNotice_->setText(
        QString::fromUtf8(window_text::kNewMeanTemperatures) + qtText(FormatValue(dc_.TM1)) +
        QString::fromUtf8(window_text::kNewMeanWaterTemperature) + qtText(FormatValue(dc_.TM2)) +
        QString::fromUtf8(window_text::kPropertiesAtOldTemperatures));
    staleNotice_->show();
}

RowList* InputWindow::listOf(InputList list) const {
    return lists_[indexOf(list)];
}

void InputWindow::setNextStep(const char* caption) {
    nextStep_->setText(QString::fromUtf8(caption));
}

void InputWindow::handFocusTo(QWidget* next) {
    // Set before the finished step's button hides: a hidden focused button would hand the
    // focus on along the tab chain, to the exit button.
    next->setFocus(Qt::OtherFocusReason);
}

void InputWindow::showCase(const CaseEntries& entries) {
    if (results_) {
        results_->close();
    }
    dc_ = entries.dc;
    // A file that stops before MEDIUM leaves the medium the window shows; one that stops
    // before USER_NAME, a name of blanks where none was ever given.
    if (dc_.MEDIUM != kLiquid && dc_.MEDIUM != kGas) {
        dc_.MEDIUM = gasOption_->isChecked() ? kGas : kLiquid;
    }
    if (dc_.USER_NAME.find('\0') != std::string::npos) {
        dc_.USER_NAME = fitText("", kUserNameLength);
    }
    const bool standard = dc_.STANDARD == 1;
    lastRow_ = std::min<std::int16_t>(entries.lastRow, standard ? kLastStandardRow : kLastRow);
    (dc_.MEDIUM == kGas ? gasOption_ : liquidOption_)->setChecked(true);
    for (RowList* list : lists_) {
        list->clear();
    }
    staleProperties_ = {};
    showStaleNotice();
    sizes_ = {};

    // The texts of every stage whose rows are listed; stage 2's need the mean temperatures,
    // which the reading has set once the last temperature was in.
    writeStageTexts(dc_, 1);
    if (lastRow_ >= kLastTemperatureRow) {
        writeStageTexts(dc_, 2);
    }
    if (lastRow_ >= kLastPropertyRow) {
        writeStageTexts(dc_, 3);
    }
    temperaturesSet_ = lastRow_ > kLastTemperatureRow;
    for (std::int16_t row = kFirstRow; row <= lastRow_; ++row) {
        listOf(listOfRow(row))->addEntry(qtText(listEntry(row, rowValue(dc_, row), dc_)));
    }
    if (!standard && lastRow_ == kLastRow) {
        rememberSizes();
    }

    if (lastRow_ >= (standard ? kLastStandardRow : kLastRow)) {
        showStage(3);
    } else if (lastRow_ >= kLastPropertyRow) {
        showStage(2);
    } else if (lastRow_ >= kLastTemperatureRow) {
        showStage(1);
    } else {
        showStage(0);
    }
    emit caseShown();
}

void InputWindow::showStage(int completed) {
    const bool sizes = dc_.STANDARD == 0;
    // The focus first: a focused button that hides hands it on to the exit button.
    QWidget* const next[] = {enterDataButton_, stage2Button_, stage3Button_, calculateButton_};
    next[completed]->show();
    handFocusTo(next[completed]);
    for (int stage = 0; stage <= 3; ++stage) {
        next[stage]->setVisible(stage == completed);
    }
    beginHint_->setVisible(completed == 0);
    mainHeading_->setVisible(completed >= 1 || lastRow_ >= kFirstRow);
    listOf(InputList::MainParameters)->setVisible(mainHeading_->isVisibleTo(this));
    checkRequest_->setVisible(completed >= 1);
    nextStep_->setVisible(completed >= 1);
    propertiesHeading_->setVisible(completed >= 2 || lastRow_ > kLastTemperatureRow);
    listOf(InputList::MediumProperties)->setVisible(propertiesHeading_->isVisibleTo(this));
    listOf(InputList::PressureDrops)->setVisible(completed >= 2 || lastRow_ > kLastPropertyRow);
    sizesHeading_->setVisible(sizes && (completed >= 3 || lastRow_ > kLastStandardRow));
    listOf(InputList::ExchangerSizes)->setVisible(sizesHeading_->isVisibleTo(this));
    const char* const captions[] = {"", window_text::kNextAfterStage1,
                                    window_text::kNextAfterStage2, window_text::kNextAfterStage3};
    setNextStep(captions[completed]);
}

DesignCase InputWindow::enteredCase() const {
    DesignCase entered = dc_;
    if (sizes_.complete) {
        for (std::int16_t row = kFirstSizeRow; row <= kLastRow; ++row) {
            rowField(entered, row) = sizes_.values[static_cast<std::size_t>(row - kFirstSizeRow)];
        }
    }
    return entered;
}

bool InputWindow::openCase(const QString& file) {
    try {
        showCase(readCaseFile(file.toStdString(), dc_));
    } catch (const InputError& refused) {
        showFileMessage(this, qtText(refused.what()));
        return false;
    }
    keepState();
    return true;
}

bool InputWindow::saveCase(const QString& file) {
    try {
        writeFileAtomically(file.toStdString(), caseFileText(enteredCase(), lastRow_));
    } catch (const std::exception&) {
        showFileMessage(this, QString::fromUtf8(window_text::kCannotWrite) + file +
                                  QString::fromUtf8(window_text::kFileNameClose));
        return false;
    }
    return true;
}

void InputWindow::keepState() {
    if (state_ == nullptr || lastRow_ < kFirstRow) {
        return;
    }
    try {
        state_->write(enteredCase(), lastRow_);
    } catch (const std::exception& failure) {
        // Told once: the work goes on, and the user can still save it by hand.
        if (!stateWarned_) {
            stateWarned_ = true;
            showFileMessage(this, QString::fromUtf8(window_text::kStateNotWritten) +
                                      QString::fromStdString(failure.what()));
        }
    }
}

void InputWindow::closeEvent(QCloseEvent* event) {
    // The results window shows this window's calculation and acts on it: it goes too, so
    // that a later input window never shares the program with a second one.
    if (results_) {
        results_->close();
    }
    event->accept();
    emit windowClosed();
}

}  // namespace hx
