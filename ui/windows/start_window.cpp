/*
 * Runs the start window: the exchanger kind and the task are two radio groups, the start and exit
 * buttons lead on, and the input or rating window opens from here. An exchanger click writes the
 * mode into the session, and the session's option and case changes tick the matching option again
 * through showExchanger. Both task windows are held by QPointer, made once and then shown again; a
 * calculation's end or the rating window's close brings this window back. The state line is put
 * together from the notice, the write problem and the kept copy, and it reaches the input window
 * once. offerLastSession falls through to offerLastRating whenever no design is taken back.
 */
#include "ui/windows/start_window.h"

#include <QButtonGroup>
#include <QLabel>
#include <QMessageBox>
#include <QRadioButton>
#include <QStringList>
#include <exception>

#include "cases/case_file.h"
#include "core/case_inputs.h"
#include "session/session.h"
#include "session/state_file.h"
#include "ui/name_prompt.h"
#include "ui/toolkit.h"
#include "ui/windows/case_file_actions.h"
#include "ui/windows/controls.h"
#include "ui/windows/file_dialogs.h"
#include "ui/windows/input_window.h"
#include "ui/windows/rating_window.h"
#include "ui/windows/rating_window_texts.h"
#include "ui/windows/window_texts.h"
#include "ui/windows/wrapped_button.h"

