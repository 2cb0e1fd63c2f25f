// The error window beside the value prompt: shown and hidden, beeping for each refused answer.

#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "session/session.h"
#include "tests/ui/scripted_toolkit.h"
#include "tests/windows/test_classes.h"
#include "tests/windows/window_test_support.h"
#include "ui/windows/error_window.h"
#include "ui/windows/qt_toolkit.h"
#include "ui/windows/start_window.h"

namespace hx::test {

using Op = ScriptedToolkit::Op;

class ErrorWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() { closeAllWindows(); }

    void beepsForEachRefusedAnswerOnly() {
        ScriptedToolkit tk;
        ErrorWindow window(tk);
        QCOMPARE(window.windowTitle(), QStringLiteral("ОШИБКА!"));
        QCOMPARE(control<QLineEdit>(&window, "F5_T")->text(),
                 QStringLiteral("  ОШИБКА!!!    ПОВТОРИТЕ ВВОД!"));

        // The first prompt's accepted answer opens it hidden, silently: nothing was refused.
        window.hideWindow();
        QCOMPARE(tk.count(Op::Beep), std::size_t{0});
        QVERIFY(!window.isVisible());
        QVERIFY(window.isOpen());
        // Each refused answer shows it, and each showing beeps.
        window.showWindow();
        QVERIFY(window.isVisible());
        QCOMPARE(tk.count(Op::Beep), std::size_t{1});
        window.showWindow();
        window.hideWindow();
        window.showWindow();
        QCOMPARE(tk.count(Op::Beep), std::size_t{3});

        // Closed with the title-bar button, it opens again on its next use.
        window.close();
        QVERIFY(!window.isOpen());
        window.showWindow();
        QVERIFY(window.isVisible());
        QCOMPARE(tk.count(Op::Beep), std::size_t{4});
    }

    // A window manager stacks a new dialog over the windows shown before it: the prompt that
    // asks again must stand clear of the error window, or the user never sees what was wrong.
    void promptAskingAgainLeavesTheErrorWindowInSight() {
        QtToolkit toolkit;
        QRect promptPlace;
        const auto answerPrompt = [&promptPlace] {
            QWidget* prompt = QApplication::activeModalWidget();
            QVERIFY(prompt != nullptr);
            promptPlace = prompt->frameGeometry();
            QTest::keyClick(prompt, Qt::Key_Escape);
        };
        for (const bool refused : {false, true}) {
            if (refused) {
                toolkit.showErrorWindow();
            }
            QTimer::singleShot(0, answerPrompt);
            QCOMPARE(toolkit.askText("  ВВЕДИТЕ, ПОЖАЛУЙСТА\r\n Массовый расход"), std::string());
            QVERIFY(!promptPlace.isEmpty());
        }
        const QRect errorPlace = toolkit.errorWindow()->frameGeometry();
        QVERIFY(toolkit.errorWindow()->isVisible());
        QVERIFY2(!promptPlace.intersects(errorPlace),
                 qPrintable(QStringLiteral("prompt %1,%2 %3x%4 covers the error window %5,%6")
                                .arg(promptPlace.x())
                                .arg(promptPlace.y())
                                .arg(promptPlace.width())
                                .arg(promptPlace.height())
                                .arg(errorPlace.x())
                                .arg(errorPlace.y())));
        // Still on the screen.
        QVERIFY(QApplication::primaryScreen()->availableGeometry().contains(promptPlace));
    }

    void errorWindowDoesNotKeepTheProgramRunning_data() {
        QTest::addColumn<bool>("errorWindowVisible");
        QTest::newRow("hidden after an accepted answer") << false;
        QTest::newRow("still visible") << true;
    }

    void errorWindowDoesNotKeepTheProgramRunning() {
        QFETCH(bool, errorWindowVisible);
        Session session;
        QtToolkit toolkit;
        toolkit.showErrorWindow();
        if (!errorWindowVisible) {
            toolkit.hideErrorWindow();
        }
        StartWindow start(session, toolkit);
        start.show();
        // Closing the last ordinary window ends the event loop; the error window does not
        // count. Should it count, the loop would run on until the guard gives up with 2.
        QTimer::singleShot(0, &start, [&start] { start.close(); });
        QTimer guard;
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(2); });
        guard.start(10000);
        QCOMPARE(QApplication::exec(), 0);
    }
};

int runErrorWindowTests(int argc, char* argv[]) {
    ErrorWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace hx::test

#include "error_window_test.moc"
