#include "ui/windows/results_window.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <cmath>

#include "fluids/chosen_fluid.h"
#include "report/messages.h"
#include "session/session.h"
#include "ui/windows/controls.h"
#include "ui/windows/file_dialogs.h"
#include "ui/windows/printing_window.h"
#include "ui/windows/printout_pdf.h"
#include "ui/windows/study_window.h"
#include "ui/windows/study_window_texts.h"
#include "ui/windows/variants_window.h"
#include "ui/windows/window_manners.h"
#include "ui/windows/window_texts.h"
#include "ui/windows/wrapped_button.h"

namespace hx {

namespace {
const QColor kGrey(128, 128, 128);
const QColor kRed(255, 0, 0);
const QColor kPaleYellow(255, 255, 192);

/// The window's inside as designed [twips].
constexpr int kWindowWidth = 9375;
constexpr int kWindowHeight = 5940;
/// The report's place (left, top, width) and its full height, in twips; the out-of-date line
/// takes the top of it, the warnings the bottom. A larger window gives the report all it gains:
/// the place keeps its distances to the window's right and bottom edges.
constexpr int kReportLeft = 120;
constexpr int kReportTop = 120;
constexpr int kReportWidth = 7215;
constexpr int kReportHeight = 5655;
constexpr int kOutOfDateHeight = 495;
constexpr int kWarningsHeight = 1275;
/// The column of buttons right of the report: its left edge [twips].
constexpr int kButtonsLeft = 7680;
/// Room on the screen for a window manager's frame and title bar around the window [px].
constexpr int kFrameAllowance = 40;

/// The report's font as designed [pt], and the smallest it is set in to keep a line whole.
constexpr double kReportPoints = 8.25;
constexpr double kSmallestReportPoints = 7;
/// Between the report box's border and its text [px].
constexpr int kReportMargin = 1;

/// Lays out each line of `text` in `font` as one line, as a text box does with `option`, and
/// hands it to `use`.
template <typename Use>
void forEachLine(const QString& text, const QFont& font, const QTextOption& option, Use use) {
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(line, font);
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine laidOut = layout.createLine();
        if (laidOut.isValid()) {
            laidOut.setLeadingIncluded(true);
        }
        layout.endLayout();
        if (laidOut.isValid()) {
            use(laidOut);
        }
    }
}

/// The width of the widest line of `text` in `font` [px], as a text box lays it out with
/// `option`.
double widestLine(const QString& text, const QFont& font, const QTextOption& option) {
    double widest = 0;
    forEachLine(text, font, option, [&widest](const QTextLine& line) {
        widest = std::max(widest, line.naturalTextWidth());
    });
    return widest;
}

/// The height of `text` in `font` [px], every line one line, as a plain text box lays its lines
/// one under the other (each with its leading), in whole pixels a line, as the box adds them up
/// to find what is in sight.
double linesHeight(const QString& text, const QFont& font, const QTextOption& option) {
    double height = 0;
    forEachLine(text, font, option,
                [&height](const QTextLine& line) { height += std::floor(line.height()); });
    return height;
}
}  // namespace

