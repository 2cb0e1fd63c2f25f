/*
 * Gives the window tests their shared helpers: finding and closing top-level windows, reading list
 * entries and reports, opening cases, and normalising file text. Windows are looked up among the
 * application's visible top-level widgets by object name, so tests depend on those names. reportOf
 * works out the expected screen and printout texts independently of the results window, and
 * reportShown returns what that window actually displays.
 */
#include "tests/windows/window_test_support.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <fstream>
#include <sstream>

#include "cases/case_file.h"
#include "core/calculation.h"
#include "report/messages.h"
#include "report/report.h"
#include "rules/input_rows.h"
#include "session/session.h"
#include "ui/windows/controls.h"
#include "ui/windows/results_window.h"

namespace hx::test {

void closeAllWindows() {
    // Deferred deletions are handled at once, so widgets deleted on close are gone before the next
    // test.
    QApplication::closeAllWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QWidget* visibleWindow(const char* name) {
    // Returns the first match in topLevelWidgets order when more than one visible window shares
    // the name.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->objectName() == QLatin1String(name)) {
            return w;
        }
    }
    return nullptr;
}

QStringList visibleWindowNames() {
    QStringList names;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible()) {
            names << w->objectName();
        }
    }
    // Sorted, so comparisons do not depend on the order of top-level widgets.
    names.sort();
    return names;
}

QStringList entries(const QListWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) {
        texts << list->item(i)->text();
    }
    return texts;
}

void clickEntry(QListWidget* list, int position) {
    // The item's centre is given in viewport coordinates, which is where the list receives its
    // mouse events.
    const QPoint centre = list->visualItemRect(list->item(position)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
}

// Fixed answers typed in each stage, one string per prompt.
std::vector<std::string> stage1Answers() {
    return {"1.5", "90", "20", "40", "30"};
}
std::vector<std::string> stage2Answers() {
    return {"2.1", "2.0", "1.2", "2.5", "0.14", "0.145", "850"};
}
std::vector<std::string> stage3Answers() {
    return {"1", "1"};
}
std::vector<std::string> sizeAnswers() {
    return {"48", "4", "76", "4", "6"};
}

ExpectedReport reportOf(const DesignCase& dc) {
    // Calculates on a copy so the caller's case is unchanged. The trace filled by run feeds the
    // warnings in the printout text.
    DesignCase copy = dc;
    Calculation calculation(copy);
    std::vector<VariantOutcome> trace;
    calculation.run(&trace);
    const ReportPieces report = BuildReport(copy);
    ExpectedReport expected;
    expected.screen = qtText(report.screen);
    expected.printout = PrintoutText(report, RunWarnings(copy, trace));
    return expected;
}

QString reportShown() {
    QWidget* results = visibleWindow("HX_F5");
    return results == nullptr ? QString() : control<QPlainTextEdit>(results, "F5_T")->toPlainText();
}

void openEntered(Session& session, const DesignCase& dc) {
    // A case with STANDARD equal to 1 stops at kLastStandardRow, and any other value uses
    // kLastRow.
    const std::int16_t lastRow = dc.STANDARD == 1 ? kLastStandardRow : kLastRow;
    session.openCase(CaseEntries{dc, lastRow, {}}, CaseOrigin::File);
}

ResultsWindow* openResults(Session& session, Toolkit& toolkit) {
    // Returns nullptr when the calculation throws CalculationError. Otherwise the window is
    // created without a parent and is closed by closeAllWindows.
    try {
        session.calculate();
    } catch (const CalculationError&) {
        return nullptr;
    }
    auto* results = new ResultsWindow(session, toolkit);
    results->show();
    return results;
}

std::string fileText(const QString& file) {
    // Opened in binary mode, so line endings are kept as stored on disk.
    std::ifstream in(file.toStdString(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string withLineFeeds(std::string text) {
    // Each pass searches again from the start, so "\r\r\n" becomes "\r\n" and then "\n".
    for (std::size_t at; (at = text.find("\r\n")) != std::string::npos;) {
        text.replace(at, 2, "\n");
    }
    return text;
}

std::vector<float> inputFields(const DesignCase& dc) {
    std::vector<float> values;
    // One float per row, from kFirstRow through kLastRow inclusive.
    for (std::int16_t row = kFirstRow; row <= kLastRow; ++row) {
        values.push_back(rowValue(dc, row));
    }
    return values;
}

}  // namespace hx::test
