#include "ui/windows/input_window.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QLabel>
#include <QRadioButton>

#include "core/design_case.h"
#include "core/water.h"
#include "ui/toolkit.h"
#include "ui/value_prompt.h"
#include "ui/windows/controls.h"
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

InputWindow::InputWindow(DesignCase& dc, Toolkit& toolkit)
    : dc_(dc),
      toolkit_(toolkit),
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
      sizesHeading_(makeLabel(this, "F6_M7", window_text::kSizesHeading)) {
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

    beginHint_->setFont(arialFont(9, true));
    checkRequest_->setFont(arialFont(9.75, true));
    nextStep_->setFont(arialFont(9.75, true));
    mediumHint_->setFont(arialFont(9.75, true));

    mediumGroup_->addButton(liquidOption_, kLiquidIndex);
    mediumGroup_->addButton(gasOption_, kGasIndex);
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
    for (std::int16_t row = first; row <= last; ++row) {
        if (!askRow(row, rowField(dc_, row))) {
            return false;
        }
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
    enterDataButton_->hide();
    beginHint_->hide();
    setNextStep(window_text::kNextAfterStage1);
}

void InputWindow::enterStage2() {
    checkRequest_->hide();
    nextStep_->hide();
    stage2Button_->hide();
    propertiesHeading_->show();
    listOf(InputList::MediumProperties)->show();
    mediumHeading_->show();
    mediumHint_->show();
    setPropertyTemperatures(dc_);
    writeStageTexts(dc_, 2);
    if (!askRows(6, 12)) {
        return;
    }
    checkRequest_->show();
    nextStep_->show();
    setNextStep(window_text::kNextAfterStage2);
    listOf(InputList::PressureDrops)->show();
    stage3Button_->show();
}

void InputWindow::enterStage3() {
    writeStageTexts(dc_, 3);
    if (!askRows(13, 14)) {
        return;
    }
    if (dc_.STANDARD == 0) {
        sizesHeading_->show();
        listOf(InputList::ExchangerSizes)->show();
        if (!askRows(15, 19)) {
            return;
        }
    }
    stage3Button_->hide();
    calculateButton_->show();
    setNextStep(window_text::kNextAfterStage3);
}

void InputWindow::showResults() {
    if (results_) {
        results_->show();
        results_->raise();
        results_->activateWindow();
        return;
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
}

void InputWindow::reenter(InputList list, int position) {
    RowList* entries = listOf(list);
    entries->removeEntry(position);
    entries->clearChoice();
    const std::int16_t row = rowOfListPosition(list, position);
    float value = 0;
    if (!askRow(row, value)) {
        return;
    }
    rowField(dc_, row) = value;
    entries->markChoice(position);
}

RowList* InputWindow::listOf(InputList list) const {
    return lists_[indexOf(list)];
}

void InputWindow::setNextStep(const char* caption) {
    nextStep_->setText(QString::fromUtf8(caption));
}

void InputWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    emit windowClosed();
}

}  // namespace hx
