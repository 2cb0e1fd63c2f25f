// The input window: its stages and the visibility of its controls, re-entry of rows, the
// quit rule, the medium options, Enter, and an arithmetic failure of the calculation.

#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>
#include <memory>

#include "session/session.h"
#include "tests/ui/scripted_toolkit.h"
#include "tests/windows/test_classes.h"
#include "tests/windows/window_test_support.h"
#include "ui/windows/input_window.h"
#include "ui/windows/row_list.h"

namespace hx::test {

using Op = ScriptedToolkit::Op;

namespace {

/// Every control of the input window whose visibility the stages change.
const QStringList kControls{"F6_K0", "F6_K1", "F6_K2", "F6_K3", "F6_K4", "F6_O0", "F6_O1",
                            "F6_M0", "F6_M1", "F6_M2", "F6_M3", "F6_M4", "F6_M5", "F6_M6",
                            "F6_M7", "F6_L",  "F6_L1", "F6_L2", "F6_L3"};
// The buttons of stages 1 to 3, in order; InputFixture clicks the first `stages` of them, so
// `stages` may run from 0 to 3. The calculation button F6_K3 is not among them.
const char* const kStageButtons[] = {"F6_K0", "F6_K1", "F6_K2"};
// The four lists in the order the data rows' entryCounts follow: the first rows, the properties,
// the pressure drops and the sizes (5, 7, 2 and 5 entries once all are entered).
const char* const kLists[] = {"F6_L", "F6_L1", "F6_L2", "F6_L3"};

/// An input window on its own design case, shown, with the answers of the first `stages`
/// stages queued and those stages entered.
struct InputFixture {
    // Members are built in declaration order, so the session and the toolkit exist before the
    // window that is given both, and the window is destroyed first.
    Session session;
    ScriptedToolkit tk;
    std::unique_ptr<InputWindow> window;
    // A reference into the session, so reads made after later clicks see the values as they stand
    // then.
    const DesignCase& dc() const { return session.designCase(); }

    // Every answer is queued before the window is built and the stage buttons are clicked. Each
    // stage takes its own answers in order, and `extra` waits at the end of the queue for the
    // test's later prompts.
    InputFixture(std::int16_t standard, int stages, const std::vector<std::string>& extra = {}) {
        session.setStandard(standard);
        const std::vector<std::vector<std::string>> answers{stage1Answers(), stage2Answers(),
                                                            stage3Answers()};
        for (int s = 0; s < stages; ++s) {
            for (const std::string& a : answers[static_cast<std::size_t>(s)]) {
                tk.addAnswer(a);
            }
            // The third stage (s == 2) of a non-standard case (standard 0) also asks the five
            // sizes, so their answers follow that stage's. A standard case gets none.
            if (s == 2 && standard == 0) {
                for (const std::string& a : sizeAnswers()) {
                    tk.addAnswer(a);
                }
            }
        }
        for (const std::string& a : extra) {
            tk.addAnswer(a);
        }
        window = std::make_unique<InputWindow>(session, tk);
        window->show();
        // Each click takes that stage's answers from the toolkit's queue. This is why a correct
        // fixture leaves none over.
        for (int s = 0; s < stages; ++s) {
            click(kStageButtons[s]);
        }
    }
    void click(const char* name) { QTest::mouseClick(control(window.get(), name), Qt::LeftButton); }
    // Returned as a QListWidget; the marks need a cast to RowList, as in the gas test.
    QListWidget* list(const char* name) const { return control<QListWidget>(window.get(), name); }
};

}  // namespace

class InputWindowTest : public QObject {
    Q_OBJECT

  private slots:
    // Runs after every test function, so visibleWindow in the next test cannot find a window left
    // open by this one.
    void cleanup() { closeAllWindows(); }

