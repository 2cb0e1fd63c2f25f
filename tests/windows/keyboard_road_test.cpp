// The road through the windows as a new user takes it: Enter after each stage goes on with the
// next one; the captions and access keys of every button; a non-standard exchanger after a
// standard calculation; temperatures entered again after the properties; one results window.

#include <QKeySequence>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "core/water.h"
#include "rules/input_rows.h"
#include "session/session.h"
#include "tests/ui/scripted_toolkit.h"
#include "tests/windows/test_classes.h"
#include "tests/windows/window_test_support.h"
#include "ui/windows/controls.h"
#include "ui/windows/error_window.h"
#include "ui/windows/input_window.h"
#include "ui/windows/results_window.h"
#include "ui/windows/row_list.h"
#include "ui/windows/start_window.h"

namespace hx::test {

using Op = ScriptedToolkit::Op;

namespace {

void click(QWidget* window, const char* name) {
    QTest::mouseClick(control(window, name), Qt::LeftButton);
}

/// Enter, where the keyboard focus of the window is.
void pressEnter(QWidget* window) {
    QWidget* focus = window->focusWidget();
    QTest::keyClick(focus != nullptr ? focus : window, Qt::Key_Return);
}

/// A scripted toolkit that notes where the keyboard focus is whenever a prompt asks.
class FocusNotingToolkit : public ScriptedToolkit {
  public:
    std::string askText(const std::string& message) override {
        QWidget* focus = QApplication::focusWidget();
        focusAtPrompts.push_back(focus == nullptr ? QString() : focus->objectName());
        return ScriptedToolkit::askText(message);
    }
    QStringList focusAtPrompts;
};

void addAnswers(ScriptedToolkit& tk, const std::vector<std::string>& answers) {
    for (const std::string& a : answers) {
        tk.addAnswer(a);
    }
}

/// The start window with the name answered, its input window opened and `stages` stages
/// entered by mouse clicks.
struct Road {
    Session session;
    const DesignCase& dc = session.designCase();
    ScriptedToolkit tk;
    StartWindow start;
    InputWindow* input = nullptr;

    explicit Road(int stages) : tk({"Иванов И.И."}), start(session, tk) {
        start.show();
        click(&start, "F1_K3");
        input = start.inputWindow();
        const char* const buttons[] = {"F6_K0", "F6_K1", "F6_K2"};
        const std::vector<std::string> answers[] = {stage1Answers(), stage2Answers(),
                                                    stage3Answers()};
        for (int s = 0; s < stages; ++s) {
            addAnswers(tk, answers[s]);
            if (s == 2 && dc.STANDARD == 0) {
                addAnswers(tk, sizeAnswers());
            }
            click(input, buttons[s]);
        }
    }
    QListWidget* list(const char* name) const { return control<QListWidget>(input, name); }
    int visibleResultsWindows() const {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            n += w->isVisible() && w->objectName() == QLatin1String("HX_F5") ? 1 : 0;
        }
        return n;
    }
};

}  // namespace

