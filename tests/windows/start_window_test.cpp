// The start window: the exchanger options, the start with the name prompt, Enter.

#include <QRadioButton>
#include <QTest>

#include "session/session.h"
#include "tests/ui/scripted_toolkit.h"
#include "tests/windows/test_classes.h"
#include "tests/windows/window_test_support.h"
#include "ui/windows/input_window.h"
#include "ui/windows/start_window.h"
#include "ui/windows/wrapped_button.h"

namespace hx::test {

using Op = ScriptedToolkit::Op;

// Checks the start window against a Session and a ScriptedToolkit that records each call and hands
// out scripted answers. The two exchanger options set STANDARD. The start button, or Enter, asks
// the user's name through the toolkit and opens the input window. A second start reuses the open
// input window, and exit asks the toolkit to end the program. cleanup closes every window after
// each test.
class StartWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() { closeAllWindows(); }

    void optionsSetStandard() {
        Session session;
        const DesignCase& dc = session.designCase();
        ScriptedToolkit tk;
        StartWindow start(session, tk);
        start.show();
        QCOMPARE(dc.STANDARD, 1);  // the standard option is selected on opening
        QTest::mouseClick(control(&start, "F1_O1"), Qt::LeftButton);
        QCOMPARE(dc.STANDARD, 0);
        QTest::mouseClick(control(&start, "F1_O0"), Qt::LeftButton);
        QCOMPARE(dc.STANDARD, 1);
        // Choosing an option makes no toolkit call.
        QVERIFY(tk.calls().empty());
    }

    void enterStartsWithTheNamePrompt() {
        Session session;
        const DesignCase& dc = session.designCase();
        ScriptedToolkit tk({"ntcn"});
        StartWindow start(session, tk);
        start.show();
        // Enter on a control that does not take it presses the default button F1_K3.
        QWidget* option = control(&start, "F1_O0");
        option->setFocus();
        QTest::keyClick(option, Qt::Key_Return);

        // The exact call list: a switch to the Russian layout, then the name prompt, nothing else.
        const std::vector<ScriptedToolkit::Call> expected{
            {Op::ActivateKeyboardLayout, {}, kLayoutRussian},
            {Op::AskText, "  ВВЕДИТЕ, ПОЖАЛУЙСТА\r\n СВОЮ ФАМИЛИЮ И ИНИЦИАЛЫ"},
        };
        QCOMPARE(tk.calls(), expected);
        // Typed in the Latin layout, stored as Cyrillic capitals in 30 characters.
        QCOMPARE(QString::fromStdString(dc.USER_NAME), QStringLiteral("ТЕСТ") + QString(26, ' '));
        QVERIFY(start.inputWindow() != nullptr);
        QVERIFY(start.inputWindow()->isVisible());
        QVERIFY(start.isVisible());
    }

    void secondStartKeepsTheOpenInputWindow() {
        Session session;
        const DesignCase& dc = session.designCase();
        // Answers in order: "a" for the first name, the stage 1 answers used by F6_K0, and "b" for
        // the second start's name.
        ScriptedToolkit tk({"a"});
        for (const std::string& answer : stage1Answers()) {
            tk.addAnswer(answer);
        }
        tk.addAnswer("b");
        StartWindow start(session, tk);
        start.show();
        QTest::mouseClick(control(&start, "F1_K3"), Qt::LeftButton);
        InputWindow* input = start.inputWindow();
        QTest::mouseClick(control(input, "F6_K0"), Qt::LeftButton);

        QTest::mouseClick(control(&start, "F1_K3"), Qt::LeftButton);
        QCOMPARE(start.inputWindow(), input);
        // The input window's list still holds its 5 entries, so the second start did not reset it.
        QCOMPARE(entries(control<QListWidget>(input, "F6_L")).size(), 5);
        QVERIFY(control(input, "F6_K1")->isVisible());
        QCOMPARE(QString::fromStdString(dc.USER_NAME), QStringLiteral("И") + QString(29, ' '));
        // No answer is left over, so the second start asked the name once more.
        QCOMPARE(tk.answersLeft(), std::size_t{0});
    }

    void exitEndsTheProgram() {
        Session session;
        ScriptedToolkit tk;
        StartWindow start(session, tk);
        start.show();
        QTest::mouseClick(control(&start, "F1_K1"), Qt::LeftButton);
        // Exit makes exactly one toolkit call, EndProgram.
        QCOMPARE(tk.ops(), std::vector<Op>{Op::EndProgram});
    }
};

int runStartWindowTests(int argc, char* argv[]) {
    StartWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace hx::test

#include "start_window_test.moc"
