// The dialog of the design margins: opened from the input window by its button and its access
// key, values typed or taken from the lists of typical values, refused outside their ranges,
// taken into the session and shown in the input window, and calculated with.

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "session/session.h"
#include "tests/ui/scripted_toolkit.h"
#include "tests/windows/test_classes.h"
#include "tests/windows/window_test_support.h"
#include "ui/windows/input_window.h"

namespace hx::test {

using Op = ScriptedToolkit::Op;

namespace {

/// An input window on a fresh session, shown.
struct MarginsFixture {
    // Members are destroyed in reverse order, so the window goes first, before the toolkit and the
    // session it was built with.
    Session session;
    ScriptedToolkit tk;
    std::unique_ptr<InputWindow> window;

    // The window is built in the body so that the session and toolkit already exist when it
    // receives them.
    MarginsFixture() {
        window = std::make_unique<InputWindow>(session, tk);
        window->show();
    }
    /// The dialog, opened by its button.
    QWidget* open() {
        // The click goes to the input window's button, and the dialog is then looked up among the
        // visible top-level windows by its object name.
        QTest::mouseClick(control(window.get(), "F6_MARGINS"), Qt::LeftButton);
        return visibleWindow("MARGINS");
    }
};

QLineEdit* field(QWidget* dialog, const char* name) {
    return control<QLineEdit>(dialog, name);
}

// Clearing first makes the typed text replace the field's content. keyClicks sends real key
// events, so the field reacts as it would to a user typing.
void type(QWidget* dialog, const char* name, const QString& text) {
    QLineEdit* edit = field(dialog, name);
    edit->clear();
    QTest::keyClicks(edit, text);
}

/// Chooses the entry of a list whose text begins with `start`, as a click on it would.
void choose(QWidget* dialog, const char* list, const QString& start) {
    // The first entry whose text begins with the prefix is taken. setCurrentIndex does not emit
    // activated, which Qt emits only for user choices, so the signal is emitted by hand.
    auto* box = control<QComboBox>(dialog, list);
    for (int i = 0; i < box->count(); ++i) {
        if (box->itemText(i).startsWith(start)) {
            box->setCurrentIndex(i);
            emit box->activated(i);
            return;
        }
    }
    // Reached only when no entry matches. QFAIL records the failure and returns from this helper.
    QFAIL(qPrintable(QStringLiteral("no entry ") + start));
}

void clickOk(QWidget* dialog) {
    QTest::mouseClick(control(dialog, "MD_OK"), Qt::LeftButton);
}

}  // namespace

class MarginsDialogTest : public QObject {
    Q_OBJECT

  private slots:
    // Runs after every test function, so the visibleWindow lookups in the next test cannot find
    // windows left open by this one.
    void cleanup() { closeAllWindows(); }