ResultsWindow::ResultsWindow(Session& session, Toolkit& toolkit)
    : session_(session),
      toolkit_(toolkit),
      outOfDate_(makeOutOfDateLine(this, "F5_OUT_OF_DATE")),
      report_(new QPlainTextEdit(this)),
      warnings_(new QLabel(this)),
      endButton_(makeButton(this, "F5_K3", window_text::kEndCalculationButton)),
      changeButton_(makeButton(this, "F5_K2", window_text::kChangeInputButton)),
      printButton_(makeButton(this, "F5_K1", window_text::kPrintButton)),
      pdfButton_(makeButton(this, "F5_PDF", window_text::kSavePdfButton)),
      variantsButton_(makeButton(this, "variantsButton", window_text::kVariantsButton)),
      studyButton_(makeButton(this, "studyButton", study_window_text::kStudyButton)) {
    setObjectName(QStringLiteral("HX_F5"));
    setWindowTitle(QString::fromUtf8(window_text::kResultsCaption));
    setBackground(kGrey);
    // The design gives no font for the buttons: the system's usual dialog font of the time.
    setFont(msSansSerifFont(8.25));
    setAttribute(Qt::WA_DeleteOnClose);
    placeOnScreen(60, 630, kWindowWidth, kWindowHeight);

    report_->setObjectName(QStringLiteral("F5_T"));
    report_->setFont(arialFont(8.25));
    report_->setReadOnly(true);
    report_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The report's lines were laid out in columns of blanks for this box: each stays one line
    // (see fitReport). A text box of the time kept about a pixel between its border and the
    // text; Qt's usual four would push the longest designed line ("... ИЗГОТОВЛЕННЫЙ ИЗ
    // ТРУБ:") past the right edge.
    report_->document()->setDocumentMargin(kReportMargin);
    report_->setLineWrapMode(QPlainTextEdit::NoWrap);
    place(report_, kReportLeft, kReportTop, kReportWidth, kReportHeight);

    // Warnings take the lower part of the report's place when there are any (see open()),
    // never the button column on the right.
    warnings_->setObjectName(QStringLiteral("F5_WARNINGS"));
    warnings_->setFont(arialFont(8.25));
    warnings_->setWordWrap(true);
    warnings_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    warnings_->setFrameShape(QFrame::Box);
    warnings_->setMargin(4);
    warnings_->setAutoFillBackground(true);
    setBackgroundColour(warnings_, kPaleYellow);
    place(warnings_, kReportLeft, kReportTop + kReportHeight - kWarningsHeight, kReportWidth,
          kWarningsHeight);
    warnings_->hide();

    setBackgroundColour(endButton_, kRed);
    place(endButton_, 7680, 480, 1335, 615);
    place(changeButton_, 7680, 2040, 1335, 615);
    place(printButton_, 7680, 3600, 1335, 735);
    // In the free end of the button column, below the print button.
    place(pdfButton_, 7680, 4800, 1335, 615);
    // Between the designed buttons that change the input and that print.
    place(variantsButton_, 7680, 2820, 1335, 615);
    // In the free place between the end button and the button that changes the input, as far
    // from each as the variants button is from its neighbours.
    place(studyButton_, 7680, 1260, 1335, 615);

    connect(printButton_, &QPushButton::clicked, this, [this] { print(); });
    connect(pdfButton_, &QPushButton::clicked, this, [this] { savePdf(); });
    connect(changeButton_, &QPushButton::clicked, this, [this] { changeInput(); });
    connect(endButton_, &QPushButton::clicked, this, [this] { endCalculation(); });
    connect(variantsButton_, &QPushButton::clicked, this, [this] { showVariants(); });
    connect(studyButton_, &QPushButton::clicked, this, [this] { showStudy(); });

    subscription_ = session_.subscribe([this](unsigned changes) {
        if ((changes & SessionChange::kCalculation) != 0) {
            showCalculation();
        } else {
            showOutOfDate();
        }
    });
    showCalculation();
}

void ResultsWindow::showCalculation() {
    shown_ = session_.snapshot();
    QStringList lines;
    if (shown_) {
        reportText_ = qtText(shown_->report.screen);
        for (const Warning& warning : shown_->warnings) {
            lines << QStringLiteral("! ") + qtText(warning.message);
        }
    } else {
        reportText_.clear();
    }
    warnings_->setText(lines.join(QLatin1Char('\n')));
    warnings_->setVisible(!lines.isEmpty());
    report_->setPlainText(reportText_);
    showOutOfDate();
}

