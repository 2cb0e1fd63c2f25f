// Every text of the windows whole at their designed sizes: no label that loses a line or a
// letter, no report line broken in two or pushed out of sight, no warning cut at the bottom, no
// cell of the variants table shortened to "…". Checked with the examples and with the cases
// whose texts run longest.

#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include "batch/case_runner.h"
#include "session/session.h"
#include "tests/ui/scripted_toolkit.h"
#include "tests/windows/test_classes.h"
#include "tests/windows/window_test_support.h"
#include "ui/windows/form_window.h"
#include "ui/windows/results_window.h"
#include "ui/windows/start_window.h"
#include "ui/windows/variants_window.h"

namespace hx::test {

namespace {

QString fileText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

/// The text of a case file (the window tests' support reads files as bytes).
QString caseText(const QString& file) {
    return fileText(file);
}

/// The examples, and the cases whose texts run longest (long_cases/): both warnings at once;
/// a light gas too fast in every pair or losing too much, each verdict naming both limits;
/// slow water in a wide tube, with drops and heads of seven characters.
void addCases() {
    QTest::addColumn<QString>("text");
    for (const char* example :
         {"standard-liquid.json", "standard-gas.json", "nonstandard-accepted.json",
          "nonstandard-rejected.json", "standard-no-pair.json", "standard-balanced.json",
          "standard-fouled-copper.json"}) {
        QTest::newRow(example) << fileText(QStringLiteral(HX_EXAMPLES_DIR "/") +
                                           QString::fromLatin1(example));
    }
    for (const char* longCase : {"both-warnings.json", "gas-every-limit.json", "slow-water.json"}) {
        const QString text =
            fileText(QStringLiteral(HX_LONG_CASES_DIR "/") + QString::fromLatin1(longCase));
        QVERIFY(!text.isEmpty());
        QTest::newRow(longCase) << text;
    }
}

/// The labels and options of `window` whose caption does not fit their place: a wrapping label
/// that needs more lines than it has room for (a last line may overhang by less than half its
/// height, as the designs stack them), a one-line label or an option wider than its place.
QStringList clippedCaptions(const QWidget* window) {
    QStringList clipped;
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(window) || label->text().isEmpty()) {
            continue;
        }
        const int room = label->height() + label->fontMetrics().lineSpacing() / 2;
        const bool fits = label->wordWrap() ? label->heightForWidth(label->width()) <= room
                                            : label->sizeHint().width() <= label->width();
        if (!fits) {
            clipped << QStringLiteral("%1 (%2, %3×%4 px, needs %5×%6)")
                           .arg(label->objectName(), label->text())
                           .arg(label->width())
                           .arg(label->height())
                           .arg(label->sizeHint().width())
                           .arg(label->wordWrap() ? label->heightForWidth(label->width())
                                                  : label->sizeHint().height());
        }
    }
    for (const QRadioButton* option : window->findChildren<QRadioButton*>()) {
        if (option->isVisibleTo(window) && option->sizeHint().width() > option->width()) {
            clipped << QStringLiteral("%1 (%2, %3 px wide, needs %4)")
                           .arg(option->objectName(), option->text())
                           .arg(option->width())
                           .arg(option->sizeHint().width());
        }
    }
    return clipped;
}

/// The report lines that the results window breaks in two or does not show whole.
QStringList linesNotWhole(const QPlainTextEdit* report) {
    QStringList lines;
    for (QTextBlock block = report->document()->begin(); block.isValid(); block = block.next()) {
        if (block.layout()->lineCount() > 1) {
            lines << QStringLiteral("broken: ") + block.text();
        }
    }
    if (report->horizontalScrollBar()->isVisibleTo(report)) {
        lines << QStringLiteral("scrolls sideways");
    }
    // Every line in sight from the top: nothing to scroll down to.
    if (report->verticalScrollBar()->maximum() > 0) {
        lines << QStringLiteral("%1 lines below sight, the last: ")
                         .arg(report->verticalScrollBar()->maximum()) +
                     report->document()->lastBlock().text();
    }
    // Every line in sight: the widest, with the margins on its two sides, within the box.
    const QFontMetricsF metrics(report->font());
    const double room = report->viewport()->width() - 2 * report->document()->documentMargin();
    for (const QString& line : report->toPlainText().split(QLatin1Char('\n'))) {
        if (metrics.horizontalAdvance(line) > room) {
            lines << QStringLiteral("out of sight: ") + line;
        }
    }
    return lines;
}

/// The results window of a case given as its text, calculated in `session`; nullptr for a case
/// the input window would refuse or whose calculation fails.
ResultsWindow* resultsOf(const QString& text, Session& session, Toolkit& toolkit) {
    const batch::CaseOutcome outcome = batch::runCaseText(text.toStdString());
    if (outcome.failure && outcome.failure->kind == FailureKind::InvalidInput) {
        return nullptr;
    }
    openEntered(session, outcome.record);
    return openResults(session, toolkit);
}

}  // namespace

