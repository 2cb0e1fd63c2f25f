#include "ui/windows/input_window.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QFileInfo>
#include <QKeySequence>
#include <QLabel>
#include <QMessageBox>
#include <QRadioButton>
#include <QShortcut>

#include "core/case_inputs.h"
#include "fluids/databank.h"
#include "rules/margin_rules.h"
#include "session/enter_again_text.h"
#include "session/session.h"
#include "ui/toolkit.h"
#include "ui/windows/case_file_actions.h"
#include "ui/windows/controls.h"
#include "ui/windows/fluid_chooser.h"
#include "ui/windows/input_form_window.h"
#include "ui/windows/margins_dialog.h"
#include "ui/windows/results_window.h"
#include "ui/windows/row_list.h"
#include "ui/windows/window_manners.h"
#include "ui/windows/window_texts.h"
#include "ui/windows/wrapped_button.h"

namespace hx {

namespace {

const QColor kLightYellow(255, 255, 128);
const QColor kGreen(0, 255, 0);
const QColor kGrey(128, 128, 128);
const QColor kNoticeRed(192, 0, 0);

/// The option buttons' indices.
constexpr int kLiquidIndex = 0;
constexpr int kGasIndex = 1;

/// A red italic notice below the designed window, in the part the opening stretches to the
/// screen.
QLabel* makeNotice(QWidget* parent, const char* name) {
    QLabel* notice = makeLabel(parent, name, "");
    notice->setFont(arialFont(9.75, true));
    QPalette palette = notice->palette();
    palette.setColor(QPalette::WindowText, kNoticeRed);
    notice->setPalette(palette);
    notice->hide();
    return notice;
}

}  // namespace

InputWindow::InputWindow(Session& session, Toolkit& toolkit, const QString& stateNotice)
    : session_(session),
      toolkit_(toolkit),
      enterDataButton_(makeButton(this, "F6_K0", window_text::kEnterDataButton)),
      stage2Button_(makeButton(this, "F6_K1", window_text::kStage2Button)),
      stage3Button_(makeButton(this, "F6_K2", window_text::kStage3Button)),
      calculateButton_(makeButton(this, "F6_K3", window_text::kCalculateButton)),
      exitButton_(makeButton(this, "F6_K4", window_text::kInputExitButton)),
      liquidOption_(makeOption(this, "F6_O0", window_text::kLiquidOption, kGreen)),
      gasOption_(makeOption(this, "F6_O1", window_text::kGasOption, kGrey)),
      mediumGroup_(new QButtonGroup(this)),
      lists_(this),
      beginHint_(makeLabel(this, "F6_M0", window_text::kBeginHint)),
      mainHeading_(makeLabel(this, "F6_M1", window_text::kMainParametersHeading)),
      checkRequest_(makeLabel(this, "F6_M2", window_text::kCheckRequest)),
      nextStep_(makeLabel(this, "F6_M3", "")),
      propertiesHeading_(makeLabel(this, "F6_M4", window_text::kPropertiesHeading)),
      mediumHeading_(makeLabel(this, "F6_M5", window_text::kMediumHeading)),
      mediumHint_(makeLabel(this, "F6_M6", window_text::kMediumHint)),
      sizesHeading_(makeLabel(this, "F6_M7", window_text::kSizesHeading)),
      enterAgainNotice_(makeNotice(this, "F6_M8")),
      stateNotice_(makeNotice(this, "F6_M9")),
      openButton_(makeButton(this, "F6_OPEN", window_text::kOpenButton)),
      saveButton_(makeButton(this, "F6_SAVE", window_text::kSaveButton)),
      marginsButton_(makeButton(this, "F6_MARGINS", window_text::kMarginsButton)),
      marginsShown_(makeLabel(this, "F6_MARGINS_SHOWN", "")),
      formButton_(makeButton(this, "F6_FORM", window_text::kFormButton)),
      fluidButton_(makeButton(this, "F6_FLUID", window_text::kFluidButton)),
      fluidShown_(makeLabel(this, "F6_FLUID_SHOWN", "")),
      steps_(session, toolkit, [this](bool handFocus) { showSteps(handFocus); }) {
    setObjectName(QStringLiteral("HX_F6"));
    setWindowTitle(QString::fromUtf8(window_text::kInputCaption));
    setBackground(kLightYellow);
    setFont(arialFont(8.25));
    setAttribute(Qt::WA_DeleteOnClose);
    placeOnScreen(60, 495, 10290, 5610);

    place(enterDataButton_, 6960, 4440, 1455, 735);
    place(stage2Button_, 8520, 3120, 855, 615);
    place(stage3Button_, 8520, 3840, 855, 615);
    place(calculateButton_, 8520, 4560, 855, 615);
    place(exitButton_, 8280, 2400, 1335, 615);
    place(liquidOption_, 6360, 600, 1575, 255);
    place(gasOption_, 6360, 960, 1575, 255);
    place(lists_.list(InputList::MainParameters), 360, 1200, 2295, 1110);
    place(lists_.list(InputList::MediumProperties), 240, 2880, 2535, 1530);
    place(lists_.list(InputList::PressureDrops), 120, 4800, 2775, 480);
    place(lists_.list(InputList::ExchangerSizes), 3720, 4440, 2055, 1110);
    place(beginHint_, 6600, 3480, 1815, 855);
    place(mainHeading_, 480, 720, 2175, 375);
    place(checkRequest_, 2760, 1800, 2895, 975);
    place(nextStep_, 2880, 2880, 2895, 855);
    place(propertiesHeading_, 360, 2400, 2295, 495);
    place(mediumHeading_, 6480, 120, 1335, 375);
    place(mediumHint_, 6000, 1320, 2655, 735);
    place(sizesHeading_, 3600, 3960, 2295, 495);
    // Below the designed window, in the part the opening stretches to the screen: room for a
    // line per reason to enter rows again, then the line of a copy that keeps no state.
    place(enterAgainNotice_, 240, 5640, 9855, 1500);
    place(stateNotice_, 240, 7200, 9855, 990);
    // Above the exit button, right of the medium options: free in every stage.
    place(openButton_, 8280, 120, 1335, 495);
    place(saveButton_, 8280, 720, 1335, 495);
    // Below the medium's hint, left of the exit button, above the first stage's hint: free in
    // every stage. The values the calculation uses stand under it.
    place(marginsButton_, 5790, 2160, 1935, 555);
    place(marginsShown_, 5790, 2775, 2460, 660);
    // Above the lists and the check request, left of the medium: free in every stage.
    place(formButton_, 4560, 120, 1335, 495);
    // Left of it, above the check request and right of the main parameters' heading and list:
    // free in every stage. The fluid the properties come from stands under it.
    place(fluidButton_, 2760, 120, 1695, 495);
    place(fluidShown_, 2760, 660, 1695, 1080);
    openButton_->setToolTip(QKeySequence(QKeySequence::Open).toString(QKeySequence::NativeText));
    saveButton_->setToolTip(QKeySequence(QKeySequence::Save).toString(QKeySequence::NativeText));

    beginHint_->setFont(arialFont(9, true));
    checkRequest_->setFont(arialFont(9.75, true));
    nextStep_->setFont(arialFont(9.75, true));
    mediumHint_->setFont(arialFont(9.75, true));
    setStateNotice(stateNotice);

    mediumGroup_->addButton(liquidOption_, kLiquidIndex);
    mediumGroup_->addButton(gasOption_, kGasIndex);
    setDefaultButton(enterDataButton_);
    fitCaptions();

    connect(enterDataButton_, &QPushButton::clicked, this,
            [this] { steps_.press(StepButton::EnterData); });
    connect(stage2Button_, &QPushButton::clicked, this,
            [this] { steps_.press(StepButton::Stage2); });
    connect(stage3Button_, &QPushButton::clicked, this,
            [this] { steps_.press(StepButton::Stage3); });
    connect(calculateButton_, &QPushButton::clicked, this, [this] { calculate(); });
    connect(formButton_, &QPushButton::clicked, this, [this] { showForm(); });
    connect(fluidButton_, &QPushButton::clicked, this, [this] { openFluidChooser(); });
    connect(exitButton_, &QPushButton::clicked, this,
            [this] { endProgramAsking(this, session_, stateKept_, toolkit_); });
    connect(mediumGroup_, &QButtonGroup::idClicked, this, [this](int id) { chooseMedium(id); });
    const auto askToOpen = [this] { askToOpenCase(this, session_); };
    const auto askToSave = [this] { askToSaveCase(this, session_); };
    connect(marginsButton_, &QPushButton::clicked, this, [this] { openMargins(); });
    connect(openButton_, &QPushButton::clicked, this, askToOpen);
    connect(saveButton_, &QPushButton::clicked, this, askToSave);
    connect(new QShortcut(QKeySequence::Open, this), &QShortcut::activated, this, askToOpen);
    connect(new QShortcut(QKeySequence::Save, this), &QShortcut::activated, this, askToSave);
    for (InputList list : {InputList::MainParameters, InputList::MediumProperties,
                           InputList::PressureDrops, InputList::ExchangerSizes}) {
        connect(lists_.list(list), &RowList::entryChosen, this,
                [this, list](int position) { reenter(list, position); });
    }
    subscription_ = session_.subscribe([this](unsigned) { showSession(); });

    open();
}

void InputWindow::open() {
    fillScreen();
    // A window that opens on a case with values (a file, the last session) stands at its stage.
    showSession();
    showSteps(true);
}

std::int16_t InputWindow::lastRow() const {
    return session_.lastRow();
}

void InputWindow::calculate() {
    switch (steps_.calculate()) {
        case CalculateStep::Stopped:
            return;
        case CalculateStep::Refused: {
            auto* refusal =
                new QMessageBox(QMessageBox::Warning, QString::fromUtf8(window_text::kProgramTitle),
                                qtText(calculationRefusal(session_)), QMessageBox::Ok, this);
            refusal->setObjectName(QStringLiteral("calculationRefusal"));
            refusal->setAttribute(Qt::WA_DeleteOnClose);
            refusal->open();
            return;
        }
        case CalculateStep::Calculate:
            break;
    }
    try {
        session_.calculate();
    } catch (const CalculationFailure& failure) {
        // The input stays as it was; the message says what is wrong and what to change, and
        // waits without blocking the program. Views of an earlier calculation stay, marked as
        // out of date.
        auto* message = new QMessageBox(
            QMessageBox::Critical, QString::fromUtf8(window_text::kProgramTitle),
            QString::fromUtf8(window_text::kCalculationFailed) + QString::fromUtf8(failure.what()),
            QMessageBox::Ok, this);
        message->setObjectName(QStringLiteral("calculationFailure"));
        message->setInformativeText(qtText(failure.explanation()));
        message->setAttribute(Qt::WA_DeleteOnClose);
        message->open();
        return;
    }
    showResults();
}

void InputWindow::showResults() {
    if (!results_) {
        results_ = new ResultsWindow(session_, toolkit_);
        connect(results_, &ResultsWindow::changeInputRequested, this, [this] {
            raise();
            activateWindow();
        });
        connect(results_, &ResultsWindow::calculationEnded, this, [this] {
            emit calculationEnded();
            close();
        });
        connect(results_, &ResultsWindow::windowClosed, this, [this] { results_ = nullptr; });
    }
    results_->show();
    results_->raise();
    results_->activateWindow();
}

void InputWindow::showForm() {
    if (!form_) {
        form_ = new InputFormWindow(session_, this);
        connect(form_, &InputFormWindow::calculateRequested, this, [this] { calculate(); });
        connect(form_, &InputFormWindow::fluidRequested, this, [this] { openFluidChooser(); });
        // The notices below the designed controls may be covered, for the form shows each
        // row's mark itself.
        form_->placeBeside(designedArea());
    }
    form_->show();
    form_->raise();
    form_->activateWindow();
    form_->focusFirstOpenRow();
}

void InputWindow::chooseMedium(int index) {
    session_.setMedium(code(index == kGasIndex ? Medium::Gas : Medium::Liquid));
}

void InputWindow::reenter(InputList list, int position) {
    RowList* entries = lists_.list(list);
    const std::int16_t row = rowOfListPosition(list, position);
    // The entry leaves its list until the new value is accepted.
    entries->removeEntry(position);
    entries->clearChoice();
    if (steps_.reenter(row) == PromptResult::EndProgram) {
        return;
    }
    // The arrow keys move on from the row just entered.
    lists_.list(list)->markChoice(position);
}

void InputWindow::showSession() {
    showTitle();
    lists_.show(session_);
    showNotice();
    showMargins();
    showFluid();
    (mediumOf(session_.designCase()) == Medium::Gas ? gasOption_ : liquidOption_)->setChecked(true);
}

void InputWindow::showTitle() {
    // The designed caption, then the case's file and a mark while the values differ from it:
    // "ВВОД ИСХОДНЫХ ДАННЫХ — насос.json*".
    QString title = QString::fromUtf8(window_text::kInputCaption);
    if (!session_.caseFile().empty()) {
        title += QString::fromUtf8(window_text::kCaptionFileSeparator) +
                 QFileInfo(QString::fromStdString(session_.caseFile())).fileName();
        if (!session_.savedToFile()) {
            title += QString::fromUtf8(window_text::kChangedMark);
        }
    }
    setWindowTitle(title);
}

void InputWindow::showMargins() {
    marginsShown_->setText(qtText(marginsSummary(session_.designCase())));
}

QRect InputWindow::designedArea() const {
    QRect designed;
    for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!control->isWindow() && control != enterAgainNotice_ && control != stateNotice_) {
            designed |= control->geometry();
        }
    }
    return {mapToGlobal(designed.topLeft()), designed.size()};
}

