// The input form window on its own, as a view of a session: keys typed into its cells, a column
// pasted from the clipboard, a value in red that the session never sees, Esc, the marks a
// changed temperature sets, the options, and РАСЧЕТ open only for a whole case.

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "core/fixed_text.h"
#include "report/report.h"
#include "rules/input_rows.h"
#include "session/session.h"
#include "tests/ui/scripted_toolkit.h"
#include "tests/windows/test_classes.h"
#include "tests/windows/window_test_support.h"
#include "ui/value_prompt.h"
#include "ui/windows/controls.h"
#include "ui/windows/input_form_window.h"
#include "ui/windows/input_window.h"
#include "ui/windows/row_list.h"

namespace hx::test {

namespace {

const QColor kRed(192, 0, 0);

/// A session with its form shown and active.
struct FormFixture {
    Session session;
    std::unique_ptr<InputFormWindow> window = std::make_unique<InputFormWindow>(session);

    FormFixture() {
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        window->focusFirstOpenRow();
    }
    QLineEdit* cell(int row) const {
        return control<QLineEdit>(window.get(), qPrintable(QStringLiteral("FORM_V%1").arg(row)));
    }
    QString text(const char* kind, int row) const {
        return control<QLabel>(window.get(), qPrintable(QStringLiteral("%1%2").arg(kind).arg(row)))
            ->text();
    }
    QString state(int row) const { return text("FORM_S", row); }
    QString range(int row) const { return text("FORM_R", row); }
    QWidget* focus() const { return window->focusWidget(); }
    /// Types a text where the focus is, then a key (Enter by default).
    void type(const QString& text, Qt::Key key = Qt::Key_Return) {
        QTest::keyClicks(focus(), text);
        QTest::keyClick(focus(), key);
    }
};

/// Alt and a Cyrillic letter, as the keyboard sends an access key.
void altKey(QWidget* target, char16_t letter) {
    const QChar ch(letter);
    QTest::sendKeyEvent(QTest::Click, target, Qt::Key(ch.toUpper().unicode()), QString(ch),
                        Qt::AltModifier);
}

/// The input window of a session named as examples/standard-liquid.json names its user, and the
/// form it opens by its access key.
struct InputAndForm {
    Session session;
    ScriptedToolkit tk;
    std::unique_ptr<InputWindow> input;
    InputFormWindow* form = nullptr;

    InputAndForm() {
        session.setName(fitText("Петров П.П.", kUserNameLength));
        input = std::make_unique<InputWindow>(session, tk);
        input->show();
        input->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(input.get()));
        altKey(input->focusWidget() != nullptr ? input->focusWidget() : input.get(), u'Ф');
        QTRY_VERIFY(visibleWindow("HX_FORM") != nullptr);
        form = static_cast<InputFormWindow*>(visibleWindow("HX_FORM"));
        QVERIFY(QTest::qWaitForWindowActive(form));
    }
    QLineEdit* cell(int row) const {
        return control<QLineEdit>(form, qPrintable(QStringLiteral("FORM_V%1").arg(row)));
    }
    RowList* list(const char* name) const { return control<RowList>(input.get(), name); }
};

/// Types texts into the focused cell of a window one after the other, each confirmed by Enter.
void typeRows(QWidget* window, const QStringList& texts) {
    for (const QString& text : texts) {
        QTest::keyClicks(window->focusWidget(), text);
        QTest::keyClick(window->focusWidget(), Qt::Key_Return);
    }
}

/// The rows of the standard liquid case as typed, decimal commas and all.
const QStringList kTyped = {"1,5", "90",  "20",   "40",    "30",  "2,1", "2,0",
                            "1,2", "2,5", "0,14", "0,145", "850", "1",   "1"};

}  // namespace

class InputFormWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() { closeAllWindows(); }

    void captionRowsAndAccessKeys() {
        FormFixture f;
        QCOMPARE(f.window->windowTitle(), QStringLiteral("ИСХОДНЫЕ ДАННЫЕ — ФОРМА"));
        // A standard case: rows 1..14; the sizes of the user's own exchanger are not shown.
        QVERIFY(f.cell(14)->isVisible());
        QVERIFY(!f.cell(15)->isVisible());
        QCOMPARE(f.text("FORM_L", 1), QStringLiteral("G1"));
        QCOMPARE(f.text("FORM_U", 8), QStringLiteral("сП(мПа*с)"));
        QCOMPARE(f.state(1), QStringLiteral("не введено"));
        QCOMPARE(f.range(4), QStringLiteral("больше T2н и меньше T1н"));
        QCOMPARE(f.focus(), f.cell(1));
        const auto alt = [](char16_t letter) {
            return QKeySequence(QKeyCombination(Qt::ALT, Qt::Key(letter)));
        };
        const struct {
            const char* name;
            QKeySequence key;
        } buttons[] = {
            {"FORM_CALC", alt(u'Р')}, {"FORM_CLOSE", alt(u'Ь')}, {"FORM_O1", alt(u'С')},
            {"FORM_O0", alt(u'Н')},   {"FORM_M1", alt(u'Ж')},    {"FORM_M2", alt(u'Г')},
        };
        for (const auto& b : buttons) {
            QCOMPARE(control<QAbstractButton>(f.window.get(), b.name)->shortcut(), b.key);
        }
        QVERIFY(!control<QPushButton>(f.window.get(), "FORM_CALC")->isEnabled());
    }

    // Enter and Tab go on to the next row, Shift+Tab back; each value is in the session as
    // soon as its row is left, and РАСЧЕТ opens with the last one, where Enter leads.
    void typedRowByRowIntoTheSession() {
        FormFixture f;
        for (int i = 0; i < kTyped.size(); ++i) {
            QCOMPARE(f.focus(), f.cell(i + 1));
            f.type(kTyped[i], i % 2 == 0 ? Qt::Key_Return : Qt::Key_Tab);
            QCOMPARE(f.session.lastRow(), i + 1);
        }
        QCOMPARE(f.session.value(1), 1.5F);
        QCOMPARE(f.session.value(10), 0.14F);
        QCOMPARE(f.cell(6)->text(), QStringLiteral("2.1"));
        QCOMPARE(f.state(14), QStringLiteral("принято"));
        auto* calculate = control<QPushButton>(f.window.get(), "FORM_CALC");
        QVERIFY(calculate->isEnabled());
        // Tab from the last row walks on into the design margins below it; Enter passes them
        // as they are, on to РАСЧЕТ.
        QCOMPARE(f.focus(), control<QLineEdit>(f.window.get(), "FORM_MV0"));
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(f.focus(), Qt::Key_Return);
        }
        QCOMPARE(f.session.margin(Margin::LAMBDA_WALL), 20.0F);
        QCOMPARE(f.focus(), calculate);

        QSignalSpy asked(f.window.get(), &InputFormWindow::calculateRequested);
        QTest::keyClick(calculate, Qt::Key_Return);
        QCOMPARE(asked.count(), 1);

        // Shift+Tab back to DELTAP2, Up to DELTAP1.
        f.cell(14)->setFocus();
        QTest::keyClick(f.focus(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(f.focus(), f.cell(13));
        QTest::keyClick(f.focus(), Qt::Key_Up);
        QCOMPARE(f.focus(), f.cell(12));
    }

    void aValueOutsideItsRangeStaysRedAndOutOfTheSession() {
        FormFixture f;
        for (const char* v : {"1,5", "90", "20"}) {
            f.type(v);
        }
        QCOMPARE(f.range(4), QStringLiteral("больше 20 и меньше 90"));
        f.type("95");
        QCOMPARE(f.session.lastRow(), 3);
        QCOMPARE(f.session.status(4), RowStatus::NotEntered);
        QCOMPARE(f.cell(4)->text(), QStringLiteral("95"));
        QCOMPARE(f.cell(4)->palette().color(QPalette::Text), kRed);
        QCOMPARE(f.state(4), QStringLiteral("вне диапазона, не принято"));
        QCOMPARE(f.range(4), QStringLiteral("больше 20 и меньше 90"));
        // The next row waits for it; Shift+Tab back, the right value, and both go in.
        QCOMPARE(f.focus(), f.cell(5));
        f.type("30", Qt::Key_Backtab);
        QCOMPARE(f.state(5), QStringLiteral("ждет ввода T1к"));
        QCOMPARE(f.focus(), f.cell(4));
        QTest::keyClick(f.focus(), Qt::Key_A, Qt::ControlModifier);
        f.type("40");
        QCOMPARE(f.session.lastRow(), 5);
        QCOMPARE(f.cell(4)->palette().color(QPalette::Text),
                 f.cell(1)->palette().color(QPalette::Text));

        // Over an accepted value: red, the session keeps 40; Esc shows 40 again.
        f.cell(4)->setFocus();
        f.cell(4)->selectAll();
        f.type("10");
        QCOMPARE(f.session.value(4), 40.0F);
        QCOMPARE(f.cell(4)->text(), QStringLiteral("10"));
        f.cell(4)->setFocus();
        QTest::keyClick(f.focus(), Qt::Key_Escape);
        QCOMPARE(f.cell(4)->text(), QStringLiteral("40"));
        QCOMPARE(f.state(4), QStringLiteral("принято"));
    }

    // The design margins below the rows: typed into the session, refused in red, and shown in
    // the input window as the dialog's values are; Up from the first goes back to the last row.
    void theDesignMarginsAreOnTheFormToo() {
        InputAndForm f;
        auto* rf1 = control<QLineEdit>(f.form, "FORM_MV0");
        auto* wall = control<QLineEdit>(f.form, "FORM_MV2");
        QCOMPARE(wall->text(), QStringLiteral("20"));
        QCOMPARE(control<QLabel>(f.form, "FORM_MR0")->text(),
                 QStringLiteral("не меньше 0 и меньше 0.01"));
        rf1->setFocus();
        rf1->selectAll();
        QTest::keyClicks(rf1, QStringLiteral("0,000176"));
        QTest::keyClick(rf1, Qt::Key_Return);
        QCOMPARE(f.session.margin(Margin::RF1), 0.000176F);
        QCOMPARE(f.form->focusWidget(), control<QLineEdit>(f.form, "FORM_MV1"));
        QVERIFY(control<QLabel>(f.input.get(), "F6_MARGINS_SHOWN")
                    ->text()
                    .contains(QStringLiteral("RF1 = 0.000176")));

        wall->setFocus();
        wall->selectAll();
        QTest::keyClicks(wall, QStringLiteral("500"));
        QTest::keyClick(wall, Qt::Key_Return);
        QCOMPARE(f.session.margin(Margin::LAMBDA_WALL), 20.0F);
        QCOMPARE(wall->palette().color(QPalette::Text), kRed);
        QCOMPARE(control<QLabel>(f.form, "FORM_MS2")->text(),
                 QStringLiteral("вне диапазона, не принято"));

        rf1->setFocus();
        QTest::keyClick(rf1, Qt::Key_Up);
        QCOMPARE(f.form->focusWidget(), f.cell(14));
    }

    // РАСЧЕТ waits for the margins as for the rows: closed while a margin's cell shows a
    // refused value, and Enter from the last row leads to that cell.
    void aRefusedMarginHoldsBackTheCalculation() {
        FormFixture f;
        typeRows(f.window.get(), kTyped);
        auto* calculate = control<QPushButton>(f.window.get(), "FORM_CALC");
        QVERIFY(calculate->isEnabled());
        auto* rf1 = control<QLineEdit>(f.window.get(), "FORM_MV0");
        rf1->setFocus();
        rf1->selectAll();
        QTest::keyClicks(rf1, QStringLiteral("0,05"));
        QTest::keyClick(rf1, Qt::Key_Return);
        QCOMPARE(rf1->palette().color(QPalette::Text), kRed);
        QVERIFY(!calculate->isEnabled());
        f.cell(14)->setFocus();
        QTest::keyClick(f.focus(), Qt::Key_Return);
        QCOMPARE(f.focus(), rf1);
        QTest::keyClick(rf1, Qt::Key_Escape);
        QVERIFY(calculate->isEnabled());
    }

    void aPastedColumnOfFourteenValuesWithDecimalCommas() {
        FormFixture f;
        QGuiApplication::clipboard()->setText(kTyped.join('\n') + '\n');
        QTest::keyClick(f.focus(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(f.session.lastRow(), 14);
        QCOMPARE(f.session.value(11), 0.145F);
        QCOMPARE(control<QLabel>(f.window.get(), "FORM_SUMMARY")->text(),
                 QStringLiteral("Вставлено значений: 14, принято: 14."));
        QVERIFY(control<QPushButton>(f.window.get(), "FORM_CALC")->isEnabled());

        // A row of a spreadsheet, one value out of its range, from DELTAP1 on.
        f.cell(13)->setFocus();
        QGuiApplication::clipboard()->setText(QStringLiteral("12\t0,5"));
        QTest::keyClick(f.focus(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(control<QLabel>(f.window.get(), "FORM_SUMMARY")->text(),
                 QStringLiteral("Вставлено значений: 2, принято: 1. Вне диапазона: DELTAP1."));
        QCOMPARE(f.session.value(13), 1.0F);
        QCOMPARE(f.session.value(14), 0.5F);
        QCOMPARE(f.focus(), f.cell(13));
        QVERIFY(!control<QPushButton>(f.window.get(), "FORM_CALC")->isEnabled());
    }

    void aChangedTemperatureMarksAPropertyRow() {
        FormFixture f;
        QGuiApplication::clipboard()->setText(kTyped.join('\t'));
        QTest::keyClick(f.focus(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(f.text("FORM_L", 6), QStringLiteral("Cp1 при 65"));
        f.cell(4)->setFocus();
        f.cell(4)->selectAll();
        f.type("50");
        QCOMPARE(f.text("FORM_L", 6), QStringLiteral("Cp1 при 70"));
        QCOMPARE(f.state(6), QStringLiteral("ввести снова: TM1 изменилась"));
        QCOMPARE(f.state(6 + 1), QStringLiteral("принято"));  // Cp2 is at TM2, which stayed
        QVERIFY(!control<QPushButton>(f.window.get(), "FORM_CALC")->isEnabled());
        // Passing through the row does not take the old value as given anew.
        f.cell(6)->setFocus();
        QTest::keyClick(f.focus(), Qt::Key_Tab);
        QCOMPARE(f.session.status(6), RowStatus::EnterAgain);
        // Typed again, it is.
        f.cell(6)->setFocus();
        f.cell(6)->selectAll();
        f.type("2,1");
        QCOMPARE(f.session.status(6), RowStatus::Entered);
    }

    // By their access keys, as the keyboard reaches them.
    void theOptionsAreTheSessions() {
        FormFixture f;
        altKey(f.focus(), u'Г');
        QTRY_COMPARE(f.session.designCase().MEDIUM, 2);
        QCOMPARE(f.range(8), QStringLiteral("больше 0 и меньше .2"));
        altKey(f.focus(), u'Н');
        QTRY_COMPARE(f.session.designCase().STANDARD, 0);
        QVERIFY(f.cell(19)->isVisible());
        // Changed elsewhere, the form follows.
        f.session.setMedium(1);
        f.session.setStandard(1);
        QVERIFY(control<QRadioButton>(f.window.get(), "FORM_M1")->isChecked());
        QVERIFY(control<QRadioButton>(f.window.get(), "FORM_O1")->isChecked());
        QVERIFY(!f.cell(19)->isVisible());
    }

    // examples/standard-liquid.json typed into the form opened by Alt+Ф, then Enter on
    // РАСЧЕТ: the report hxcooler-batch prints for that file, line for line.
    void theStandardExampleTypedGivesTheBatchToolsReport() {
        InputAndForm w;
        QTRY_COMPARE(w.form->focusWidget(), w.cell(1));
        typeRows(w.form, {"1.5", "90", "20", "40", "35", "2,1", "1,95", "1.1", "2.2", "0,13",
                          "0,135", "800", "1", "1"});
        auto* calculate = control<QPushButton>(w.form, "FORM_CALC");
        QCOMPARE(w.form->focusWidget(), calculate);
        QTest::keyClick(calculate, Qt::Key_Return);
        QVERIFY(visibleWindow("HX_F5") != nullptr);
        QCOMPARE(withLineFeeds(
                     PrintoutText(w.session.snapshot()->report, w.session.snapshot()->warnings)),
                 fileText(QStringLiteral(HX_BATCH_EXPECTED_DIR "/standard-liquid.txt")));
        QCOMPARE(reportShown(), reportOf(w.session.designCase()).screen);
        // The input window stands where the stage flow would have left it.
        QVERIFY(control(w.input.get(), "F6_K3")->isVisible());
        QVERIFY(!control(w.input.get(), "F6_K0")->isVisible());
        QCOMPARE(w.list("F6_L2")->count(), 2);

        // A value changed on the form marks the results out of date, as any accepted value.
        QWidget* results = visibleWindow("HX_F5");
        QVERIFY(!control(results, "F5_OUT_OF_DATE")->isVisible());
        w.form->activateWindow();
        w.cell(1)->setFocus();
        w.cell(1)->selectAll();
        typeRows(w.form, {"2"});
        QVERIFY(control(results, "F5_OUT_OF_DATE")->isVisible());
    }

    // Entered again through the input window's list and prompt, a temperature shows on the
    // form, with the property rows it marks; each row of the form agrees with its list entry.
    void theFormAndTheListsAgreeAfterAReentryInTheInputWindow() {
        InputAndForm w;
        QGuiApplication::clipboard()->setText(kTyped.join('\n'));
        QTest::keyClick(w.form->focusWidget(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(w.session.lastRow(), 14);
        QVERIFY(control(w.input.get(), "F6_K3")->isVisible());

        w.input->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.input.get()));
        w.tk.addAnswer("50");
        clickEntry(w.list("F6_L"), 3);  // T1k
        QCOMPARE(w.tk.answersLeft(), std::size_t{0});
        QCOMPARE(w.cell(4)->text(), QStringLiteral("50"));

        const char* const lists[] = {"F6_L", "F6_L1", "F6_L2"};
        const DesignCase& dc = w.session.designCase();
        for (std::int16_t row = 1; row <= 14; ++row) {
            RowList* list = w.list(lists[static_cast<int>(listOfRow(row))]);
            const int position = numberInList(row) - 1;
            const std::optional<float> shown = readTypedValue(w.cell(row)->text().toStdString());
            QVERIFY(shown.has_value());
            QCOMPARE(list->item(position)->text(), qtText(listEntry(row, *shown, dc)));
            const QString state =
                control<QLabel>(w.form, qPrintable(QStringLiteral("FORM_S%1").arg(row)))->text();
            QCOMPARE(list->isMarked(position), state.startsWith(QStringLiteral("ввести снова")));
        }
        QVERIFY(w.list("F6_L1")->isMarked(0));  // Cp1, at the medium's mean temperature
        QVERIFY(!control<QPushButton>(w.form, "FORM_CALC")->isEnabled());
    }

    // Values typed on the form before the input window's stages: the stages then ask only what
    // the form left, and the lists show what it entered.
    void theStagesAskOnlyWhatTheFormLeft() {
        InputAndForm w;
        typeRows(w.form, {"1.5", "90", "20"});
        QVERIFY(control(w.input.get(), "F6_L")->isVisible());
        QCOMPARE(w.list("F6_L")->count(), 3);
        w.input->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.input.get()));
        w.tk.addAnswer("40");
        w.tk.addAnswer("30");
        QTest::mouseClick(control(w.input.get(), "F6_K0"), Qt::LeftButton);
        QCOMPARE(w.tk.answersLeft(), std::size_t{0});
        QVERIFY(control(w.input.get(), "F6_K1")->isVisible());
        QCOMPARE(w.cell(5)->text(), QStringLiteral("30"));
    }
};

int runInputFormWindowTests(int argc, char* argv[]) {
    InputFormWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace hx::test

#include "input_form_window_test.moc"
