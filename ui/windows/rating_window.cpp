#include "ui/windows/rating_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <QTableView>
#include <QVBoxLayout>

#include "cases/case_file.h"
#include "cases/case_file_texts.h"
#include "fluids/databank.h"
#include "rating/diagnosis.h"
#include "rating/rate_exchanger.h"
#include "session/rating_state_file.h"
#include "session/session.h"
#include "ui/toolkit.h"
#include "ui/windows/case_file_actions.h"
#include "ui/windows/controls.h"
#include "ui/windows/file_dialogs.h"
#include "ui/windows/fluid_chooser.h"
#include "ui/windows/rating_results_window.h"
#include "ui/windows/rating_table_model.h"
#include "ui/windows/rating_window_texts.h"
#include "ui/windows/window_texts.h"

namespace hx {
namespace {

namespace rwt = rating_window_text;

const QColor kPaleYellow(255, 255, 192);

QPushButton* button(QWidget* parent, const char* name, const char* caption) {
    return makeTableButton(parent, name, caption, 0);
}

}  // namespace

RatingWindow::RatingWindow(Session& session, Toolkit& toolkit, const std::string& userName,
                           const RatingStateFile* kept)
    : session_(session),
      toolkit_(toolkit),
      kept_(kept),
      model_(new RatingTableModel(form_, this)),
      exchanger_(new QLabel(this)),
      medium_(new QLabel(this)),
      task_(new QComboBox(this)),
      kind_(new QComboBox(this)),
      table_(new QTableView(this)),
      fluidButton_(button(this, "RATING_FLUID", window_text::kFluidButton)),
      ownMediumButton_(button(this, "RATING_OWN_MEDIUM", rwt::kOwnMediumButton)),
      calculateButton_(button(this, "RATING_CALC", rwt::kCalculateButton)),
      openButton_(button(this, "RATING_OPEN", window_text::kOpenButton)),
      saveButton_(button(this, "RATING_SAVE", window_text::kSaveButton)),
      exitButton_(button(this, "RATING_EXIT", rwt::kExitButton)) {
    setObjectName(QStringLiteral("RATING_INPUT"));
    setBackground(kPaleYellow);
    setFont(msSansSerifFont(8.25));
    setAttribute(Qt::WA_DeleteOnClose);
    form_.setUserName(userName);

    exchanger_->setObjectName(QStringLiteral("RATING_EXCHANGER"));
    medium_->setObjectName(QStringLiteral("RATING_MEDIUM"));
    medium_->setWordWrap(true);
    task_->setObjectName(QStringLiteral("RATING_TASK"));
    task_->addItem(QString::fromUtf8(rwt::kRatingTask));
    task_->addItem(QString::fromUtf8(rwt::kDiagnosisTask));
    kind_->setObjectName(QStringLiteral("RATING_MEDIUM_KIND"));
    kind_->addItem(QString::fromUtf8(rwt::kLiquid));
    kind_->addItem(QString::fromUtf8(rwt::kGas));

    table_->setObjectName(QStringLiteral("RATING_TABLE"));
    table_->setModel(model_);
    table_->setFont(arialFont(9));
    table_->verticalHeader()->hide();
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::AllEditTriggers);
    table_->horizontalHeader()->setSectionResizeMode(RatingTableModel::Label, QHeaderView::Stretch);
    table_->horizontalHeader()->setSectionResizeMode(RatingTableModel::Check, QHeaderView::Stretch);
    // The longest key, LAMBDA_WALL, whole.
    table_->setColumnWidth(RatingTableModel::Key,
                           table_->fontMetrics().horizontalAdvance(QStringLiteral("LAMBDA_WALL_")));
    table_->setColumnWidth(RatingTableModel::Value, 90);
    table_->setColumnWidth(RatingTableModel::Unit, 90);
    table_->setWordWrap(true);