class FittingTest : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() { closeAllWindows(); }

    void startWindowCaptionsWhole() {
        Session session;
        ScriptedToolkit tk;
        StartWindow start(session, tk);
        start.show();
        QVERIFY(QTest::qWaitForWindowExposed(&start));
        const QStringList clipped = clippedCaptions(&start);
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
    }

    void resultsShowEveryLineWhole_data() { addCases(); }

    void resultsShowEveryLineWhole() {
        QFETCH(QString, text);
        ScriptedToolkit tk;
        Session session;
        ResultsWindow* results = resultsOf(text, session, tk);
        if (results == nullptr) {
            QSKIP("the case has no result");
        }
        QVERIFY(QTest::qWaitForWindowExposed(results));
        const auto* report = control<QPlainTextEdit>(results, "F5_T");
        const QStringList notWhole = linesNotWhole(report);
        QVERIFY2(notWhole.isEmpty(), qPrintable(notWhole.join(QLatin1Char('\n'))));
        // The warnings below it, every line of them, and the report ends above them.
        const auto* warnings = control<QLabel>(results, "F5_WARNINGS");
        if (warnings->isVisible()) {
            QVERIFY2(warnings->heightForWidth(warnings->width()) <= warnings->height(),
                     qPrintable(warnings->text()));
            QVERIFY(report->geometry().bottom() < warnings->geometry().top());
            QVERIFY(results->rect().contains(warnings->geometry()));
        }
        const QStringList clipped = clippedCaptions(results);
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
        // Within the screen, and no button over the report or the warnings.
        QVERIFY(results->screen()->availableGeometry().contains(results->frameGeometry()));
        for (const char* button : {"F5_K1", "F5_K2", "F5_K3", "F5_PDF", "variantsButton"}) {
            QVERIFY(!control(results, button)->geometry().intersects(report->geometry()));
            QVERIFY(!control(results, button)->geometry().intersects(warnings->geometry()));
        }
    }

    /// A report that fits leaves the window at its designed size (the margins' lines of the
    /// copper tube with fouling too); one whose warnings take the report's last lines (both
    /// warnings at once) makes it higher, and no wider.
    void resultsGrowOnlyToShowEveryLine() {
        const QSize designed(twipsToPixels(9375, 96), twipsToPixels(5940, 96));
        for (const auto& [file, grows] :
             {std::pair{QStringLiteral(HX_EXAMPLES_DIR "/standard-liquid.json"), false},
              {QStringLiteral(HX_EXAMPLES_DIR "/standard-fouled-copper.json"), false},
              {QStringLiteral(HX_LONG_CASES_DIR "/both-warnings.json"), true}}) {
            const QString example = QFileInfo(file).fileName();
            ScriptedToolkit tk;
            Session session;
            ResultsWindow* results = resultsOf(caseText(file), session, tk);
            QVERIFY(results != nullptr);
            QVERIFY(QTest::qWaitForWindowExposed(results));
            QCOMPARE(results->width(), designed.width());
            QVERIFY2(
                grows ? results->height() > designed.height()
                      : results->height() == designed.height(),
                qPrintable(QStringLiteral("%1: %2 px high").arg(example).arg(results->height())));
            QVERIFY(control<QPlainTextEdit>(results, "F5_T")->verticalScrollBar()->maximum() == 0);
            results->close();
        }
    }

    /// Made larger by the user, the window gives the report and the warnings all it gains; the
    /// buttons keep their column at its right edge.
    void resultsAreasGrowWithTheWindow() {
        ScriptedToolkit tk;
        Session session;
        ResultsWindow* results = resultsOf(
            caseText(QStringLiteral(HX_LONG_CASES_DIR "/both-warnings.json")), session, tk);
        QVERIFY(results != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(results));
        const auto* report = control<QPlainTextEdit>(results, "F5_T");
        const auto* warnings = control<QLabel>(results, "F5_WARNINGS");
        const QWidget* print = control(results, "F5_K1");
        const QRect before = report->geometry();
        const int warningsBottom = warnings->geometry().bottom();
        const int printGap = results->width() - print->x();
        results->resize(results->width() + 200, results->height() + 150);
        QTRY_COMPARE(report->width(), before.width() + 200);
        QVERIFY(report->height() >= before.height() + 150);
        QCOMPARE(warnings->width(), report->width());
        QCOMPARE(warnings->geometry().bottom(), warningsBottom + 150);
        QCOMPARE(results->width() - print->x(), printGap);
        QVERIFY(report->geometry().bottom() < warnings->geometry().top());
        results->close();
    }

    void variantsShowEveryCellWhole_data() { addCases(); }

    void variantsShowEveryCellWhole() {
        QFETCH(QString, text);
        ScriptedToolkit tk;
        Session session;
        ResultsWindow* results = resultsOf(text, session, tk);
        if (results == nullptr) {
            QSKIP("the case has no result");
        }
        QTest::mouseClick(control(results, "variantsButton"), Qt::LeftButton);
        VariantsWindow* window = VariantsWindow::existing();
        QVERIFY(window != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const auto* table = control<QTableView>(window, "variantsTable");
        const QHeaderView* header = table->horizontalHeader();
        int total = 0;
        for (int c = 0; c < header->count(); ++c) {
            // Through the view: QTableView hides the measure it overrides.
            const auto* view = static_cast<const QAbstractItemView*>(table);
            const int needed = std::max(view->sizeHintForColumn(c), header->sectionSizeHint(c));
            QVERIFY2(header->sectionSize(c) >= needed,
                     qPrintable(QStringLiteral("column %1 (%2): %3 px of %4")
                                    .arg(c)
                                    .arg(table->model()->headerData(c, Qt::Horizontal).toString())
                                    .arg(header->sectionSize(c))
                                    .arg(needed)));
            total += header->sectionSize(c);
        }
        // Every column in sight: nothing to scroll to.
        QVERIFY2(total <= table->viewport()->width(),
                 qPrintable(QStringLiteral("%1 px of columns in %2")
                                .arg(total)
                                .arg(table->viewport()->width())));
        QVERIFY(window->screen()->availableGeometry().width() >= window->frameGeometry().width());
    }
};

int runFittingTests(int argc, char* argv[]) {
    FittingTest test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace hx::test

#include "fitting_test.moc"