QWidget* InputWindow::openMargins() {
    auto* dialog = new MarginsDialog(session_, toolkit_, this);
    dialog->adjustSize();
    moveBeside(dialog, designedArea());
    dialog->open();
    return dialog;
}

QWidget* InputWindow::openFluidChooser() {
    if (!session_.hasMeanTemperatures()) {
        auto* message = new QMessageBox(
            QMessageBox::Information, QString::fromUtf8(window_text::kProgramTitle),
            QString::fromUtf8(window_text::kFluidNeedsTemperatures), QMessageBox::Ok, this);
        message->setObjectName(QStringLiteral("fluidNeedsTemperatures"));
        message->setAttribute(Qt::WA_DeleteOnClose);
        message->open();
        return nullptr;
    }
    auto* chooser = new FluidChooser(session_, toolkit_, this);
    chooser->adjustSize();
    moveBeside(chooser, designedArea());
    chooser->open();
    return chooser;
}

void InputWindow::showFluid() {
    const auto& fluid = session_.fluid();
    const fluids::DatabankEntry* entry = fluid ? fluids::findDatabankEntry(fluid->id) : nullptr;
    fluidShown_->setText(entry == nullptr
                             ? QString()
                             : QString::fromUtf8(window_text::kFluidShown) + qtText(entry->name));
}

