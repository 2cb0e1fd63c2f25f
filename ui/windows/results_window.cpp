#include "ui/windows/results_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>

#include "core/numeric.h"
#include "report/messages.h"
#include "report/report.h"
#include "ui/windows/controls.h"
#include "ui/windows/file_dialogs.h"
#include "ui/windows/printing_window.h"
#include "ui/windows/printout_pdf.h"
#include "ui/windows/variants_window.h"
#include "ui/windows/window_texts.h"
#include "ui/windows/wrapped_button.h"

namespace hx {

namespace {
const QColor kGrey(128, 128, 128);
const QColor kRed(255, 0, 0);
const QColor kPaleYellow(255, 255, 192);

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

ResultsWindow::ResultsWindow(DesignCase& dc, Toolkit& toolkit)
    : dc_(dc),
      toolkit_(toolkit),
      calculation_(dc),
      report_(new QPlainTextEdit(this)),
      warnings_(new QLabel(this)),
      endButton_(makeButton(this, "F5_K3", window_text::kEndCalculationButton)),
      changeButton_(makeButton(this, "F5_K2", window_text::kChangeInputButton)),
      printButton_(makeButton(this, "F5_K1", window_text::kPrintButton)),
      pdfButton_(makeButton(this, "F5_PDF", window_text::kSavePdfButton)),
      variantsButton_(makeButton(this, "variantsButton", window_text::kVariantsButton)) {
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
    place(report_, 120, 120, 7215, 5655);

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
    place(warnings_, 120, 4500, 7215, 1275);
    warnings_->hide();

    setBackgroundColour(endButton_, kRed);
    place(endButton_, 7680, 480, 1335, 615);
    place(changeButton_, 7680, 2040, 1335, 615);
    place(printButton_, 7680, 3600, 1335, 735);
    // In the free end of the button column, below the print button.
    place(pdfButton_, 7680, 4800, 1335, 615);
    // Between the designed buttons that change the input and that print.
    place(variantsButton_, 7680, 2820, 1335, 615);

    connect(printButton_, &QPushButton::clicked, this, [this] { print(); });
    connect(pdfButton_, &QPushButton::clicked, this, [this] { savePdf(); });
    connect(changeButton_, &QPushButton::clicked, this, [this] { changeInput(); });
    connect(endButton_, &QPushButton::clicked, this, [this] { endCalculation(); });
    connect(variantsButton_, &QPushButton::clicked, this, [this] { showVariants(); });
}

bool ResultsWindow::open(QWidget* messageParent) {
    std::string screenText;
    variants_.clear();
    try {
        calculation_.run(&variants_);
        screenText = BuildReport(dc_);
    } catch (const CalculationError& failure) {
        // The input stays as it was; the message says what is wrong and what to change, and
        // waits without blocking the program.
        auto* message = new QMessageBox(
            QMessageBox::Critical, QString::fromUtf8(window_text::kProgramTitle),
            QString::fromUtf8(window_text::kCalculationFailed) + QString::fromUtf8(failure.what()),
            QMessageBox::Ok, messageParent);
        message->setObjectName(QStringLiteral("calculationFailure"));
        message->setInformativeText(qtText(FailureText(failure, dc_)));
        message->setAttribute(Qt::WA_DeleteOnClose);
        message->open();
        // The variants of an earlier calculation no longer belong to the input.
        if (VariantsWindow* variants = VariantsWindow::existing()) {
            variants->close();
        }
        return false;
    }
    fitReport(qtText(screenText));
    showWarnings();
    if (VariantsWindow* variants = VariantsWindow::existing()) {
        variants->showCalculation(dc_, variants_, calculation_.hasResult());
    }
    return true;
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

void ResultsWindow::showWarnings() {
    QStringList lines;
    for (const Warning& warning : ResultWarnings(dc_)) {
        lines << QStringLiteral("! ") + qtText(warning.message);
    }
    warnings_->setText(lines.join(QLatin1Char('\n')));
    warnings_->setVisible(!lines.isEmpty());
    place(report_, 120, 120, 7215, 5655);
    if (lines.isEmpty()) {
        return;
    }
    // The warnings end where the report's place ends, as high as their text needs (at least
    // the designed 1275 twips); the report keeps its top and its full width and ends above
    // them.
    place(warnings_, 120, 4500, 7215, 1275);
    const QRect area = report_->geometry();
    const int height = std::max(warnings_->height(), warnings_->heightForWidth(area.width()));
    const int gap = px(4500 - (120 + 4335));  // as designed: the report ends just above
    warnings_->setGeometry(area.left(), area.bottom() + 1 - height, area.width(), height);
    report_->setGeometry(area.left(), area.top(), area.width(),
                         std::max(0, warnings_->y() - gap - area.top()));
}

void ResultsWindow::print() {
    endButton_->setVisible(false);
    changeButton_->setVisible(false);
    printButton_->setVisible(false);
    variantsButton_->setVisible(false);
    {
        PrintingWindow printing(dc_, toolkit_);
        printing.open();
    }
    endButton_->setVisible(true);
    changeButton_->setVisible(true);
    printButton_->setVisible(true);
    variantsButton_->setVisible(true);
}

void ResultsWindow::savePdf() {
    askFileToSave(this, window_text::kSavePdfCaption, printoutFileNameToday(dc_.USER_NAME),
                  window_text::kPdfFilter, "pdf", [this](const QString& file) {
                      if (!writePrintoutPdf(dc_, file)) {
                          showFileMessage(this, QString::fromUtf8(window_text::kCannotWrite) +
                                                    file +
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
    close();
    emit calculationEnded();
}

void ResultsWindow::showVariants() {
    VariantsWindow* variants = VariantsWindow::existing();
    if (variants == nullptr) {
        variants = new VariantsWindow;
    }
    variants->showCalculation(dc_, variants_, calculation_.hasResult());
    variants->show();
    variants->raise();
    variants->activateWindow();
}

void ResultsWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    emit windowClosed();
}

}  // namespace hx
