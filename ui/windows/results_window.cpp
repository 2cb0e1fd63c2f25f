#include "ui/windows/results_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>

#include "report/messages.h"
#include "session/session.h"
#include "ui/windows/controls.h"
#include "ui/windows/file_dialogs.h"
#include "ui/windows/printing_window.h"
#include "ui/windows/printout_pdf.h"
#include "ui/windows/study_window.h"
#include "ui/windows/study_window_texts.h"
#include "ui/windows/variants_window.h"
#include "ui/windows/window_texts.h"
#include "ui/windows/wrapped_button.h"

namespace hx {

namespace {
const QColor kGrey(128, 128, 128);
const QColor kRed(255, 0, 0);
const QColor kPaleYellow(255, 255, 192);

/// The report's place (left, top, width) and its full height, in twips; the out-of-date line
/// takes the top of it, the warnings the bottom.
constexpr int kReportLeft = 120;
constexpr int kReportTop = 120;
constexpr int kReportWidth = 7215;
constexpr int kReportHeight = 5655;
constexpr int kOutOfDateHeight = 495;
constexpr int kWarningsHeight = 1275;

/// The report's font as designed [pt], and the smallest it is set in to keep a line whole.
constexpr double kReportPoints = 8.25;
constexpr double kSmallestReportPoints = 7;
/// Between the report box's border and its text [px].
constexpr int kReportMargin = 1;

/// The width of the widest line of `text` in `font` [px], as a text box lays it out with
/// `option`.
double widestLine(const QString& text, const QFont& font, const QTextOption& option) {
    double widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(line, font);
        layout.setTextOption(option);
        layout.beginLayout();
        const QTextLine laidOut = layout.createLine();
        layout.endLayout();
        if (laidOut.isValid()) {
            widest = std::max(widest, laidOut.naturalTextWidth());
        }
    }
    return widest;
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
    placeOnScreen(60, 630, 9375, 5940);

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
        fitReport(qtText(shown_->screenText));
        for (const Warning& warning : shown_->warnings) {
            lines << QStringLiteral("! ") + qtText(warning.message);
        }
    } else {
        report_->clear();
    }
    warnings_->setText(lines.join(QLatin1Char('\n')));
    warnings_->setVisible(!lines.isEmpty());
    showOutOfDate();
}

void ResultsWindow::fitReport(const QString& text) {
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
    const double widest = widestLine(text, font, option);
    if (widest > room) {
        double points = kReportPoints * room / widest;
        font.setPointSizeF(points);
        while (points > kSmallestReportPoints && widestLine(text, font, option) > room) {
            points -= 0.05;
            font.setPointSizeF(points);
        }
        font.setPointSizeF(std::max(points, kSmallestReportPoints));
    }
    // A plain text box offers to scroll a few pixels more than its longest line needs: where
    // every line is in sight, there is nothing to scroll to.
    report_->setHorizontalScrollBarPolicy(
        widestLine(text, font, option) <= room ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    report_->setFont(font);
    report_->setPlainText(text);
}

void ResultsWindow::showOutOfDate() {
    outOfDate_->setVisible(session_.changedSinceCalculation());
    layOut();
}

void ResultsWindow::layOut() {
    // The report keeps its full width; it begins below the out-of-date line and ends where the
    // warnings begin. The warnings end where the report's place ends, as high as their text
    // needs, at least as designed.
    const int top = outOfDate_->isVisibleTo(this) ? kOutOfDateHeight : 0;
    place(outOfDate_, kReportLeft, kReportTop, kReportWidth, kOutOfDateHeight - 60);
    place(report_, kReportLeft, kReportTop + top, kReportWidth, kReportHeight - top);
    if (!warnings_->isVisibleTo(this)) {
        return;
    }
    const QRect area = report_->geometry();
    const int height = std::max(px(kWarningsHeight), warnings_->heightForWidth(area.width()));
    warnings_->setGeometry(area.left(), area.bottom() + 1 - height, area.width(), height);
    report_->setGeometry(area.left(), area.top(), area.width(),
                         std::max(0, warnings_->y() - area.top()));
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
        PrintingWindow printing(shown_->result, shown_->warnings, sheet, toolkit_);
        printing.open();
    }
    endButton_->setVisible(true);
    changeButton_->setVisible(true);
    printButton_->setVisible(true);
    variantsButton_->setVisible(true);
    studyButton_->setVisible(true);
}

DataSheet ResultsWindow::dataSheet(const CalculationSnapshot& snapshot) const {
    return DesignDataSheet(sheetCaseToday(snapshot.result.USER_NAME, session_.caseFile(), {}),
                           snapshot.result, snapshot.variants, snapshot.warnings);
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
            if (!writePrintoutPdf(snapshot->result, snapshot->warnings, dataSheet(*snapshot),
                                  file)) {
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

/// The one window of class W on the session, opened if it is not, in front.
template <class W>
void showWindowOf(Session& session) {
    W* window = visibleWindowOf<W>();
    if (window == nullptr) {
        window = new W(session);
    }
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace

void ResultsWindow::showVariants() {
    showWindowOf<VariantsWindow>(session_);
}

void ResultsWindow::showStudy() {
    showWindowOf<StudyWindow>(session_);
}

void ResultsWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    emit windowClosed();
}

}  // namespace hx