    void buttonAndAccessKeyOpenTheDialog() {
        MarginsFixture f;
        auto* button = control<QPushButton>(f.window.get(), "F6_MARGINS");
        QVERIFY(button->isVisible());
        QCOMPARE(button->text(), QStringLiteral("&ЗАГРЯЗНЕНИЯ И МАТЕРИАЛ СТЕНКИ"));
        // Beside every designed control, hiding none of them, in every stage.
        for (const char* designed : {"F6_K0", "F6_K1", "F6_K2", "F6_K3", "F6_K4", "F6_O0", "F6_O1",
                                     "F6_M0", "F6_M1", "F6_M2", "F6_M3", "F6_M5", "F6_M6", "F6_L",
                                     "F6_L1", "F6_L2", "F6_L3", "F6_OPEN", "F6_SAVE"}) {
            // The button and the label showing the current margins are each checked against every
            // listed control.
            for (const char* margins : {"F6_MARGINS", "F6_MARGINS_SHOWN"}) {
                QVERIFY2(!control(f.window.get(), margins)
                              ->geometry()
                              .intersects(control(f.window.get(), designed)->geometry()),
                         designed);
            }
        }
        // A fresh session shows no fouling on either side and a wall conductivity of 20.
        QCOMPARE(control<QLabel>(f.window.get(), "F6_MARGINS_SHOWN")->text(),
                 QStringLiteral("RF1 = 0 м2*К/Вт\nRF2 = 0 м2*К/Вт\nLAMBDA_WALL = 20 Вт/(м*К)"));

        // The Alt shortcut reaches only the active window, so the test waits until activation has
        // really happened.
        f.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        // The key code is the Unicode value of the Cyrillic letter, sent with its lower-case text,
        // as a Cyrillic layout would deliver it. It matches the access key marked by & in the
        // caption.
        QTest::sendKeyEvent(QTest::Click, f.window.get(), Qt::Key(QChar(u'З').unicode()),
                            QStringLiteral("з"), Qt::AltModifier);
        // QTRY_VERIFY polls while the event loop runs, because the dialog may appear only after
        // events have been processed.
        QTRY_VERIFY(visibleWindow("MARGINS") != nullptr);
        QWidget* dialog = visibleWindow("MARGINS");
        QCOMPARE(dialog->windowTitle(), QStringLiteral("ЗАГРЯЗНЕНИЯ И МАТЕРИАЛ СТЕНКИ"));
        QCOMPARE(field(dialog, "MD_RF1")->text(), QStringLiteral("0"));
        QCOMPARE(field(dialog, "MD_LAMBDA_WALL")->text(), QStringLiteral("20"));
        // Typing goes to the first field; Tab goes down the dialog as it reads.
        QTRY_COMPARE(QApplication::focusWidget(), field(dialog, "MD_RF1"));
        // Tab starts from MD_RF1, and the nine presses end on MD_OK; the field for the material's
        // own value comes before the list of materials.
        const char* const order[] = {"MD_PROCESS",  "MD_RF2",      "MD_WATER",
                                     "MD_WATER_T",  "MD_WATER_W",  "MD_LAMBDA_WALL",
                                     "MD_MATERIAL", "MD_DEFAULTS", "MD_OK"};
        for (const char* next : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), control(dialog, next));
        }
        // Enter in a field presses ОК.
        type(dialog, "MD_LAMBDA_WALL", QStringLiteral("110"));
        // Return in the field closes the dialog as ОК would, and the session takes the typed 110.
        QTest::keyClick(field(dialog, "MD_LAMBDA_WALL"), Qt::Key_Return);
        QTRY_VERIFY(visibleWindow("MARGINS") == nullptr);
        QCOMPARE(f.session.margin(Margin::LAMBDA_WALL), 110.0F);
    }

    // Typed as the value prompt reads an answer: a decimal comma, either keyboard layout.
    void typedValuesReachTheSessionAndTheInputWindow() {
        // "0,000176" becomes 1.76e-4 and "3.52E-4" becomes 3.52e-4, so both the decimal comma and
        // the exponent form are accepted.
        MarginsFixture f;
        QWidget* dialog = f.open();
        QVERIFY(dialog);
        type(dialog, "MD_RF1", QStringLiteral("0,000176"));
        type(dialog, "MD_RF2", QStringLiteral("3.52E-4"));
        type(dialog, "MD_LAMBDA_WALL", QStringLiteral("385"));
        clickOk(dialog);
        QTRY_VERIFY(visibleWindow("MARGINS") == nullptr);
        QCOMPARE(f.session.margin(Margin::RF1), 1.76e-4F);
        QCOMPARE(f.session.margin(Margin::RF2), 3.52e-4F);
        QCOMPARE(f.session.margin(Margin::LAMBDA_WALL), 385.0F);
        QCOMPARE(control<QLabel>(f.window.get(), "F6_MARGINS_SHOWN")->text(),
                 QStringLiteral("RF1 = 0.000176 м2*К/Вт\nRF2 = 0.000352 м2*К/Вт\nLAMBDA_WALL = 385 "
                                "Вт/(м*К)"));
        // Opened again, it shows them.
        dialog = f.open();
        QCOMPARE(field(dialog, "MD_RF2")->text(), QStringLiteral("0.000352"));
    }

    void typicalValuesFillTheFields() {
        MarginsFixture f;
        QWidget* dialog = f.open();
        choose(dialog, "MD_PROCESS", QStringLiteral("Смазочные масла"));
        QCOMPARE(field(dialog, "MD_RF1")->text(), QStringLiteral("0.000176"));
        // River water: 5.28 up to 52 °C and 0.9 m/s, 3.52 faster, 7.04 hotter, 5.28 both.
        choose(dialog, "MD_WATER", QStringLiteral("Речная вода"));
        QCOMPARE(field(dialog, "MD_RF2")->text(), QStringLiteral("0.000528"));
        choose(dialog, "MD_WATER_W", QStringLiteral("выше 0.9"));
        QCOMPARE(field(dialog, "MD_RF2")->text(), QStringLiteral("0.000352"));
        choose(dialog, "MD_WATER_T", QStringLiteral("выше 52"));
        QCOMPARE(field(dialog, "MD_RF2")->text(), QStringLiteral("0.000528"));
        choose(dialog, "MD_WATER_W", QStringLiteral("до 0.9"));
        QCOMPARE(field(dialog, "MD_RF2")->text(), QStringLiteral("0.000704"));
        choose(dialog, "MD_MATERIAL", QStringLiteral("Медь"));
        QCOMPARE(field(dialog, "MD_LAMBDA_WALL")->text(), QStringLiteral("385"));
        // ОК takes the values the lists last wrote, so RF2 is the 0.000704 from hotter water at
        // low speed.
        clickOk(dialog);
        QCOMPARE(f.session.margin(Margin::RF2), 7.04e-4F);
        QCOMPARE(f.session.margin(Margin::LAMBDA_WALL), 385.0F);
    }

    // The messages give the accepted ranges: RF1 and RF2 from 0 inclusive up to 0.01 exclusive,
    // LAMBDA_WALL strictly between 5 and 450. Text that is not a number, and an empty field, get
    // the same message as a value out of range.
    void valuesOutsideTheirRangesAreRefused_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("refusal");
        const QString fouling1 =
            QStringLiteral("RF1: значение должно быть не меньше 0 и меньше 0.01 м2*К/Вт");
        const QString wall =
            QStringLiteral("LAMBDA_WALL: значение должно быть больше 5 и меньше 450 Вт/(м*К)");
        QTest::newRow("fouling at its upper bound") << "MD_RF1"
                                                    << "0.01" << fouling1;
        QTest::newRow("negative fouling")
            << "MD_RF2"
            << "-0.0001"
            << QStringLiteral("RF2: значение должно быть не меньше 0 и меньше 0.01 м2*К/Вт");
        QTest::newRow("no number") << "MD_RF1"
                                   << "abc" << fouling1;
        QTest::newRow("nothing") << "MD_RF1"
                                 << "" << fouling1;
        QTest::newRow("wall at its lower bound") << "MD_LAMBDA_WALL"
                                                 << "5" << wall;
        QTest::newRow("wall of silver") << "MD_LAMBDA_WALL"
                                        << "450" << wall;
    }

    // A refused ОК leaves the dialog open with the message in its label and a single beep. Nothing
    // reaches the session, not even the valid RF2 typed beside the bad field; in the
    // negative-fouling row the bad value overwrites that good one.
    void valuesOutsideTheirRangesAreRefused() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, refusal);
        MarginsFixture f;
        QWidget* dialog = f.open();
        type(dialog, "MD_RF2", QStringLiteral("0.0002"));  // a good value beside the bad one
        // The row names are ASCII object names, so Latin-1 gives the const char* that control
        // expects.
        type(dialog, field.toLatin1().constData(), typed);
        // Only the calls made by ОК are left to compare against one beep.
        f.tk.clearCalls();
        clickOk(dialog);
        QCOMPARE(visibleWindow("MARGINS"), dialog);
        auto* said = control<QLabel>(dialog, "MD_REFUSAL");
        QVERIFY(said->isVisible());
        QCOMPARE(said->text(), refusal);
        QCOMPARE(f.tk.ops(), std::vector<Op>{Op::Beep});
        QCOMPARE(f.session.margin(Margin::RF2), 0.0F);  // nothing taken
        QCOMPARE(f.session.margin(Margin::LAMBDA_WALL), 20.0F);
    }

    // Cancel drops the typed RF2 of 0.0005 and keeps the 1.76e-4 and 110 set before the dialog
    // opened. Defaults then reset only the fields, and the session takes 0 and 20 only at ОК.
    void defaultsAndCancel() {
        MarginsFixture f;
        f.session.setMargin(Margin::RF1, 1.76e-4F);
        f.session.setMargin(Margin::LAMBDA_WALL, 110);
        QWidget* dialog = f.open();
        type(dialog, "MD_RF2", QStringLiteral("0.0005"));
        QTest::mouseClick(control(dialog, "MD_CANCEL"), Qt::LeftButton);
        QTRY_VERIFY(visibleWindow("MARGINS") == nullptr);
        QCOMPARE(f.session.margin(Margin::RF2), 0.0F);
        QCOMPARE(f.session.margin(Margin::LAMBDA_WALL), 110.0F);

        dialog = f.open();
        QTest::mouseClick(control(dialog, "MD_DEFAULTS"), Qt::LeftButton);
        QCOMPARE(field(dialog, "MD_RF1")->text(), QStringLiteral("0"));
        QCOMPARE(field(dialog, "MD_LAMBDA_WALL")->text(), QStringLiteral("20"));
        clickOk(dialog);
        QCOMPARE(f.session.margin(Margin::RF1), 0.0F);
        QCOMPARE(f.session.margin(Margin::LAMBDA_WALL), 20.0F);
    }

    // Taken at РАСЧЕТ: the results report them and the reserve they call for.
    void calculationUsesTheMargins() {
        Session session;
        ScriptedToolkit tk;
        // The answers of all three stages are queued at once; the three stage clicks use them in
        // this order.
        for (const auto& answers : {stage1Answers(), stage2Answers(), stage3Answers()}) {
            for (const std::string& a : answers) {
                tk.addAnswer(a);
            }
        }
        auto window = std::make_unique<InputWindow>(session, tk);
        window->show();
        for (const char* button : {"F6_K0", "F6_K1", "F6_K2"}) {
            QTest::mouseClick(control(window.get(), button), Qt::LeftButton);
        }
        // openMargins gives the dialog directly, without going through the button.
        QWidget* dialog = window->openMargins();
        type(dialog, "MD_RF1", QStringLiteral("0.000176"));
        type(dialog, "MD_RF2", QStringLiteral("0.000352"));
        type(dialog, "MD_LAMBDA_WALL", QStringLiteral("385"));
        clickOk(dialog);
        QTest::mouseClick(control(window.get(), "F6_K3"), Qt::LeftButton);
        QWidget* results = visibleWindow("HX_F5");
        QVERIFY(results);
        const QString report = control<QPlainTextEdit>(results, "F5_T")->toPlainText();
        QVERIFY2(report.contains(QStringLiteral("КОЭФФИЦИЕНТ ТЕПЛОПЕРЕДАЧИ БЕЗ ЗАГРЯЗНЕНИЙ")),
                 qPrintable(report));
        QVERIFY(report.contains(QStringLiteral("ЗАПАС ПОВЕРХНОСТИ НА ЗАГРЯЗНЕНИЯ")));
        QCOMPARE(session.snapshot()->inputs.LAMBDA_WALL, 385.0F);
        // With nonzero fouling on both sides, the coefficient the calculation uses is lower than
        // the clean one.
        QVERIFY(session.snapshot()->result.KT < session.snapshot()->result.KT_CLEAN);
        // A margin changed afterwards puts the results out of date.
        dialog = window->openMargins();
        type(dialog, "MD_LAMBDA_WALL", QStringLiteral("16"));
        clickOk(dialog);
        // A margin accepted after a calculation marks the session as changed since that
        // calculation.
        QVERIFY(session.changedSinceCalculation());
        results->close();
    }
};

// qExec returns the number of failed test functions of this class, which main adds to its total.
int runMarginsDialogTests(int argc, char* argv[]) {
    MarginsDialogTest test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace hx::test

#include "margins_dialog_test.moc"