    // Each row gives the case (1 standard, 0 not), the number of stages entered, the controls that
    // must be visible, the text of F6_M3, and the entry counts of the lists in kLists order.
    void visibilityAfterEachStage_data() {
        QTest::addColumn<int>("standard");
        QTest::addColumn<int>("stage");
        QTest::addColumn<QStringList>("visible");
        QTest::addColumn<QString>("nextStep");
        QTest::addColumn<QList<int>>("entryCounts");

        // Each set adds to the one before: `always` at every stage, `listed` from stage 1,
        // `properties` from stage 2. Each row then adds the one stage button it expects.
        const QStringList always{"F6_K4", "F6_O0", "F6_O1", "F6_M5", "F6_M6"};
        const QStringList listed = always + QStringList{"F6_M1", "F6_L", "F6_M2", "F6_M3"};
        const QStringList properties = listed + QStringList{"F6_M4", "F6_L1", "F6_L2"};
        const QString next1 = QStringLiteral(
            " Закончив проверку, для продолжения ввода данных щелкните мышью кнопку 1");
        const QString next2 = QStringLiteral(
            " Закончив проверку, для продолжения ввода данных щелкните мышью кнопку 2");
        const QString next3 =
            QStringLiteral(" Закончив ввод всех данных щелкните мышью кнопку - РАСЧЕТ -");
        // Up to stage 2 the standard and non-standard cases must look alike, so both get the same
        // rows.
        for (int standard : {1, 0}) {
            const char* mode = standard == 1 ? "standard" : "non-standard";
            QTest::addRow("%s, opened", mode)
                << standard << 0 << always + QStringList{"F6_K0", "F6_M0"} << QString()
                << QList<int>{0, 0, 0, 0};
            QTest::addRow("%s, after stage 1", mode)
                << standard << 1 << listed + QStringList{"F6_K1"} << next1
                << QList<int>{5, 0, 0, 0};
            QTest::addRow("%s, after stage 2 (pressure-drop list shown empty)", mode)
                << standard << 2 << properties + QStringList{"F6_K2"} << next2
                << QList<int>{5, 7, 0, 0};
        }
        // Only the non-standard case shows F6_M7 and the size list F6_L3, with its five entries.
        QTest::newRow("standard, after stage 3: no sizes asked")
            << 1 << 3 << properties + QStringList{"F6_K3"} << next3 << QList<int>{5, 7, 2, 0};
        QTest::newRow("non-standard, after stage 3: five sizes listed")
            << 0 << 3 << properties + QStringList{"F6_K3", "F6_M7", "F6_L3"} << next3
            << QList<int>{5, 7, 2, 5};
    }

    void visibilityAfterEachStage() {
        QFETCH(int, standard);
        QFETCH(int, stage);
        QFETCH(QStringList, visible);
        QFETCH(QString, nextStep);
        QFETCH(QList<int>, entryCounts);

        InputFixture f(static_cast<std::int16_t>(standard), stage);
        // Checked both ways, so a control that should be visible but is hidden fails, and so does
        // a control that should be hidden but is shown. The control's name is passed as the
        // failure message.
        for (const QString& name : kControls) {
            QVERIFY2(control(f.window.get(), name.toLatin1().constData())->isVisible() ==
                         visible.contains(name),
                     qPrintable(name));
        }
        QCOMPARE(control<QLabel>(f.window.get(), "F6_M3")->text(), nextStep);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(f.list(kLists[i])->count(), entryCounts[i]);
        }
        // With exactly one stage's answers queued, an empty queue shows each stage asked just its
        // own rows. Together with no error window and no program end, it shows nothing was
        // refused.
        QCOMPARE(f.tk.answersLeft(), std::size_t{0});
        QCOMPARE(f.tk.count(Op::ShowErrorWindow), std::size_t{0});
        QVERIFY(!f.tk.endedProgram());
    }

