// The windows the program's windows open: beside their opener and within the screen, closed by
// Esc, and the keyboard focus back in the opener once a dialog has closed.

#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <memory>

#include "batch/case_runner.h"
#include "session/session.h"
#include "tests/ui/scripted_toolkit.h"
#include "tests/windows/test_classes.h"
#include "tests/windows/window_test_support.h"
#include "ui/windows/input_window.h"
#include "ui/windows/results_window.h"
#include "ui/windows/start_window.h"
#include "ui/windows/study_window.h"
#include "ui/windows/variants_window.h"
#include "ui/windows/window_manners.h"

namespace hx::test {

namespace {

// Reads the named file from HX_EXAMPLES_DIR as raw bytes and returns an empty string when it
// cannot be opened.
std::string exampleText(const char* name) {
    QFile file(QStringLiteral(HX_EXAMPLES_DIR "/") + QString::fromLatin1(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

/// The start window with the input window of a calculated example, and its results.
struct Calculated {
    // The windows below are built on this session and toolkit, so these members must stay declared
    // in this order.
    Session session;
    ScriptedToolkit tk{{"Иванов И.И."}};
    StartWindow start{session, tk};
    InputWindow* input = nullptr;
    ResultsWindow* results = nullptr;

    // The start window is shown before its button is clicked, and the input window is taken only
    // after that click has opened it. The example case is then opened in the session, and the
    // input window's F6_K3 button is clicked. After that click the results window is looked up as
    // the visible top-level window named HX_F5.
    Calculated() {
        start.show();
        QTest::mouseClick(control(&start, "F1_K3"), Qt::LeftButton);
        input = start.inputWindow();
        openEntered(session, batch::runCaseText(exampleText("standard-liquid.json")).record);
        QTest::mouseClick(control(input, "F6_K3"), Qt::LeftButton);
        results = static_cast<ResultsWindow*>(visibleWindow("HX_F5"));
    }
};

// Waits until the window system reports the window active, so that later key clicks and focus
// checks reach it.
void activate(QWidget* window) {
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

}  // namespace

class WindowMannersTest : public QObject {
    Q_OBJECT

  private slots:
    // QtTest calls this after each test function. Closing every window means a later visibleWindow
    // lookup by name cannot find a window left over from an earlier test.
    void cleanup() { closeAllWindows(); }

    // Each row gives the opener, the wanted size, the smallest acceptable size and the expected
    // frame. Every row uses a 1280 by 1024 screen and a gap of 8. The rows agree with trying
    // right, then below, then left, then above. For example, the opener (700, 0, 580, 1000) leaves
    // no room right or below, so the window goes left at x = 700 − 8 − 500 = 192.
    void placeBeside_data() {
        QTest::addColumn<QRect>("opener");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("minimum");
        QTest::addColumn<QRect>("expected");
        const QSize small(500, 300);
        QTest::newRow("right") << QRect(0, 0, 600, 400) << small << small
                               << QRect(608, 0, 500, 300);
        QTest::newRow("below, no room right")
            << QRect(0, 0, 900, 400) << small << small << QRect(0, 408, 500, 300);
        QTest::newRow("left") << QRect(700, 0, 580, 1000) << small << small
                              << QRect(192, 0, 500, 300);
        QTest::newRow("above") << QRect(0, 700, 1280, 324) << small << small
                               << QRect(0, 392, 500, 300);
        // With the window at the opener's top, y = 900, its bottom would be at 1200, so it is
        // moved up to 1024 − 300 = 724.
        QTest::newRow("right, moved up within the screen")
            << QRect(0, 900, 600, 100) << small << small << QRect(608, 724, 500, 300);
        // The results window and a study window too large for any side: made lower to stand
        // below the results, as far as it may be.
        QTest::newRow("below, made lower") << QRect(4, 42, 625, 396) << QSize(1180, 820)
                                           << QSize(900, 500) << QRect(4, 446, 1180, 578);
        // Not even at its smallest: where it covers the least of the opener.
        QTest::newRow("nowhere: the least covered") << QRect(4, 42, 625, 396) << QSize(1180, 820)
                                                    << QSize(1000, 700) << QRect(4, 204, 1180, 820);
    }

    void placeBeside() {
        QFETCH(QRect, opener);
        QFETCH(QSize, size);
        QFETCH(QSize, minimum);
        QFETCH(QRect, expected);
        const QRect screen(0, 0, 1280, 1024);
        const QRect place = hx::placeBeside(opener, size, minimum, screen, 8);
        QCOMPARE(place, expected);
        QVERIFY(screen.contains(place));
    }

    // Each added window's frame must lie on the results window's available screen area and must
    // not overlap the frame of the window that opened it.
    void addedWindowsOpenBesideTheirOpenerWithinTheScreen() {
        Calculated c;
        const QRect screen = c.results->screen()->availableGeometry();
        for (const char* button : {"variantsButton", "studyButton"}) {
            QTest::mouseClick(control(c.results, button), Qt::LeftButton);
        }
        for (QWidget* added : {static_cast<QWidget*>(VariantsWindow::existing()),
                               static_cast<QWidget*>(StudyWindow::existing())}) {
            QVERIFY(added != nullptr);
            QVERIFY2(screen.contains(added->frameGeometry()), qPrintable(added->objectName()));
            QVERIFY2(!added->frameGeometry().intersects(c.results->frameGeometry()),
                     qPrintable(added->objectName()));
        }
        // The form and the margins beside the controls of the input window, which fills the
        // screen.
        QTest::mouseClick(control(c.input, "F6_FORM"), Qt::LeftButton);
        // These four controls of the input window must stay visible. The check maps each control's
        // top-left corner to screen coordinates and tests its rectangle against both added
        // windows.
        QWidget* margins = c.input->openMargins();
        for (QWidget* added : {visibleWindow("HX_FORM"), margins}) {
            QVERIFY(added != nullptr);
            QVERIFY2(screen.contains(added->frameGeometry()), qPrintable(added->objectName()));
            for (const char* designed : {"F6_K0", "F6_K4", "F6_O0", "F6_L"}) {
                const QWidget* d = control(c.input, designed);
                QVERIFY2(!added->frameGeometry().intersects(
                             QRect(d->mapToGlobal(QPoint(0, 0)), d->size())),
                         qPrintable(added->objectName() + " covers " + designed));
            }
        }
    }

    // Esc is sent to the focused widget when there is one, otherwise to the window itself. QTRY is
    // used because the window disappears only after the event has been handled.
    void escapeClosesEveryAddedWindow() {
        Calculated c;
        QTest::mouseClick(control(c.results, "variantsButton"), Qt::LeftButton);
        QTest::mouseClick(control(c.results, "studyButton"), Qt::LeftButton);
        QTest::mouseClick(control(c.input, "F6_FORM"), Qt::LeftButton);
        for (const char* name : {"HX_VARIANTS", "HX_STUDY", "HX_FORM"}) {
            QWidget* window = visibleWindow(name);
            QVERIFY2(window != nullptr, name);
            activate(window);
            QWidget* focus = window->focusWidget() != nullptr ? window->focusWidget() : window;
            QTest::keyClick(focus, Qt::Key_Escape);
            QTRY_VERIFY2(visibleWindow(name) == nullptr, name);
        }
        // The margins window is checked through the pointer from openMargins and not looked up by
        // name.
        QWidget* margins = c.input->openMargins();
        QTest::keyClick(margins->focusWidget() != nullptr ? margins->focusWidget() : margins,
                        Qt::Key_Escape);
        QTRY_VERIFY(!margins->isVisible());
    }

    // The first Esc must restore the text the cell held before "7" was typed and leave the form
    // open; only the second Esc closes it.
    void escapeInAFormCellTakesBackWhatWasTypedFirst() {
        Calculated c;
        QTest::mouseClick(control(c.input, "F6_FORM"), Qt::LeftButton);
        QWidget* form = visibleWindow("HX_FORM");
        activate(form);
        auto* cell = control<QLineEdit>(form, "FORM_V1");
        QVERIFY(cell != nullptr);
        const QString accepted = cell->text();
        cell->setFocus();
        QTest::keyClicks(cell, "7");
        QTest::keyClick(cell, Qt::Key_Escape);
        QCOMPARE(cell->text(), accepted);
        QVERIFY(form->isVisible());
        QTest::keyClick(cell, Qt::Key_Escape);
        QTRY_VERIFY(!form->isVisible());
    }

    void focusReturnsToTheWindowThatOpenedADialog() {
        Calculated c;
        // A message of the input window: РАСЧЕТ refused while a row is to be entered again.
        activate(c.input);
        c.session.setMedium(2);
        QTest::mouseClick(control(c.input, "F6_K3"), Qt::LeftButton);
        // The refusal message box is found as a child of the input window by its object name.
        auto* refusal = c.input->findChild<QMessageBox*>(QStringLiteral("calculationRefusal"));
        QVERIFY(refusal != nullptr);
        QTRY_VERIFY(refusal->isActiveWindow());
        refusal->accept();
        QTRY_VERIFY(c.input->isActiveWindow());
        // The dialog of the design margins.
        QWidget* margins = c.input->openMargins();
        QTRY_VERIFY(margins->isActiveWindow());
        margins->close();
        QTRY_VERIFY(c.input->isActiveWindow());
        // An added window closed by Esc: the results that opened it.
        c.session.setMedium(1);
        activate(c.results);
        QTest::mouseClick(control(c.results, "variantsButton"), Qt::LeftButton);
        QWidget* variants = visibleWindow("HX_VARIANTS");
        QTRY_VERIFY(variants->isActiveWindow());
        QTest::keyClick(variants, Qt::Key_Escape);
        QTRY_VERIFY(c.results->isActiveWindow());
    }
};

// qExec runs the private slots as test functions and returns nonzero when any of them fails.
int runWindowMannersTests(int argc, char* argv[]) {
    WindowMannersTest test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace hx::test

#include "window_manners_test.moc"