void ResultsWindow::fitReport() {
    // Its columns of blanks were laid out for Arial's hinted widths on Windows and values of
    // three or four characters: here the longest designed line ("... ИЗГОТОВЛЕННЫЙ ИЗ ТРУБ:")
    // is a pixel too wide, and drops and heads of seven ("0.00546 ат  (0.0552 м)") run past
    // the box's right edge. Such a report is set a little smaller, as much as it takes, rather
    // than breaking a line in two or hiding its end; only beyond the smallest size does a line
    // scroll sideways.
    QFont font = arialFont(kReportPoints);
    // The text box's inside, less its margins on both sides of a line.
    const double room = report_->width() - 2 * report_->frameWidth() -
                        report_->verticalScrollBar()->sizeHint().width() - 2 * kReportMargin;
    const QTextOption option = report_->document()->defaultTextOption();
    const double widest = widestLine(reportText_, font, option);
    if (widest > room) {
        double points = kReportPoints * room / widest;
        font.setPointSizeF(points);
        while (points > kSmallestReportPoints && widestLine(reportText_, font, option) > room) {
            points -= 0.05;
            font.setPointSizeF(points);
        }
        font.setPointSizeF(std::max(points, kSmallestReportPoints));
    }
    // A plain text box offers to scroll a few pixels more than its longest line needs: where
    // every line is in sight, there is nothing to scroll to.
    report_->setHorizontalScrollBarPolicy(widestLine(reportText_, font, option) <= room
                                              ? Qt::ScrollBarAlwaysOff
                                              : Qt::ScrollBarAsNeeded);
    if (report_->font() != font) {
        report_->setFont(font);
    }
}

void ResultsWindow::showOutOfDate() {
    outOfDate_->setVisible(session_.changedSinceCalculation());
    layOut();
    growToShowAll();
}

void ResultsWindow::layOut() {
    // The report's place keeps its distances to the window's edges: a larger window gives it
    // all it gains, and the buttons keep their column right of it.
    const int placeWidth = std::max(px(kReportWidth), width() - px(kWindowWidth - kReportWidth));
    const int placeHeight =
        std::max(px(kReportHeight), height() - px(kWindowHeight - kReportHeight));
    const int buttonsLeft =
        px(kReportLeft) + placeWidth + px(kButtonsLeft - kReportLeft) - px(kReportWidth);
    for (QWidget* button :
         {static_cast<QWidget*>(endButton_), static_cast<QWidget*>(studyButton_),
          static_cast<QWidget*>(changeButton_), static_cast<QWidget*>(variantsButton_),
          static_cast<QWidget*>(printButton_), static_cast<QWidget*>(pdfButton_)}) {
        button->move(buttonsLeft, button->y());
    }
    // The report begins below the out-of-date line and ends where the warnings begin. The
    // warnings end where the report's place ends, as high as their text needs, at least as
    // designed.
    const QRect reportPlace(px(kReportLeft), px(kReportTop), placeWidth, placeHeight);
    const int top = outOfDate_->isVisibleTo(this) ? px(kOutOfDateHeight) : 0;
    outOfDate_->setGeometry(reportPlace.left(), reportPlace.top(), reportPlace.width(),
                            px(kOutOfDateHeight - 60));
    QRect area = reportPlace.adjusted(0, top, 0, 0);
    if (warnings_->isVisibleTo(this)) {
        const int height = std::max(px(kWarningsHeight), warnings_->heightForWidth(area.width()));
        warnings_->setGeometry(area.left(), area.bottom() + 1 - height, area.width(), height);
        area.setBottom(warnings_->y() - 1);
    }
    report_->setGeometry(area.left(), area.top(), area.width(), std::max(0, area.height()));
    fitReport();
}

int ResultsWindow::heightToShowAll() const {
    // The report's lines one under the other, its margins and frame, and a sideways scroll bar
    // where a line is wider than the box even at the smallest size.
    const QTextOption option = report_->document()->defaultTextOption();
    int report = static_cast<int>(std::ceil(linesHeight(reportText_, report_->font(), option))) +
                 2 * kReportMargin + 2 * report_->frameWidth() + 1;
    if (report_->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) {
        report += report_->horizontalScrollBar()->sizeHint().height();
    }
    const int top = outOfDate_->isVisibleTo(this) ? px(kOutOfDateHeight) : 0;
    const int warnings =
        warnings_->isVisibleTo(this)
            ? std::max(px(kWarningsHeight), warnings_->heightForWidth(report_->width()))
            : 0;
    return px(kReportTop) + top + report + warnings +
           px(kWindowHeight - kReportTop - kReportHeight);
}