namespace hx {

namespace {

const QColor kPaleYellow(255, 255, 192);
const QColor kGrey(128, 128, 128);
const QColor kRed(255, 0, 0);
const QColor kDarkRed(192, 0, 0);

/// The option buttons' indices.
constexpr int kStandardIndex = 0;
constexpr int kNonStandardIndex = 1;

}  // namespace

// The rating window's kept form lives in the folder of the state file, so with no state file there
// is no rating state either.
StartWindow::StartWindow(Session& session, Toolkit& toolkit, const StateFile* state,
                         const QString& stateNotice)
    : session_(session),
      toolkit_(toolkit),
      state_(state),
      ratingState_(state != nullptr ? std::optional<RatingStateFile>(state->path().parent_path())
                                    : std::nullopt),
      stateNotice_(stateNotice),
      startButton_(makeButton(this, "F1_K3", window_text::kStartButton)),
      exitButton_(makeButton(this, "F1_K1", window_text::kStartExitButton)),
      standardOption_(makeOption(this, "F1_O0", window_text::kStandardOption, kGrey)),
      nonStandardOption_(makeOption(this, "F1_O1", window_text::kNonStandardOption, kRed)),
      exchangerGroup_(new QButtonGroup(this)),
      designOption_(
          makeOption(this, "F1_TASK_DESIGN", rating_window_text::kDesignTaskOption, kGrey)),
      ratingOption_(
          makeOption(this, "F1_TASK_RATING", rating_window_text::kRatingTaskOption, kRed)) {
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
    // The task, beside the exchanger: the design until the user picks the rating.
    place(designOption_, 8160, 1680, 2640, 255);
    place(ratingOption_, 8160, 2040, 2640, 255);
    designOption_->setFont(arialFont(8.25));
    ratingOption_->setFont(msSansSerifFont(8.25));
    // The task group only makes the two options exclusive; it needs no ids and no member, because
    // start() and the restores only read or set ratingOption_.
    auto* tasks = new QButtonGroup(this);
    tasks->addButton(designOption_);
    tasks->addButton(ratingOption_);
    designOption_->setChecked(true);

    QLabel* heading = makeLabel(this, "F1_M4", window_text::kExchangerHeading);
    place(heading, 6120, 1200, 1695, 255);
    heading->setFont(arialFont(9));
    QLabel* taskHeading = makeLabel(this, "F1_TASK_HEADING", rating_window_text::kTaskHeading);
    place(taskHeading, 8160, 1200, 2640, 255);
    taskHeading->setFont(arialFont(9));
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

    // The ids go to chooseExchanger through idClicked, so they must match kStandardIndex and
    // kNonStandardIndex.
    exchangerGroup_->addButton(standardOption_, kStandardIndex);
    exchangerGroup_->addButton(nonStandardOption_, kNonStandardIndex);
    // The standard catalogue is the mode in effect until the user picks the other one; the
    // selected option says so.
    standardOption_->setChecked(true);
    setDefaultButton(startButton_);
    fitCaptions();

    connect(startButton_, &QPushButton::clicked, this, [this] { start(); });
    // Where the state line says that nothing typed is kept, the exit asks to save it first.
    connect(exitButton_, &QPushButton::clicked, this,
            [this] { endProgramAsking(this, session_, stateLine().isEmpty(), toolkit_); });
    // idClicked fires on a click, not on setChecked, so showExchanger ticking an option never
    // writes the mode back into the session.
    connect(exchangerGroup_, &QButtonGroup::idClicked, this,
            [this](int id) { chooseExchanger(id); });
    // Keeps the options in step with the session, for example after a case file of the user's own
    // exchanger is opened.
    subscription_ = session_.subscribe([this](unsigned changes) {
        if ((changes & (SessionChange::kOptions | SessionChange::kCase)) != 0) {
            showExchanger();
        }
    });

    // Sets the option from the session's current case before the window is first seen.
    open();
}

// The QPointer turns null when the window object is destroyed, and the windowClosed handler also
// resets it.
InputWindow* StartWindow::inputWindow() const {
    return input_;
}

RatingWindow* StartWindow::ratingWindow() const {
    return rating_;
}

void StartWindow::open() {
    fillScreen();
    showExchanger();
}

// Any id other than kNonStandardIndex counts as the standard catalogue.
void StartWindow::chooseExchanger(int index) {
    session_.setStandard(
        code(index == kNonStandardIndex ? Exchanger::UserOwn : Exchanger::Standard));
}

// Switches to the Russian keyboard layout before the name prompt, then sends the name to whichever
// task is ticked. The rating path leaves input_ and the session's case alone.
void StartWindow::start() {
    toolkit_.activateKeyboardLayout(kLayoutRussian);
    const std::string name = userNameFromAnswer(toolkit_.askText(std::string(kNamePromptMessage)));
    if (ratingOption_->isChecked()) {
        showRatingWindow(name);
        return;
    }
    // With the input window open the name changes and its values stay; a new input window
    // begins a new case.
    if (input_) {
        session_.setName(name);
    } else {
        session_.beginNewCase(name);
    }
    showInputWindow();
}

// An empty `problem` drops that part of the line the next time it is shown.
void StartWindow::setStateProblem(const QString& problem) {
    stateProblem_ = problem;
    showStateLine();
}

void StartWindow::tellEarlierCaseKept(const QString& copy) {
    earlierCaseKept_ = copy;
    showStateLine();
}

// The notice takes the place of the write problem, since a copy that keeps no state has nothing to
// fail. For example, with no notice, a problem and a kept copy, the result is two lines: the
// problem sentence, then the kept copy's line.
QString StartWindow::stateLine() const {
    QStringList lines;
    if (!stateNotice_.isEmpty()) {
        lines << stateNotice_;
    } else if (!stateProblem_.isEmpty()) {
        lines << QString::fromUtf8(window_text::kStateNotWritten) + stateProblem_ +
                     QString::fromUtf8(window_text::kStateNotWrittenEnd);
    }
    if (!earlierCaseKept_.isEmpty()) {
        lines << QString::fromUtf8(window_text::kEarlierCaseKept) + earlierCaseKept_;
    }
    return lines.join(QLatin1Char('\n'));
}

// With no input window, earlierCaseKept_ waits for showInputWindow to hand it to the next one.
void StartWindow::showStateLine() {
    if (input_) {
        input_->setStateNotice(stateLine());
        earlierCaseKept_.clear();
    }
}

// The new window gets the state line as it stands, so the kept copy is said in it once and then
// dropped. Once its close sets input_ to null, the next start begins a new case.
void StartWindow::showInputWindow() {
    if (!input_) {
        input_ = new InputWindow(session_, toolkit_, stateLine());
        earlierCaseKept_.clear();
        connect(input_, &InputWindow::windowClosed, this, [this] { input_ = nullptr; });
        connect(input_, &InputWindow::calculationEnded, this, [this] { comeBack(); });
    }
    input_->show();
    input_->raise();
    input_->activateWindow();
}

// `name` counts only when the window is made; while rating_ still holds a window, a later call
// with another name reuses that window unchanged.
void StartWindow::showRatingWindow(const std::string& name) {
    if (!rating_) {
        rating_ = new RatingWindow(session_, toolkit_, name, ratingState());
        connect(rating_, &RatingWindow::windowClosed, this, [this] { comeBack(); });
    }
    rating_->show();
    rating_->raise();
    rating_->activateWindow();
}

// The pointer refers into this window's own optional and stays valid while this window lives.
const RatingStateFile* StartWindow::ratingState() const {
    return ratingState_ ? &*ratingState_ : nullptr;
}

void StartWindow::showExchanger() {
    (isStandard(session_.designCase()) ? standardOption_ : nonStandardOption_)->setChecked(true);
}

void StartWindow::comeBack() {
    // Shown before the input window closes: closed by its title bar, this window would
    // otherwise leave the program without a window, and end it.
    show();
    raise();
    activateWindow();
}

// Opening a rating window with no name leaves the name to come from the file. The return value is
// openFile's, and for a design file it is openCaseFile's. On success the session already holds the
// case, so no new case is begun.
bool StartWindow::startWithFile(const QString& file) {
    // A rating or a diagnosis saved from its window opens there again, named by its file.
    if (isTaskCaseFile(file.toStdString())) {
        ratingOption_->setChecked(true);
        showRatingWindow({});
        return rating_->openFile(file);
    }
    if (!openCaseFile(this, session_, file)) {
        return false;
    }
    showInputWindow();
    return true;
}

// With no state file, or one that is not there, only the rating is offered.
void StartWindow::offerLastSession() {
    if (state_ == nullptr || !state_->exists()) {
        offerLastRating();
        return;
    }
    CaseEntries saved;
    try {
        // The read is given the session's current design case; any InputError turns into a message
        // instead of a question.
        saved = state_->read(session_.designCase());
    } catch (const InputError& unreadable) {
        QString message =
            QString::fromUtf8(window_text::kStateUnreadable) + qtText(unreadable.what());
        // Setting the file aside can fail too; its error is then added to the message, and the
        // start goes on without an offer either way.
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
    // Nonmodal: open() returns at once, and WA_DeleteOnClose frees the box after its answer.
    auto* question = new QMessageBox(
        QMessageBox::Question, QString::fromUtf8(window_text::kProgramTitle),
        QString::fromUtf8(window_text::kRestoreQuestion), QMessageBox::Yes | QMessageBox::No, this);
    question->setObjectName(QStringLiteral("lastSessionQuestion"));
    question->setDefaultButton(QMessageBox::Yes);
    // Names the saved user and the saved case's lastRow, so the user can tell which data would
    // come back.
    question->setInformativeText(qtText(saved.dc.USER_NAME).trimmed() + QStringLiteral("\n") +
                                 QString::fromUtf8(window_text::kRestoreValues) +
                                 QString::number(saved.lastRow));
    question->setAttribute(Qt::WA_DeleteOnClose);
    // `saved` is captured by value because this function has returned by the time the answer
    // comes. Any answer but Yes goes on to the rating offer.
    connect(question, &QMessageBox::finished, this, [this, question, saved] {
        if (question->standardButton(question->clickedButton()) == QMessageBox::Yes) {
            session_.openCase(saved, CaseOrigin::KeptSession);
            showInputWindow();
        } else {
            offerLastRating();
        }
    });
    question->open();
}

// The kept JSON is restored into a scratch form first, to test it and to get the user's name. A
// failure in either step offers nothing.
void StartWindow::offerLastRating() {
    if (!ratingState_ || !ratingState_->exists()) {
        return;
    }
    nlohmann::json kept;
    RatingForm form;
    try {
        kept = ratingState_->read();
        form.restore(kept);
    } catch (const InputError&) {
        return;  // the next rating replaces it
    }
    auto* question =
        new QMessageBox(QMessageBox::Question, QString::fromUtf8(window_text::kProgramTitle),
                        QString::fromUtf8(rating_window_text::kRestoreRatingQuestion),
                        QMessageBox::Yes | QMessageBox::No, this);
    question->setObjectName(QStringLiteral("lastRatingQuestion"));
    question->setDefaultButton(QMessageBox::Yes);
    question->setInformativeText(qtText(form.userName()).trimmed());
    question->setAttribute(Qt::WA_DeleteOnClose);
    // `kept` and `form` are copied into the handler. Ticking the rating option first keeps the
    // task options in line with the window that opens.
    connect(question, &QMessageBox::finished, this, [this, question, kept, form] {
        if (question->standardButton(question->clickedButton()) == QMessageBox::Yes) {
            ratingOption_->setChecked(true);
            showRatingWindow(form.userName());
            rating_->restore(kept);
        }
    });
    question->open();
}

}  // namespace hx
