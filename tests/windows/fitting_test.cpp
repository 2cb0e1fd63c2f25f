// Every text of the windows whole at their designed sizes: no label that loses a line or a
// letter, no report line broken in two or pushed out of sight, no warning cut at the bottom, no
// cell of the variants table shortened to "…". Checked with the examples and with the cases
// whose texts run longest.

#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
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
#include "ui/windows/results_window.h"
#include "ui/windows/start_window.h"
#include "ui/windows/variants_window.h"

namespace hx::test {

namespace {

QString fileText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

/// The examples, and the cases whose texts run longest (long_cases/): both warnings at once;
/// a light gas too fast in every pair or losing too much, each verdict naming both limits;
/// slow water in a wide tube, with drops and heads of seven characters.
void addCases() {
    QTest::addColumn<QString>("text");
    for (const char* example :
         {"standard-liquid.json", "standard-gas.json", "nonstandard-accepted.json",
          "nonstandard-rejected.json", "standard-no-pair.json", "standard-balanced.json"}) {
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