void InputWindow::showNotice() {
    const std::string notice = enterAgainNotice(session_);
    enterAgainNotice_->setText(qtText(notice));
    enterAgainNotice_->setVisible(!notice.empty());
}

void InputWindow::showSteps(bool handFocus) {
    const StepsView view = steps_.view();
    WrappedButton* const buttons[] = {enterDataButton_, stage2Button_, stage3Button_,
                                      calculateButton_};
    WrappedButton* const next = view.next ? buttons[static_cast<int>(*view.next)] : nullptr;
    // The focus first: a focused button that hides hands it on along the tab chain, to the
    // exit button. While no button stands, the window holds it.
    if (handFocus && next != nullptr) {
        next->show();
        next->setFocus(Qt::OtherFocusReason);
    } else if (handFocus) {
        setFocus(Qt::OtherFocusReason);
    }
    for (WrappedButton* button : buttons) {
        button->setVisible(button == next);
    }
    beginHint_->setVisible(view.beginHint);
    mainHeading_->setVisible(view.mainRows);
    lists_.list(InputList::MainParameters)->setVisible(view.mainRows);
    checkRequest_->setVisible(view.checkRequest);
    nextStep_->setVisible(view.checkRequest);
    propertiesHeading_->setVisible(view.propertyRows);
    lists_.list(InputList::MediumProperties)->setVisible(view.propertyRows);
    lists_.list(InputList::PressureDrops)->setVisible(view.pressureDropRows);
    sizesHeading_->setVisible(view.sizeRows);
    lists_.list(InputList::ExchangerSizes)->setVisible(view.sizeRows);
    const char* const captions[] = {"", window_text::kNextAfterStage1,
                                    window_text::kNextAfterStage2, window_text::kNextAfterStage3};
    nextStep_->setText(QString::fromUtf8(captions[view.stage]));
}

void InputWindow::setStateNotice(const QString& notice) {
    stateKept_ = notice.isEmpty();
    stateNotice_->setText(notice);
    stateNotice_->setVisible(!notice.isEmpty());
}

bool InputWindow::openCase(const QString& file) {
    return openCaseFile(this, session_, file);
}

bool InputWindow::saveCase(const QString& file) {
    return saveCaseFile(this, session_, file);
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