class KeyboardRoadTest : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() { closeAllWindows(); }

    void enterGoesOnAfterEveryStage_data() {
        QTest::addColumn<int>("standard");
        QTest::newRow("standard") << 1;
        QTest::newRow("non-standard") << 0;
    }

    void enterGoesOnAfterEveryStage() {
        QFETCH(int, standard);
        Session session;
        session.setStandard(static_cast<std::int16_t>(standard));
        FocusNotingToolkit tk;
        auto window = std::make_unique<InputWindow>(session, tk);
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));

        // After each stage the focus is on the button of the next one, never on the exit.
        const std::vector<std::string> answers[] = {stage1Answers(), stage2Answers(),
                                                    stage3Answers()};
        const char* const next[] = {"F6_K1", "F6_K2", "F6_K3"};
        for (int s = 0; s < 3; ++s) {
            addAnswers(tk, answers[s]);
            if (s == 2 && standard == 0) {
                addAnswers(tk, sizeAnswers());
            }
            pressEnter(window.get());
            QCOMPARE(tk.answersLeft(), std::size_t{0});
            QVERIFY(!tk.endedProgram());
            QVERIFY(window->focusWidget() != nullptr);
            QCOMPARE(window->focusWidget()->objectName(), QString::fromLatin1(next[s]));
        }
        pressEnter(window.get());
        QVERIFY(visibleWindow("HX_F5") != nullptr);
        QVERIFY(!tk.endedProgram());
        // While a stage asks, its hidden button has not handed the focus to the exit button.
        QVERIFY2(!tk.focusAtPrompts.contains(QStringLiteral("F6_K4")),
                 qPrintable(tk.focusAtPrompts.join(' ')));
    }

    void captionsAndAccessKeysOfEveryButton() {
        Session session;
        ScriptedToolkit tk({"Иванов И.И."});
        StartWindow start(session, tk);
        start.show();
        click(&start, "F1_K3");
        InputWindow* input = start.inputWindow();
        ResultsWindow results(session, tk);
        ErrorWindow error(tk);

        struct Button {
            QWidget* window;
            const char* name;
            QString caption;
            QKeySequence accessKey;  ///< empty: none
        };
        const auto alt = [](char16_t letter) {
            return QKeySequence(QKeyCombination(Qt::ALT, Qt::Key(letter)));
        };
        const Button buttons[] = {
            {&start, "F1_K3", "      &ПУСК      ПРОГРАММЫ", alt(u'П')},
            {&start, "F1_K1", "     В&ЫХОД                ИЗ     ПРОГРАММЫ", alt(u'Ы')},
            {&start, "F1_O0", "&СТАНДАРТНЫЙ", alt(u'С')},
            {&start, "F1_O1", "&НЕСТАНДАРТНЫЙ", alt(u'Н')},
            {input, "F6_K0", "        ВВОД               ИСХОДНЫХ             ДАННЫХ", {}},
            {input, "F6_K1", "&1", alt(u'1')},
            {input, "F6_K2", "&2", alt(u'2')},
            {input, "F6_K3", " &РАСЧЕТ", alt(u'Р')},
            {input, "F6_K4", " &ВЫХОД ИЗ ПРОГРАММЫ", alt(u'В')},
            {input, "F6_O0", "ЖИДКОСТЬ", {}},
            {input, "F6_O1", "     ГАЗ", {}},
            {&results, "F5_K1", "     ПЕЧАТЬ РЕЗУЛЬТАТОВ      РАСЧЕТА", {}},
            {&results, "F5_K2", "ИЗМЕНЕНИЕ ИСХОДНЫХ        ДАННЫХ", {}},
            {&results, "F5_K3", " ОКОНЧАНИЕ        РАСЧЕТА", {}},
        };
        for (const Button& b : buttons) {
            auto* button = control<QAbstractButton>(b.window, b.name);
            QVERIFY2(button != nullptr, b.name);
            QCOMPARE(button->text(), b.caption);
            QCOMPARE(button->shortcut(), b.accessKey);
        }

        const std::pair<QWidget*, QString> captions[] = {
            {&start, "ДВУХТРУБНЫЕ ХОЛОДИЛЬНИКИ"},
            {input, "ВВОД ИСХОДНЫХ ДАННЫХ"},
            {&results, "РЕЗУЛЬТАТЫ РАСЧЕТА"},
            {&error, "ОШИБКА!"},
        };
        for (const auto& [window, caption] : captions) {
            QCOMPARE(window->windowTitle(), caption);
        }
    }

    void exitButtonEndsTheProgramAtOnce() {
        Road road(1);
        road.tk.clearCalls();
        click(road.input, "F6_K4");
        QCOMPARE(road.tk.ops(), std::vector<Op>{Op::EndProgram});
    }

    void freshInputWindowShowsLiquid() {
        Road road(0);
        click(road.input, "F6_O1");
        QCOMPARE(road.dc.MEDIUM, 2);
        road.input->close();
        road.tk.addAnswer("");
        click(&road.start, "F1_K3");
        InputWindow* fresh = road.start.inputWindow();
        QVERIFY(control<QRadioButton>(fresh, "F6_O0")->isChecked());
        QVERIFY(!control<QRadioButton>(fresh, "F6_O1")->isChecked());
        QCOMPARE(road.dc.MEDIUM, 1);
    }

    void nonStandardRoadCalculatesAndPrintsTheListedExchanger() {
        Road road(3);  // standard: the calculation writes catalogue pairs into the sizes
        click(road.input, "F6_K3");
        QVERIFY(visibleWindow("HX_F5") != nullptr);
        click(visibleWindow("HX_F5"), "F5_K2");

        // Non-standard now: the sizes were never entered here, so РАСЧЕТ asks them first and
        // then goes on to calculate the listed exchanger, at one press.
        click(&road.start, "F1_O1");
        QCOMPARE(road.dc.STANDARD, 0);
        QVERIFY(control(road.input, "F6_L3")->isVisible());
        addAnswers(road.tk, sizeAnswers());
        click(road.input, "F6_K3");
        QCOMPARE(road.tk.answersLeft(), std::size_t{0});
        QCOMPARE(road.list("F6_L3")->count(), 5);
        QVERIFY(visibleWindow("HX_F5") != nullptr);
        const std::vector<float> sizes = {48, 4, 76, 4, 6};
        const ExpectedReport listed = reportOf(road.dc);
        QCOMPARE(reportShown(), listed.screen);
        road.tk.clearCalls();
        click(visibleWindow("HX_F5"), "F5_K1");
        QCOMPARE(road.tk.printed(), std::vector<std::string>{listed.printout});

        // A standard calculation in between changes nothing of the listed exchanger.
        click(visibleWindow("HX_F5"), "F5_K2");
        click(&road.start, "F1_O0");
        click(road.input, "F6_K3");
        QVERIFY(reportShown() != listed.screen);
        click(visibleWindow("HX_F5"), "F5_K2");
        click(&road.start, "F1_O1");
        click(road.input, "F6_K3");
        QCOMPARE(reportShown(), listed.screen);
        for (std::int16_t row = 15; row <= 19; ++row) {
            QCOMPARE(rowValue(road.dc, row), sizes[static_cast<std::size_t>(row - 15)]);
        }

        // A size entered again is asked within the user's own tubes: D2 above D1 + 6 = 54.
        click(visibleWindow("HX_F5"), "F5_K2");
        click(&road.start, "F1_O0");
        click(road.input, "F6_K3");
        click(visibleWindow("HX_F5"), "F5_K2");
        road.tk.addAnswer("89");
        clickEntry(road.list("F6_L3"), 2);
        QCOMPARE(road.tk.count(Op::ShowErrorWindow), std::size_t{0});
        click(&road.start, "F1_O1");
        click(road.input, "F6_K3");
        QCOMPARE(road.dc.D2, 89.0F);
        QCOMPARE(road.dc.D1, 48.0F);
        QVERIFY(!road.tk.endedProgram());
    }

    void temperatureEnteredAgainMovesThePropertyTemperatures() {
        Road road(3);
        QCOMPARE(road.dc.TM2, 25.0F);
        const QString oldHead = entries(road.list("F6_L2"))[1];
        auto* notice = control<QLabel>(road.input, "F6_M8");
        QVERIFY(notice != nullptr);
        QVERIFY(!notice->isVisible());

        // T2к from 30 to 90 °C: the water's mean temperature goes from 25 to 55 °C.
        road.tk.addAnswer("90");
        clickEntry(road.list("F6_L"), 4);
        DesignCase expected = road.dc;
        setPropertyTemperatures(expected);
        QCOMPARE(road.dc.TM2, 55.0F);
        QCOMPARE(road.dc.TM1, 65.0F);
        QCOMPARE(road.dc.MU_W, expected.MU_W);
        QCOMPARE(road.dc.RO_W, expected.RO_W);
        QVERIFY(road.dc.MU_W < 0.6F);  // about half its value at 25 °C
        QVERIFY(rowPrompt(7, road.dc).find("ПРИ ТЕМПЕРАТУРЕ 55") != std::string::npos);
        const QString newHead = entries(road.list("F6_L2"))[1];
        QCOMPARE(newHead, qtText(listEntry(14, road.dc.DELTAP2, road.dc)));
        QVERIFY(newHead != oldHead);
        QVERIFY(notice->isVisible());
        QCOMPARE(notice->text(),
                 QStringLiteral("Средние температуры изменились: TM1 = 65, TM2 = 55 гр.Цельс. "
                                "Свойства охлаждаемой среды введены при прежних температурах: "
                                "Cp2, MU2, LAMBDA2 — щелкните их строки и введите заново."));
        // Rows 7, 9 and 11 are given at TM2, which moved; rows 6, 8, 10 and 12, at TM1, stay.
        auto* properties = static_cast<RowList*>(road.list("F6_L1"));
        for (int position = 0; position < 7; ++position) {
            QCOMPARE(properties->isMarked(position), position % 2 == 1);
        }

        // РАСЧЕТ refuses, naming them, until each is entered again.
        click(road.input, "F6_K3");
        auto* refusal = road.input->findChild<QMessageBox*>(QStringLiteral("calculationRefusal"));
        QVERIFY(refusal != nullptr);
        QVERIFY2(refusal->text().startsWith(QStringLiteral(
                     "Расчет невозможен, пока не введены заново: Cp2, MU2, LAMBDA2.")),
                 qPrintable(refusal->text()));
        QCOMPARE(visibleWindow("HX_F5"), nullptr);
        refusal->close();

        // Each property entered again is asked at the new temperature; the notice goes with
        // the last one.
        for (int position : {1, 3, 5}) {
            QVERIFY(notice->isVisible());
            road.tk.addAnswer(stage2Answers()[static_cast<std::size_t>(position)]);
            clickEntry(road.list("F6_L1"), position);
            const std::string asked = road.tk.calls()[road.tk.calls().size() - 2].text;
            QVERIFY2(asked.find("ТЕМПЕРАТУРЕ 55") != std::string::npos, asked.c_str());
            QVERIFY(!properties->isMarked(position));
        }
        QVERIFY(!notice->isVisible());
        QCOMPARE(road.tk.answersLeft(), std::size_t{0});
        // Now it calculates: the water leaving at the medium's inlet temperature, 90 °C, is a
        // failure the calculation itself names.
        click(road.input, "F6_K3");
        auto* failure = road.input->findChild<QMessageBox*>(QStringLiteral("calculationFailure"));
        QVERIFY(failure != nullptr && failure->isVisible());
        failure->close();
    }

    // Tab into a list, then Down: the first row is asked again (Qt would make it current on
    // the way in, and Down would skip it).
    void downAfterTabChoosesTheFirstRow() {
        Road road(1);
        road.input->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(road.input));
        QListWidget* list = road.list("F6_L");
        list->setFocus(Qt::TabFocusReason);
        QCOMPARE(list->currentRow(), -1);
        road.tk.addAnswer("2");
        QTest::keyClick(list, Qt::Key_Down);
        QVERIFY(road.tk.calls()[road.tk.calls().size() - 2].text.find("(G1)") != std::string::npos);
        QCOMPARE(road.dc.G1, 2.0F);
        QCOMPARE(list->currentRow(), 0);
    }

    void oneResultsWindowPerProgram() {
        Road road(3);
        click(road.input, "F6_K3");
        QCOMPARE(road.visibleResultsWindows(), 1);

        // The input window closed by its title bar takes its results along.
        road.input->close();
        QCOMPARE(road.visibleResultsWindows(), 0);

        // A new start, the three stages again and РАСЧЕТ: still one results window, whose
        // buttons act on the new input window.
        road.tk.addAnswer("");
        click(&road.start, "F1_K3");
        InputWindow* input = road.start.inputWindow();
        addAnswers(road.tk, stage1Answers());
        click(input, "F6_K0");
        addAnswers(road.tk, stage2Answers());
        click(input, "F6_K1");
        addAnswers(road.tk, stage3Answers());
        click(input, "F6_K2");
        click(input, "F6_K3");
        QCOMPARE(road.visibleResultsWindows(), 1);
        click(visibleWindow("HX_F5"), "F5_K3");
        QCOMPARE(visibleWindowNames(), QStringList{"HX_F1"});
    }
};

int runKeyboardRoadTests(int argc, char* argv[]) {
    KeyboardRoadTest test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace hx::test

#include "keyboard_road_test.moc"
