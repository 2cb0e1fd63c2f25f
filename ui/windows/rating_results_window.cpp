/*
 * Shows the result of a rating or a diagnosis. showRating and showDiagnosis store the inputs, the
 * outcome, the data sheet page and the profile case, then showReport puts the report into a
 * non-wrapping text box sized to its widest line and the warnings into a yellow box hidden when
 * there are none. The print, PDF, profile and study buttons work from that stored state, so they
 * act on the result shown last. The profile and study windows are made on first use as children
 * held by QPointer, which becomes null once a window is deleted.
 */
#include "ui/windows/rating_results_window.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStringList>
#include <QVBoxLayout>
#include <algorithm>

#include "fluids/chosen_fluid.h"
#include "rating/rated_profile.h"
#include "rating/rating_report.h"
#include "rating/rating_sheet.h"
#include "ui/toolkit.h"
#include "ui/windows/controls.h"
#include "ui/windows/file_dialogs.h"
#include "ui/windows/printout_pdf.h"
#include "ui/windows/profile_view.h"
#include "ui/windows/rating_study_window.h"
#include "ui/windows/rating_window_texts.h"
#include "ui/windows/study_window_texts.h"
#include "ui/windows/window_manners.h"
#include "ui/windows/window_texts.h"

namespace hx {
namespace {

namespace rwt = rating_window_text;

const QColor kGrey(128, 128, 128);
const QColor kPaleYellow(255, 255, 192);

/// The report's font as the design's results window sets it [pt].
constexpr double kReportPoints = 8.25;

}  // namespace

RatingResultsWindow::RatingResultsWindow(Toolkit& toolkit, QWidget* parent)
    : FormWindow(parent),
      toolkit_(toolkit),
      outOfDate_(makeOutOfDateLine(this, "RATING_OUT_OF_DATE")),
      reportBox_(new QPlainTextEdit(this)),
      warnings_(new QLabel(this)),
      closeButton_(makeTableButton(this, "RATING_RESULTS_CLOSE", rwt::kCloseButton, 0)),
      printButton_(makeTableButton(this, "RATING_PRINT", rwt::kPrintButton, 0)),
      pdfButton_(makeTableButton(this, "RATING_PDF", window_text::kSavePdfButton, 0)),
      profileButton_(makeTableButton(this, "RATING_PROFILE", rwt::kProfileButton, 0)),
      studyButton_(makeTableButton(this, "RATING_STUDY", study_window_text::kStudyButton, 0)) {
    setObjectName(QStringLiteral("RATING_RESULTS"));
    setWindowFlag(Qt::Window);
    setWindowTitle(QString::fromUtf8(rwt::kResultsCaption));
    setBackground(kGrey);
    setFont(msSansSerifFont(8.25));
    // Closing deletes the window, and with it its child profile and study windows.
    setAttribute(Qt::WA_DeleteOnClose);

    reportBox_->setObjectName(QStringLiteral("RATING_REPORT"));
    reportBox_->setFont(arialFont(kReportPoints));
    reportBox_->setReadOnly(true);
    // The report's columns are made of blanks: a line broken in two would lose them.
    reportBox_->setLineWrapMode(QPlainTextEdit::NoWrap);

    warnings_->setObjectName(QStringLiteral("RATING_WARNINGS"));
    warnings_->setFont(arialFont(kReportPoints));
    warnings_->setWordWrap(true);
    warnings_->setFrameShape(QFrame::Box);
    warnings_->setMargin(4);
    warnings_->setAutoFillBackground(true);
    setBackgroundColour(warnings_, kPaleYellow);
    // Hidden until showReport has at least one warning to show.
    warnings_->hide();

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(closeButton_);
    buttons->addWidget(printButton_);
    buttons->addWidget(pdfButton_);
    buttons->addWidget(profileButton_);
    buttons->addWidget(studyButton_);
    // The stretch keeps the buttons together at the top of the column.
    buttons->addStretch(1);
    outOfDate_->setMargin(4);
    auto* text = new QVBoxLayout;
    text->addWidget(outOfDate_);
    text->addWidget(reportBox_, 1);
    text->addWidget(warnings_);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(text, 1);
    layout->addLayout(buttons);
    // As high as the design's results window shows its report.
    setMinimumHeight(560);
    resize(760, 680);

    connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);
    connect(studyButton_, &QPushButton::clicked, this, [this] { showStudy(); });
    connect(printButton_, &QPushButton::clicked, this, [this] { print(); });
    connect(profileButton_, &QPushButton::clicked, this, [this] { openProfile(); });
    // The offered name is made from userName_ when the button is clicked, so it names the user of
    // the report shown; savePdf is passed as what to do with the file picked.
    connect(pdfButton_, &QPushButton::clicked, this, [this] {
        askFileToSave(this, window_text::kSavePdfCaption, printoutFileNameToday(userName_),
                      window_text::kPdfFilter, "pdf",
                      [this](const QString& file) { savePdf(file); });
    });
}

ProfileView* RatingResultsWindow::openProfile() {
    // Made once; because it deletes itself on close, the QPointer turns null and the next call
    // builds a new window.
    if (!profile_) {
        profile_ = new ProfileView(this);
        profile_->setObjectName(QStringLiteral("RATING_PROFILE_WINDOW"));
        profile_->setWindowFlag(Qt::Window);
        profile_->setAttribute(Qt::WA_DeleteOnClose);
        profile_->setWindowTitle(QString::fromUtf8(rwt::kProfileCaption));
        profile_->resize(760, 520);
    }
    // Each call shows the stored profileCase_, so a window opened again shows the latest result.
    profile_->showExchanger(profileCase_, true);
    profile_->show();
    profile_->raise();
    profile_->activateWindow();
    return profile_;
}

