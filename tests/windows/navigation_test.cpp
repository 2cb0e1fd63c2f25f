// The whole road through the windows: start, name, three stages, calculation, printing,
// back to the input, re-entry, a new calculation, end of the calculation.

#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

#include "report/report.h"
#include "session/session.h"
#include "tests/ui/scripted_toolkit.h"
#include "tests/windows/test_classes.h"
#include "tests/windows/window_test_support.h"
#include "ui/windows/controls.h"
#include "ui/windows/input_window.h"
#include "ui/windows/results_window.h"
#include "ui/windows/start_window.h"

namespace hx::test {

using Op = ScriptedToolkit::Op;

namespace {

void click(QWidget* window, const char* name) {
    QTest::mouseClick(control(window, name), Qt::LeftButton);
}

}  // namespace

class NavigationTest : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() { closeAllWindows(); }

    void wholeRoad() {
        Session session;
        const DesignCase& dc = session.designCase();
        ScriptedToolkit tk({"Иванов И.И."});
        for (const auto& stage : {stage1Answers(), stage2Answers(), stage3Answers()}) {
            for (const std::string& a : stage) {
                tk.addAnswer(a);
            }
        }
        StartWindow start(session, tk);
        start.show();

        click(&start, "F1_K3");
        QCOMPARE(QString::fromStdString(dc.USER_NAME),
                 QStringLiteral("ИВАНОВ И.И.") + QString(19, ' '));
        InputWindow* input = start.inputWindow();
        QVERIFY(input != nullptr);
        for (const char* stage : {"F6_K0", "F6_K1", "F6_K2"}) {
            click(input, stage);
        }
        QCOMPARE(tk.answersLeft(), std::size_t{0});
        QCOMPARE(dc.G1, 1.5F);
        QCOMPARE(dc.DELTAP2, 1.0F);

        // The calculation: the results window shows the screen text of the report.
        const ExpectedReport first = reportOf(dc);
        click(input, "F6_K3");
        QWidget* results = visibleWindow("HX_F5");
        QVERIFY(results != nullptr);
        QCOMPARE(reportShown(), first.screen);
        QVERIFY(!reportShown().contains(QStringLiteral("ИВАНОВ")));  // the name is printed only

        // The calculation button again calculates again, in the same results window.
        click(input, "F6_K3");
        QCOMPARE(visibleWindow("HX_F5"), results);
        QCOMPARE(reportShown(), first.screen);

        // Printing: all five pieces as one text, then the end of the document; the buttons
        // come back.
        tk.clearCalls();
        click(results, "F5_K1");
        QCOMPARE(tk.ops(), (std::vector<Op>{Op::PrintText, Op::EndDocument}));
        QCOMPARE(tk.printed(), std::vector<std::string>{first.printout});
        QCOMPARE(first.printout.rfind("\r\n   ИВАНОВ И.И.", 0), std::size_t{0});
        for (const char* button : {"F5_K1", "F5_K2", "F5_K3"}) {
            QVERIFY(control(results, button)->isVisible());
        }

        // Back to the input with its values.
        click(results, "F5_K2");
        QCOMPARE(visibleWindowNames(), (QStringList{"HX_F1", "HX_F6"}));
        QCOMPARE(entries(control<QListWidget>(input, "F6_L")).size(), 5);

        // Re-entry of G1, then a new calculation from the changed input.
        tk.addAnswer("3");
        clickEntry(control<QListWidget>(input, "F6_L"), 0);
        QCOMPARE(dc.G1, 3.0F);
        const ExpectedReport second = reportOf(dc);
        QVERIFY(second.screen != first.screen);
        click(input, "F6_K3");
        QCOMPARE(reportShown(), second.screen);

        // End of the calculation: the results and the input window close.
        click(visibleWindow("HX_F5"), "F5_K3");
        QCOMPARE(visibleWindowNames(), QStringList{"HX_F1"});
        QCOMPARE(start.inputWindow(), nullptr);

        // A new start opens a fresh input window: stage 0, empty lists, liquid.
        tk.addAnswer("");
        click(&start, "F1_K3");
        InputWindow* fresh = start.inputWindow();
        QVERIFY(fresh != nullptr);
        QVERIFY(control(fresh, "F6_K0")->isVisible());
        QCOMPARE(control<QListWidget>(fresh, "F6_L")->count(), 0);
        QCOMPARE(dc.MEDIUM, 1);
        QCOMPARE(dc.G1, 3.0F);  // the design case keeps its values
        QVERIFY(!tk.endedProgram());
    }