void ResultsWindow::growToShowAll() {
    const int needed = heightToShowAll();
    if (needed <= height()) {
        return;
    }
    // As high as it takes, within the screen: a window taller than the screen would hide its
    // buttons or its warnings below the bottom edge instead.
    const QRect screenArea = screen()->availableGeometry();
    const int most = screenArea.height() - kFrameAllowance;
    resize(width(), std::min(needed, most));
    const int overhang = frameGeometry().bottom() - screenArea.bottom();
    if (overhang > 0) {
        move(x(), std::max(screenArea.top(), y() - overhang));
    }
    layOut();
}

void ResultsWindow::resizeEvent(QResizeEvent* event) {
    FormWindow::resizeEvent(event);
    layOut();
}

void ResultsWindow::print() {
    if (!shown_) {
        return;
    }
    endButton_->setVisible(false);
    changeButton_->setVisible(false);
    printButton_->setVisible(false);
    variantsButton_->setVisible(false);
    studyButton_->setVisible(false);
    {
        const DataSheet sheet = dataSheet(*shown_);
        PrintingWindow printing(*shown_, sheet, toolkit_);
        printing.open();
    }
    endButton_->setVisible(true);
    changeButton_->setVisible(true);
    printButton_->setVisible(true);
    variantsButton_->setVisible(true);
    studyButton_->setVisible(true);
}

DataSheet ResultsWindow::dataSheet(const CalculationSnapshot& snapshot) const {
    // The sheet names the case file without its folder: the folder says nothing to a colleague.
    const std::string file =
        QFileInfo(QString::fromStdString(session_.caseFile())).fileName().toStdString();
    return DesignDataSheet(
        sheetCaseToday(snapshot.result.USER_NAME, file, session_.itemTag()), snapshot.result,
        snapshot.variants, snapshot.warnings,
        snapshot.fluid ? fluids::fluidDescription(*snapshot.fluid) : std::string());
}

void ResultsWindow::savePdf() {
    if (!shown_) {
        return;
    }
    // The pages of the calculation shown when the button was pressed, whatever the dialog's
    // wait brings.
    askFileToSave(
        this, window_text::kSavePdfCaption, printoutFileNameToday(shown_->result.USER_NAME),
        window_text::kPdfFilter, "pdf", [this, snapshot = shown_](const QString& file) {
            if (!writePrintoutPdf(*snapshot, dataSheet(*snapshot), file)) {
                showFileMessage(this, QString::fromUtf8(window_text::kCannotWrite) + file +
                                          QString::fromUtf8(window_text::kFileNameClose));
            }
        });
}

void ResultsWindow::changeInput() {
    close();
    emit changeInputRequested();
}

void ResultsWindow::endCalculation() {
    if (VariantsWindow* variants = VariantsWindow::existing()) {
        variants->close();
    }
    if (StudyWindow* study = StudyWindow::existing()) {
        study->close();
    }
    close();
    emit calculationEnded();
}

namespace {

/// The one window of class W on the session, opened beside `opener` if it is not, in front.
template <class W>
void showWindowOf(Session& session, const QWidget* opener) {
    W* window = visibleWindowOf<W>();
    if (window == nullptr) {
        window = new W(session);
        moveBeside(window, opener->frameGeometry());
    }
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace

void ResultsWindow::showVariants() {
    showWindowOf<VariantsWindow>(session_, this);
}

void ResultsWindow::showStudy() {
    showWindowOf<StudyWindow>(session_, this);
}

void ResultsWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    emit windowClosed();
}

}  // namespace hx