    void reentryChangesOnlyItsRow() {
        // A standard case with all three stages entered, and 45 and 35 queued for the two
        // re-entries below.
        InputFixture f(1, 3, {"45", "35"});
        const std::vector<float> before = inputFields(f.dc());

        // A click on the fourth entry asks row 4 (T1к) again, inside (T2n, T1n) = (20, 90).
        clickEntry(f.list("F6_L"), 3);
        // The toolkit's last call hides the error window. The call before it carries the prompt
        // naming row 4.
        QCOMPARE(f.tk.calls().back().op, Op::HideErrorWindow);
        QVERIFY(f.tk.calls()[f.tk.calls().size() - 2].text.find("(T1к)") != std::string::npos);
        // Only index 3 (row 4) may differ from the snapshot; any other changed field fails the
        // comparison.
        std::vector<float> expected = before;
        expected[3] = 45;
        QCOMPARE(inputFields(f.dc()), expected);

        // The arrow key moves on to the fifth entry and asks row 5 (T2к) again.
        QTest::keyClick(f.list("F6_L"), Qt::Key_Down);
        expected[4] = 35;
        QCOMPARE(inputFields(f.dc()), expected);

        const QStringList shown = entries(f.list("F6_L"));
        QCOMPARE(shown.size(), 5);
        QCOMPARE(shown[0], QStringLiteral("  1. G1 =  1.5   кг/с"));
        QCOMPARE(shown[3], QStringLiteral("  4. T1к =  45   гр.Цельс."));
        QCOMPARE(shown[4], QStringLiteral("  5. T2к =  35   гр.Цельс."));
        // The mean temperatures follow the outlets entered again: (45 + 90) / 2, (35 + 20) / 2.
        QCOMPARE(f.dc().TM1, 67.5F);
        // Checked as exact floats: both means are halves of integers, so float holds them exactly.
        QCOMPARE(f.dc().TM2, 27.5F);
        // Both queued answers are used, so each re-entry asked once and no more.
        QCOMPARE(f.tk.answersLeft(), std::size_t{0});
    }

    // Each row queues answers for stage 1 alone. It gives whether the program ends and how many
    // error windows are shown.
    void quitRule_data() {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<bool>("ends");
        QTest::addColumn<int>("errorWindows");

        // One refusal and then the five rows of stage 1: six answers, one error window.
        QTest::newRow("a letter at the first attempt is only refused")
            << QStringList{"ф", "1.5", "90", "20", "40", "30"} << false << 1;
        // The second letter ends the program, so "90" stays queued; that is the 1 left over in the
        // ends case.
        QTest::newRow("a letter at the second attempt ends the program")
            << QStringList{"ф", "ф", "90"} << true << 1;
        // Two empty answers, named Cancel by this row, end the program after one error window.
        QTest::newRow("Cancel twice ends the program") << QStringList{"", "", "90"} << true << 1;
        // "0" draws the one error window, and "5." at the second attempt ends the program.
        QTest::newRow("a trailing point ends the program from the second attempt")
            << QStringList{"0", "5.", "90"} << true << 1;
    }

    void quitRule() {
        QFETCH(QStringList, answers);
        QFETCH(bool, ends);
        QFETCH(int, errorWindows);

        // A standard case with no stage entered; the row's answers are queued afterwards.
        InputFixture f(1, 0);
        for (const QString& a : answers) {
            f.tk.addAnswer(a.toStdString());
        }
        f.click("F6_K0");
        QCOMPARE(f.tk.endedProgram(), ends);
        QCOMPARE(f.tk.count(Op::ShowErrorWindow), static_cast<std::size_t>(errorWindows));
        // Ending returns at once: nothing more is asked, the stage does not finish.
        QCOMPARE(f.tk.answersLeft(), std::size_t{ends ? 1U : 0U});
        // Button 1 shows only when stage 1 finished, and the first list gets its 5 entries only
        // then.
        QCOMPARE(control(f.window.get(), "F6_K1")->isVisible(), !ends);
        QCOMPARE(f.list("F6_L")->count(), ends ? 0 : 5);
    }