void RatingResultsWindow::print() {
    // The author is set before printing starts; the text, then the sheet, then endDocument make
    // one document.
    toolkit_.setDocumentAuthor(userName_);
    toolkit_.printText(report_);
    if (sheet_) {
        toolkit_.printDataSheet(sheet_->sheet, sheet_->exchanger);
    }
    toolkit_.endDocument();
}

bool RatingResultsWindow::savePdf(const QString& file) {
    if (writeReportPdf(userName_, report_, file, sheet_)) {
        return true;
    }
    showFileMessage(this, QString::fromUtf8(window_text::kCannotWrite) + file +
                              QString::fromUtf8(window_text::kFileNameClose));
    return false;
}

void RatingResultsWindow::showRating(const RatingInputs& in, const RatingOutcome& out,
                                     const std::optional<FluidChoice>& fluid,
                                     const SheetCase& names) {
    inputs_ = in;
    outcome_ = out;
    // One profile case serves both the data sheet page and the profile window.
    const DesignCase profile = ratedProfileCase(in.exchanger, out.result, out.record);
    sheet_ = DataSheetPage{
        RatingDataSheet(sheetCaseToday(in.userName, names.caseFile, names.itemTag), in, out,
                        fluid ? fluids::fluidDescription(*fluid) : std::string()),
        profile};
    setWindowTitle(QString::fromUtf8(rwt::kResultsCaption));
    showReport(RatingReportText(in, out, fluid ? fluids::fluidReportLine(*fluid) : std::string()),
               out.warnings, in.userName, profile);
    // Shown again after a diagnosis hid it; an open study takes the new rating at once.
    studyButton_->show();
    if (study_) {
        study_->showRating(inputs_, outcome_);
    }
}

void RatingResultsWindow::showDiagnosis(const DiagnosisInputs& in, const DiagnosisOutcome& out,
                                        const std::optional<FluidChoice>& fluid,
                                        const SheetCase& names) {
    inputs_ = in.exchanger;
    // Reset to a default outcome, so outcome() holds no rating while a diagnosis is shown.
    outcome_ = RatingOutcome{};
    const DesignCase profile =
        ratedProfileCase(in.exchanger.exchanger, out.diagnosis.state, out.record);
    sheet_ = DataSheetPage{
        DiagnosisDataSheet(sheetCaseToday(in.exchanger.userName, names.caseFile, names.itemTag), in,
                           out, fluid ? fluids::fluidDescription(*fluid) : std::string()),
        profile};
    setWindowTitle(QString::fromUtf8(rwt::kDiagnosisCaption));
    showReport(
        DiagnosisReportText(in, out, fluid ? fluids::fluidReportLine(*fluid) : std::string()),
        out.warnings, in.exchanger.userName, profile);
    // A diagnosis is one measured state: nothing to study.
    studyButton_->hide();
    if (study_) {
        study_->close();
    }
}

void RatingResultsWindow::showReport(std::string report, const std::vector<Warning>& warnings,
                                     const std::string& userName, const DesignCase& profileCase) {
    // report_ keeps the CRLF text for printing and the PDF; only the screen gets the qtText
    // conversion.
    report_ = std::move(report);
    userName_ = userName;
    profileCase_ = profileCase;
    if (profile_) {
        profile_->showExchanger(profileCase_, true);
    }
    const QString text = qtText(report_);
    reportBox_->setPlainText(text);
    // Wide enough for every line of the report: its columns of blanks stay in sight.
    int widest = 0;
    const QFontMetrics metrics(reportBox_->font());
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    // The widest line plus the scroll bar, the frame and the document margin on both sides and 2
    // more pixels: with 600, 17, 1 and 4 that is 600 + 17 + 2 + 8 + 2 = 629.
    reportBox_->setMinimumWidth(widest + reportBox_->verticalScrollBar()->sizeHint().width() +
                                2 * reportBox_->frameWidth() +
                                2 * static_cast<int>(reportBox_->document()->documentMargin()) + 2);
    QStringList lines;
    for (const Warning& warning : warnings) {
        // One line per warning, each marked with "! ".
        lines << QStringLiteral("! ") + qtText(warning.message);
    }
    warnings_->setText(lines.join(QLatin1Char('\n')));
    warnings_->setVisible(!lines.isEmpty());
}

void RatingResultsWindow::showStudy() {
    if (!study_) {
        // Placed beside this window and given the current rating only when first made; later
        // ratings reach it through showRating.
        study_ = new RatingStudyWindow(this);
        moveBeside(study_, frameGeometry());
        study_->showRating(inputs_, outcome_);
    }
    study_->show();
    study_->raise();
    study_->activateWindow();
}

void RatingResultsWindow::setOutOfDate(bool outOfDate) {
    outOfDate_->setVisible(outOfDate);
}

bool RatingResultsWindow::isOutOfDate() const {
    // isVisibleTo gives the mark's own state even while this window is hidden, which isVisible
    // would not.
    return outOfDate_->isVisibleTo(this);
}

QString RatingResultsWindow::reportText() const {
    // The text as the box holds it, after the qtText conversion, not report_ itself.
    return reportBox_->toPlainText();
}

}  // namespace hx
