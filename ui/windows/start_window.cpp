#include "ui/windows/start_window.h"

#include <QButtonGroup>
#include <QLabel>
#include <QMessageBox>
#include <QRadioButton>
#include <exception>

#include "cases/case_file.h"
#include "core/design_case.h"
#include "rules/input_rows.h"
#include "ui/name_prompt.h"
#include "ui/state_file.h"
#include "ui/toolkit.h"
#include "ui/windows/controls.h"
#include "ui/windows/file_dialogs.h"
#include "ui/windows/input_window.h"
#include "ui/windows/window_texts.h"
#include "ui/windows/wrapped_button.h"

namespace hx {

namespace {

const QColor kPaleYellow(255, 255, 192);
const QColor kGrey(128, 128, 128);
const QColor kRed(255, 0, 0);
const QColor kDarkRed(192, 0, 0);

/// STANDARD of the standard catalogue and of a non-standard exchanger.
constexpr std::int16_t kStandard = 1;
constexpr std::int16_t kNonStandard = 0;

/// The option buttons' indices.
constexpr int kStandardIndex = 0;
constexpr int kNonStandardIndex = 1;

}  // namespace

StartWindow::StartWindow(DesignCase& dc, Toolkit& toolkit, const StateFile* state)
    : dc_(dc),
      toolkit_(toolkit),
      state_(state),
      startButton_(makeButton(this, "F1_K3", window_text::kStartButton)),
      exitButton_(makeButton(this, "F1_K1", window_text::kStartExitButton)),
      standardOption_(makeOption(this, "F1_O0", window_text::kStandardOption, kGrey)),
      nonStandardOption_(makeOption(this, "F1_O1", window_text::kNonStandardOption, kRed)),
      exchangerGroup_(new QButtonGroup(this)) {
    setObjectName(QStringLiteral("HX_F1"));
    setWindowTitle(QString::fromUtf8(window_text::kStartCaption));
    setBackground(kPaleYellow);
    setFont(arialFont(9, true));
    placeOnScreen(-75, 210, 11250, 6570);

    place(startButton_, 4560, 4680, 1335, 855);
    place(exitButton_, 480, 4680, 1335, 855);
    place(standardOption_, 6000, 1680, 1815, 255);
    place(nonStandardOption_, 6000, 2040, 1815, 255);
    standardOption_->setFont(arialFont(8.25));
    nonStandardOption_->setFont(msSansSerifFont(8.25));

    QLabel* heading = makeLabel(this, "F1_M4", window_text::kExchangerHeading);
    place(heading, 6120, 1200, 1695, 255);
    heading->setFont(arialFont(9));
    QLabel* hint = makeLabel(this, "F1_M2", window_text::kOptionHint);
    place(hint, 5880, 2400, 1935, 855);
    hint->setFont(arialFont(8.25, true));
    QLabel* program = makeLabel(this, "HXF1_M5", window_text::kProgramHeading);
    place(program, 1200, 2520, 2655, 255);
    program->setFont(msSansSerifFont(8.25));
    // One designed line of spaced letters: with a substitute font a little wider than the
    // designed one it must not wrap its last letter out of sight.
    program->setWordWrap(false);
    QLabel* click = makeLabel(this, "HX_M5", window_text::kClickHint);
    place(click, 1080, 4200, 4095, 255);
    click->setFont(msSansSerifFont(8.25, true));
    click->setWordWrap(false);
    QLabel* title = makeLabel(this, "HX_M1", window_text::kStartTitle);
    place(title, 480, 840, 4575, 1575);
    title->setFont(msSansSerifFont(24, true, true));
    // Room for the italic descender of the first letter, which reaches left of its cell.
    title->setContentsMargins(px(45), 0, 0, 0);
    QPalette titlePalette = title->palette();
    titlePalette.setColor(QPalette::WindowText, kDarkRed);
    title->setPalette(titlePalette);

    exchangerGroup_->addButton(standardOption_, kStandardIndex);
    exchangerGroup_->addButton(nonStandardOption_, kNonStandardIndex);
    // The standard catalogue is the mode in effect until the user picks the other one; the
    // selected option says so.
    standardOption_->setChecked(true);
    setDefaultButton(startButton_);
    fitCaptions();

    connect(startButton_, &QPushButton::clicked, this, [this] { start(); });
    connect(exitButton_, &QPushButton::clicked, this, [this] { toolkit_.endProgram(); });
    connect(exchangerGroup_, &QButtonGroup::idClicked, this,
            [this](int id) { chooseExchanger(id); });

    open();
}

InputWindow* StartWindow::inputWindow() const {
    return input_;
}

void StartWindow::open() {
    fillScreen();
    dc_.STANDARD = nonStandardOption_->isChecked() ? kNonStandard : kStandard;
}

void StartWindow::chooseExchanger(int index) {
    dc_.STANDARD = index == kNonStandardIndex ? kNonStandard : kStandard;
    if (input_) {
        input_->keepState();
    }
}

void StartWindow::start() {
    toolkit_.activateKeyboardLayout(kLayoutRussian);
    dc_.USER_NAME = userNameFromAnswer(toolkit_.askText(std::string(kNamePromptMessage)));
    InputWindow& input = ensureInputWindow();
    input.keepState();
    input.show();
    input.raise();
    input.activateWindow();
}

InputWindow& StartWindow::ensureInputWindow() {
    if (!input_) {
        input_ = new InputWindow(dc_, toolkit_, state_);
        connect(input_, &InputWindow::windowClosed, this, [this] { input_ = nullptr; });
        connect(input_, &InputWindow::caseShown, this, [this] { showExchanger(); });
    }
    return *input_;
}

void StartWindow::showExchanger() {
    (dc_.STANDARD == kNonStandard ? nonStandardOption_ : standardOption_)->setChecked(true);
}

void StartWindow::startWithCase(const CaseEntries& entries) {
    InputWindow& input = ensureInputWindow();
    input.showCase(entries);
    input.keepState();
    input.show();
    input.raise();
    input.activateWindow();
}

bool StartWindow::startWithFile(const QString& file) {
    try {
        startWithCase(readCaseFile(file.toStdString(), dc_));
    } catch (const InputError& refused) {
        showFileMessage(this, qtText(refused.what()));
        return false;
    }
    return true;
}

void StartWindow::offerLastSession() {
    if (state_ == nullptr || !state_->exists()) {
        return;
    }
    CaseEntries saved;
    try {
        saved = state_->read(dc_);
    } catch (const InputError& unreadable) {
        QString message =
            QString::fromUtf8(window_text::kStateUnreadable) + qtText(unreadable.what());
        try {
            message += QString::fromUtf8(window_text::kStateSetAside) +
                       QString::fromStdString(state_->setAside().string()) +
                       QString::fromUtf8(window_text::kStateStartsClean);
        } catch (const std::exception& failure) {
            message += QStringLiteral("\n") + QString::fromStdString(failure.what());
        }
        showFileMessage(this, message);
        return;
    }
    if (saved.lastRow < kFirstRow) {
        return;
    }
    auto* question = new QMessageBox(
        QMessageBox::Question, QString::fromUtf8(window_text::kProgramTitle),
        QString::fromUtf8(window_text::kRestoreQuestion), QMessageBox::Yes | QMessageBox::No, this);
    question->setObjectName(QStringLiteral("lastSessionQuestion"));
    question->setDefaultButton(QMessageBox::Yes);
    question->setInformativeText(qtText(saved.dc.USER_NAME).trimmed() + QStringLiteral("\n") +
                                 QString::fromUtf8(window_text::kRestoreValues) +
                                 QString::number(saved.lastRow));
    question->setAttribute(Qt::WA_DeleteOnClose);
    connect(question, &QMessageBox::finished, this, [this, question, saved] {
        if (question->standardButton(question->clickedButton()) == QMessageBox::Yes) {
            startWithCase(saved);
        }
    });
    question->open();
}

}  // namespace hx