    void gasOptionSetsTheRangesOfLaterRows() {
        // Gas before stage 2: the viscosity at TM1 must lie below 0.2 cP.
        InputFixture f(1, 1, {"2.1", "2.0", "0.5", "0.1", "0.01", "0.02", "0.025", "1.2"});
        // Switches the medium to gas before stage 2. Of the eight queued answers, "0.5" for MU1 is
        // refused because it is not below 0.2. Then "0.1" is taken, so seven rows use eight
        // answers and one error window is shown.
        f.click("F6_O1");
        QCOMPARE(f.dc().MEDIUM, 2);
        f.click("F6_K1");
        QCOMPARE(f.dc().MU1, 0.1F);
        QCOMPARE(f.tk.count(Op::ShowErrorWindow), std::size_t{1});
        QCOMPARE(f.list("F6_L1")->count(), 7);
        // Back to a liquid: every value is checked against its row's range again. The gas
        // viscosity at TM2 and the gas density lie below a liquid's; they are marked, in red
        // with a sign, and named in the red notice, until each is entered again.
        f.click("F6_O0");
        QCOMPARE(f.dc().MEDIUM, 1);
        QCOMPARE(f.dc().MU1, 0.1F);
        // Rows 6 to 12 fill the property list, so rows 9 (MU2) and 12 (RO) sit at positions 9 - 6
        // = 3 and 12 - 6 = 6.
        QCOMPARE(f.session.rowsToEnterAgain(), (std::vector<std::int16_t>{9, 12}));
        auto* properties = f.list("F6_L1");
        QCOMPARE(properties->count(), 7);
        // Each position is checked, so a mark on any other row fails as well.
        for (int position = 0; position < 7; ++position) {
            QCOMPARE(static_cast<RowList*>(properties)->isMarked(position),
                     position == 3 || position == 6);
        }
        // The notice F6_M8 names each marked value with its allowed bound.
        auto* notice = control<QLabel>(f.window.get(), "F6_M8");
        QVERIFY(notice->isVisible());
        QVERIFY2(notice->text().contains(QStringLiteral("MU2 = .01 (Допустимо: больше .02")),
                 qPrintable(notice->text()));
        QVERIFY(notice->text().contains(QStringLiteral("RO = 1.2 (Допустимо: больше 100")));
    }

    // The answers of stage 1 are queued but no stage is entered. Enter on an option must reach the
    // default button F6_K0.
    void enterStartsStage1() {
        InputFixture f(1, 0, stage1Answers());
        QWidget* option = control(f.window.get(), "F6_O0");
        option->setFocus();
        QTest::keyClick(option, Qt::Key_Return);
        QCOMPARE(f.list("F6_L")->count(), 5);
        QVERIFY(control(f.window.get(), "F6_K1")->isVisible());
        QVERIFY(!control(f.window.get(), "F6_K0")->isVisible());
        // The default button is hidden now: Enter does nothing more.
        QTest::keyClick(option, Qt::Key_Return);
        // Still five prompts, those of stage 1 alone; the second Enter asked nothing.
        QCOMPARE(f.tk.count(Op::AskText), std::size_t{5});
    }