    // A value entered again while the results are open: they stay as calculated, under a line
    // that says so, until РАСЧЕТ calculates again and refreshes them.
    void resultsGoOutOfDateUntilTheNextCalculation() {
        Session session;
        ScriptedToolkit tk({"Иванов И.И."});
        for (const auto& stage : {stage1Answers(), stage2Answers(), stage3Answers()}) {
            for (const std::string& a : stage) {
                tk.addAnswer(a);
            }
        }
        StartWindow start(session, tk);
        start.show();
        click(&start, "F1_K3");
        InputWindow* input = start.inputWindow();
        for (const char* stage : {"F6_K0", "F6_K1", "F6_K2", "F6_K3"}) {
            click(input, stage);
        }
        QWidget* results = visibleWindow("HX_F5");
        QVERIFY(results != nullptr);
        const QString first = reportShown();
        auto* outOfDate = control<QLabel>(results, "F5_OUT_OF_DATE");
        QVERIFY(!outOfDate->isVisible());

        // G1 from 1.5 to 3 kg/s, the results window still open.
        tk.addAnswer("3");
        clickEntry(control<QListWidget>(input, "F6_L"), 0);
        QVERIFY(outOfDate->isVisible());
        QCOMPARE(outOfDate->text(),
                 QStringLiteral("Исходные данные изменены после расчета — нажмите РАСЧЕТ"));
        QCOMPARE(reportShown(), first);
        // Its line sits above the report, hiding none of it.
        QVERIFY(outOfDate->geometry().bottom() < control(results, "F5_T")->geometry().top());
        // The printout is the one shown, never a mix with the new input.
        tk.clearCalls();
        click(results, "F5_K1");
        const CalculationSnapshot& shown = *static_cast<ResultsWindow*>(results)->shown();
        QCOMPARE(tk.printed(),
                 std::vector<std::string>{PrintoutText(shown.report, shown.warnings)});
        QCOMPARE(static_cast<ResultsWindow*>(results)->shown()->result.G1, 1.5F);

        click(input, "F6_K3");
        QCOMPARE(visibleWindow("HX_F5"), results);
        QVERIFY(!outOfDate->isVisible());
        QCOMPARE(reportShown(), reportOf(session.designCase()).screen);
        QVERIFY(reportShown() != first);
        // Twice the flow, twice the heat load.
        QCOMPARE(session.snapshot()->result.G1, 3.0F);
    }

    // Switched to НЕСТАНДАРТНЫЙ after the third stage: РАСЧЕТ asks the sizes and goes on to the
    // results at the same press.
    void calculationGoesOnAfterTheSizes() {
        Session session;
        ScriptedToolkit tk({"Иванов И.И."});
        for (const auto& stage : {stage1Answers(), stage2Answers(), stage3Answers()}) {
            for (const std::string& a : stage) {
                tk.addAnswer(a);
            }
        }
        StartWindow start(session, tk);
        start.show();
        click(&start, "F1_K3");
        InputWindow* input = start.inputWindow();
        for (const char* stage : {"F6_K0", "F6_K1", "F6_K2"}) {
            click(input, stage);
        }
        click(&start, "F1_O1");
        for (const std::string& a : sizeAnswers()) {
            tk.addAnswer(a);
        }
        click(input, "F6_K3");
        QCOMPARE(tk.answersLeft(), std::size_t{0});
        QVERIFY(visibleWindow("HX_F5") != nullptr);
        QCOMPARE(session.snapshot()->result.D1, 48.0F);
    }

    // ОКОНЧАНИЕ РАСЧЕТА comes back to the start window even when it was closed by its title bar
    // (the program would otherwise end with its last window).
    void endOfCalculationComesBackToTheStartWindow() {
        Session session;
        ScriptedToolkit tk({"Иванов И.И."});
        for (const auto& stage : {stage1Answers(), stage2Answers(), stage3Answers()}) {
            for (const std::string& a : stage) {
                tk.addAnswer(a);
            }
        }
        StartWindow start(session, tk);
        start.show();
        click(&start, "F1_K3");
        InputWindow* input = start.inputWindow();
        start.close();
        for (const char* stage : {"F6_K0", "F6_K1", "F6_K2", "F6_K3"}) {
            click(input, stage);
        }
        QCOMPARE(visibleWindowNames(), (QStringList{"HX_F5", "HX_F6"}));
        click(visibleWindow("HX_F5"), "F5_K3");
        QCOMPARE(visibleWindowNames(), QStringList{"HX_F1"});
        QVERIFY(!tk.endedProgram());
    }
};

int runNavigationTests(int argc, char* argv[]) {
    NavigationTest test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace hx::test

#include "navigation_test.moc"