    auto* mediumLine = new QHBoxLayout;
    mediumLine->addWidget(medium_, 1);
    mediumLine->addWidget(kind_);
    mediumLine->addWidget(fluidButton_);
    mediumLine->addWidget(ownMediumButton_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(calculateButton_);
    buttons->addWidget(openButton_);
    buttons->addWidget(saveButton_);
    buttons->addStretch(1);
    buttons->addWidget(exitButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(task_, 0, Qt::AlignLeft);
    layout->addWidget(exchanger_);
    layout->addLayout(mediumLine);
    layout->addWidget(table_, 1);
    layout->addLayout(buttons);
    resize(1000, 680);
    setDefaultButton(calculateButton_);

    connect(task_, &QComboBox::currentIndexChanged, this, [this](int index) {
        form_.setDiagnosis(index == 1);
        model_->refresh();
    });
    connect(kind_, &QComboBox::currentIndexChanged, this, [this](int index) {
        form_.setMedium(index == 1 ? Medium::Gas : Medium::Liquid);
        model_->refresh();
    });
    connect(fluidButton_, &QPushButton::clicked, this, [this] { chooseFluid(); });
    connect(ownMediumButton_, &QPushButton::clicked, this, [this] { useOwnMedium(); });
    connect(calculateButton_, &QPushButton::clicked, this, [this] { calculate(); });
    connect(exitButton_, &QPushButton::clicked, this, &QWidget::close);
    const auto askToOpen = [this] {
        askFileToOpen(this, rwt::kOpenCaption, window_text::kCaseFilter,
                      [this](const QString& file) { openFile(file); });
    };
    const auto askToSave = [this] {
        askFileToSave(this, rwt::kSaveCaption, QString(), window_text::kCaseFilter, "json",
                      itemTagLine(form_.itemTag()),
                      [this](const QString& file, const QString& tag) {
                          form_.setItemTag(tag.toStdString());
                          saveFile(file);
                      });
    };
    connect(openButton_, &QPushButton::clicked, this, askToOpen);
    connect(saveButton_, &QPushButton::clicked, this, askToSave);
    // The keys of the design's input window for the same commands.
    connect(new QShortcut(QKeySequence::Open, this), &QShortcut::activated, this, askToOpen);
    connect(new QShortcut(QKeySequence::Save, this), &QShortcut::activated, this, askToSave);
    openButton_->setToolTip(QKeySequence(QKeySequence::Open).toString(QKeySequence::NativeText));
    saveButton_->setToolTip(QKeySequence(QKeySequence::Save).toString(QKeySequence::NativeText));
    // Enter in a value's editor commits it (the delegate's SubmitModelCache hint; leaving the
    // cell otherwise gives another hint), then the next row's value is edited.
    connect(table_->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
            [this](QWidget*, QAbstractItemDelegate::EndEditHint hint) {
                if (hint == QAbstractItemDelegate::SubmitModelCache) {
                    moveToNextValue();
                }
            });
    // Every change of the form passes through its model: a value, or a reset for the rows.
    const auto formChanged = [this] {
        showOutOfDate();
        keepForm();
    };
    connect(model_, &QAbstractItemModel::dataChanged, this, formChanged);
    connect(model_, &QAbstractItemModel::modelReset, this, formChanged);
    subscription_ = session_.subscribe([this](unsigned changes) {
        if ((changes & (SessionChange::kOptions | SessionChange::kCase)) != 0) {
            followExchanger();
        }
    });
    followExchanger();
    table_->setCurrentIndex(model_->index(0, RatingTableModel::Value));
    table_->setFocus(Qt::OtherFocusReason);
}

void RatingWindow::showEvent(QShowEvent* event) {
    FormWindow::showEvent(event);
    if (table_->currentIndex().column() == RatingTableModel::Value) {
        table_->edit(table_->currentIndex());
    }
}

RatingResultsWindow* RatingWindow::resultsWindow() const {
    return results_;
}

void RatingWindow::moveToNextValue() {
    const int next = table_->currentIndex().row() + 1;
    if (next >= model_->rowCount()) {
        calculateButton_->setFocus(Qt::TabFocusReason);
        return;
    }
    // The table edits a value as soon as it is the current cell.
    table_->setCurrentIndex(model_->index(next, RatingTableModel::Value));
}

void RatingWindow::showOutOfDate() {
    if (results_) {
        results_->setOutOfDate(form_.object() != calculated_);
    }
}

void RatingWindow::keepForm() {
    if (kept_ == nullptr) {
        return;
    }
    try {
        kept_->write(form_.keptObject());
    } catch (const std::exception&) {
        // The kept form is a help against a crash, not a condition of working: the window goes
        // on, and the case can still be saved by hand.
    }
}

bool RatingWindow::restore(const nlohmann::json& kept) {
    try {
        form_.restore(kept);
    } catch (const InputError&) {
        return false;
    }
    // The exchanger kept is the start window's choice from now on.
    session_.setStandard(code(form_.catalogue() ? Exchanger::Standard : Exchanger::UserOwn));
    model_->refresh();
    showChoices();
    return true;
}

void RatingWindow::followExchanger() {
    const bool catalogue = isStandard(session_.designCase());
    if (catalogue != form_.catalogue()) {
        form_.setCatalogue(catalogue);
        model_->refresh();
    }
    showChoices();
}

void RatingWindow::showChoices() {
    // A file or a kept form brings its own name.
    setWindowTitle(QString::fromUtf8(rwt::kCaption) + QStringLiteral(" — ") +
                   qtText(form_.userName()).trimmed());
    exchanger_->setText(
        QString::fromUtf8(form_.catalogue() ? rwt::kCataloguePair : rwt::kOwnTubes));
    if (const auto& fluid = form_.fluid()) {
        const fluids::DatabankEntry* entry = fluids::findDatabankEntry(fluid->id);
        medium_->setText(QString::fromUtf8(rwt::kFluidChosen)
                             .arg(entry != nullptr ? qtText(entry->name) : qtText(fluid->id)));
    } else {
        medium_->setText(QString::fromUtf8(rwt::kOwnMedium));
    }
    const QSignalBlocker quietTask(task_);
    task_->setCurrentIndex(form_.diagnosis() ? 1 : 0);
    // With a fluid, its kind is the medium's; the choice is the typed properties'.
    const QSignalBlocker quiet(kind_);
    kind_->setCurrentIndex(form_.medium() == Medium::Gas ? 1 : 0);
    kind_->setEnabled(!form_.fluid());
    ownMediumButton_->setEnabled(form_.fluid().has_value());
}

void RatingWindow::chooseFluid() {
    FluidTarget target{
        form_.fluid(), QString::fromUtf8(rwt::kFluidForRating), [this](const FluidChoice& choice) {
            fluids::MadeFluid made = fluids::makeDatabankFluid(choice.id, choice.parameters);
            if (!made.fluid) {
                return made.error;
            }
            form_.setFluid(choice);
            form_.setMedium(made.fluid->isGas() ? Medium::Gas : Medium::Liquid);
            model_->refresh();
            showChoices();
            return std::string();
        }};
    auto* chooser = new FluidChooser(std::move(target), toolkit_, this);
    chooser->setWindowModality(Qt::WindowModal);
    chooser->open();
}

void RatingWindow::useOwnMedium() {
    form_.setFluid(std::nullopt);
    model_->refresh();
    showChoices();
}

void RatingWindow::refuse(const QString& message) {
    auto* refusal =
        new QMessageBox(QMessageBox::Warning, QString::fromUtf8(window_text::kProgramTitle),
                        QString::fromUtf8(rwt::kRefused) + message, QMessageBox::Ok, this);
    refusal->setObjectName(QStringLiteral("ratingRefusal"));
    refusal->setAttribute(Qt::WA_DeleteOnClose);
    refusal->open();
}

void RatingWindow::calculate() {
    TaskCase task;
    try {
        task = form_.read();
    } catch (const InputError& refused) {
        const int row = model_->rowOf(QString::fromStdString(refused.field()));
        if (row >= 0) {
            table_->setCurrentIndex(model_->index(row, RatingTableModel::Value));
        }
        refuse(qtText(refused.what()));
        return;
    }
    // A rating is a few dozen design runs, a diagnosis one: well under a millisecond, no need
    // to leave the window's thread.
    if (const auto* measured = std::get_if<DiagnosisInputs>(&task.inputs)) {
        const DiagnosisOutcome out = diagnoseExchanger(*measured);
        if (!out.ok()) {
            refuse(qtText(out.failure->message));
            return;
        }
        showResults()->showDiagnosis(*measured, out, task.fluid, {{}, {}, caseFile_, task.itemTag});
    } else {
        const RatingInputs& in = std::get<RatingInputs>(task.inputs);
        const RatingOutcome out = rateExchanger(in);
        if (!out.ok()) {
            refuse(qtText(out.failure->message));
            return;
        }
        showResults()->showRating(in, out, task.fluid, {{}, {}, caseFile_, task.itemTag});
    }
    calculated_ = form_.object();
    results_->setOutOfDate(false);
}

RatingResultsWindow* RatingWindow::showResults() {
    if (!results_) {
        results_ = new RatingResultsWindow(toolkit_);
    }
    results_->show();
    results_->raise();
    results_->activateWindow();
    return results_;
}

bool RatingWindow::openFile(const QString& file) {
    const std::string path = file.toStdString();
    try {
        const TaskCase task = readTaskCaseFile(path);
        RatingForm loaded = form_;
        try {
            loaded.load(task);
        } catch (const InputError& notRating) {
            throw InputError(notRating.field(), std::string(case_text::kFileOpen) + path +
                                                    std::string(case_text::kFileClose) +
                                                    notRating.what());
        }
        form_ = loaded;
        caseFile_ = QFileInfo(file).fileName().toStdString();
    } catch (const InputError& unreadable) {
        showFileMessage(this, qtText(unreadable.what()));
        return false;
    }
    // The exchanger of the file is the start window's choice from now on.
    session_.setStandard(code(form_.catalogue() ? Exchanger::Standard : Exchanger::UserOwn));
    model_->refresh();
    showChoices();
    return true;
}

bool RatingWindow::saveFile(const QString& file) {
    if (!writeWholeFile(this, file, [this] { return taskCaseText(form_.read()); })) {
        return false;
    }
    caseFile_ = QFileInfo(file).fileName().toStdString();
    return true;
}

void RatingWindow::closeEvent(QCloseEvent* event) {
    if (results_) {
        results_->close();
    }
    event->accept();
    emit windowClosed();
}

}  // namespace hx