    void calculationFailureKeepsTheInput() {
        // Water leaving at 95 °C against the medium's 80 °C inlet: the temperatures cross, and
        // the message says so, with the values and what to change.
        Session session;
        const DesignCase& dc = session.designCase();
        // Stage 1 answers are G1, T1н, T2н, T1к and T2к. T2к = 95 above T1н = 80 is the
        // contradiction the message reports.
        ScriptedToolkit tk({"1.5", "80", "20", "40", "95"});
        for (const std::string& a : stage2Answers()) {
            tk.addAnswer(a);
        }
        for (const std::string& a : stage3Answers()) {
            tk.addAnswer(a);
        }
        auto window = std::make_unique<InputWindow>(session, tk);
        window->show();
        for (const char* button : {"F6_K0", "F6_K1", "F6_K2"}) {
            QTest::mouseClick(control(window.get(), button), Qt::LeftButton);
        }
        // Snapshots of the fields and of every list's text taken before РАСЧЕТ. The failed
        // calculation must leave both as they were.
        const std::vector<float> before = inputFields(dc);
        QStringList listed;
        for (const char* name : kLists) {
            listed << entries(control<QListWidget>(window.get(), name));
        }

        QTest::mouseClick(control(window.get(), "F6_K3"), Qt::LeftButton);

        // Looked up by object name among the window's children. It must be open and visible after
        // the click.
        auto* message = window->findChild<QMessageBox*>(QStringLiteral("calculationFailure"));
        QVERIFY(message != nullptr);
        QVERIFY(message->isVisible());
        QVERIFY2(message->text().contains(QStringLiteral("Противоречивые исходные данные")),
                 qPrintable(message->text()));
        QCOMPARE(message->informativeText(),
                 QStringLiteral("Вода на выходе (T2к = 95 гр.Цельс.) не холоднее среды на входе "
                                "(T1н = 80 гр.Цельс.): теплообмен невозможен. Уменьшите T2к или "
                                "увеличьте T1н."));
        // No results window opens. The input window stays, with its inputs, lists and РАСЧЕТ
        // button unchanged, so the data can be corrected and calculated again.
        QCOMPARE(visibleWindow("HX_F5"), nullptr);
        QVERIFY(window->isVisible());
        QCOMPARE(inputFields(dc), before);
        QStringList listedAfter;
        for (const char* name : kLists) {
            listedAfter << entries(control<QListWidget>(window.get(), name));
        }
        QCOMPARE(listedAfter, listed);
        QVERIFY(control(window.get(), "F6_K3")->isVisible());
        message->close();
    }

    void resultsShowTheirWarningsBelowTheReport() {
        // Water 70 -> 95 °C: its mean temperature, 82.5 °C, lies beyond the water table.
        Session session;
        // T1н 150, T2н 70, T1к 100, T2к 95: TM2 = (95 + 70) / 2 = 82.5, the value the warning must
        // name.
        ScriptedToolkit tk({"1.5", "150", "70", "100", "95"});
        for (const std::string& a : stage2Answers()) {
            tk.addAnswer(a);
        }
        for (const std::string& a : stage3Answers()) {
            tk.addAnswer(a);
        }
        auto window = std::make_unique<InputWindow>(session, tk);
        window->show();
        // F6_K3 is clicked too, so the calculation runs and the results window HX_F5 must open.
        for (const char* button : {"F6_K0", "F6_K1", "F6_K2", "F6_K3"}) {
            QTest::mouseClick(control(window.get(), button), Qt::LeftButton);
        }
        QWidget* results = visibleWindow("HX_F5");
        QVERIFY(results != nullptr);
        auto* warnings = results->findChild<QLabel*>(QStringLiteral("F5_WARNINGS"));
        QVERIFY(warnings != nullptr);
        QVERIFY(warnings->isVisible());
        QVERIFY2(warnings->text().contains(QStringLiteral("TM2 = 82.5 гр.Цельс.")),
                 qPrintable(warnings->text()));
        // Below the report, beside none of the buttons; the report keeps its text.
        auto* report = results->findChild<QPlainTextEdit*>(QStringLiteral("F5_T"));
        QVERIFY(report->isVisible());
        // The report's bottom edge lies above the warnings' top edge, so the warnings sit below
        // it.
        QVERIFY(report->geometry().bottom() < warnings->geometry().top());
        QVERIFY(!report->toPlainText().contains(QStringLiteral("80 гр.Цельс.")));
        // The warnings must overlap none of the three buttons' rectangles.
        for (const char* button : {"F5_K1", "F5_K2", "F5_K3"}) {
            QVERIFY(!warnings->geometry().intersects(control(results, button)->geometry()));
        }
        results->close();
    }
};

// Runs every private slot of InputWindowTest with the given arguments and returns QTest::qExec's
// result, which is nonzero when a test fails.
int runInputWindowTests(int argc, char* argv[]) {
    InputWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace hx::test

#include "input_window_test.moc"
