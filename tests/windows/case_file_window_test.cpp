// Design case files and the state file through the windows: save and open give back the same
// case and lists, a refused file changes nothing, every accepted value reaches the state file,
// the last session is offered back, an unreadable state file is set aside, and a file given at
// the start calculates as the batch tool does.

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>

#include "cases/case_file.h"
#include "report/report.h"
#include "rules/input_rows.h"
#include "session/session.h"
#include "session/state_file.h"
#include "session/state_keeper.h"
#include "tests/ui/scripted_toolkit.h"
#include "tests/windows/test_classes.h"
#include "tests/windows/window_test_support.h"
#include "ui/windows/input_window.h"
#include "ui/windows/rating_table_model.h"
#include "ui/windows/rating_window.h"
#include "ui/windows/row_list.h"
#include "ui/windows/start_window.h"
#include "ui/windows/state_lock.h"

namespace hx::test {

namespace {

const char* const kLists[] = {"F6_L", "F6_L1", "F6_L2", "F6_L3"};
/// The controls whose visibility tells the stage.
const char* const kStageControls[] = {"F6_K0", "F6_K1", "F6_K2", "F6_K3", "F6_M0", "F6_M2",
                                      "F6_M3", "F6_L",  "F6_L1", "F6_L2", "F6_L3", "F6_M7"};

void writeFile(const QString& file, const std::string& text) {
    std::ofstream(file.toStdString(), std::ios::binary) << text;
}

QString example(const char* name) {
    return QStringLiteral(HX_EXAMPLES_DIR "/") + QString::fromLatin1(name);
}

/// What a user sees of the input window and what it holds: the lists, the stage controls'
/// visibility, the medium option, the next-step caption, and the design case's entered fields.
struct WindowState {
    QStringList lists;
    QStringList visible;
    bool gas = false;
    QString nextStep;
    std::vector<float> fields;
    float tm1 = 0;
    float tm2 = 0;
    float roW = 0;
    float muW = 0;
    std::string name;
    std::int16_t standard = 0;
    std::int16_t medium = 0;

    bool operator==(const WindowState&) const = default;
};

WindowState stateOf(InputWindow& window, const DesignCase& dc) {
    WindowState s;
    for (const char* name : kLists) {
        s.lists << QString::fromLatin1(name) + QLatin1Char(':') +
                       entries(control<QListWidget>(&window, name)).join(QLatin1Char('|'));
    }
    for (const char* name : kStageControls) {
        if (control(&window, name)->isVisibleTo(&window)) {
            s.visible << QString::fromLatin1(name);
        }
    }
    s.gas = control<QRadioButton>(&window, "F6_O1")->isChecked();
    s.nextStep = control<QLabel>(&window, "F6_M3")->text();
    s.fields = inputFields(dc);
    s.tm1 = dc.TM1;
    s.tm2 = dc.TM2;
    s.roW = dc.RO_W;
    s.muW = dc.MU_W;
    s.name = dc.USER_NAME;
    s.standard = dc.STANDARD;
    s.medium = dc.MEDIUM;
    return s;
}

/// An input window entered through all three stages by the scripted prompts, in either mode
/// and with either medium.
struct EnteredWindow {
    Session session;
    ScriptedToolkit tk;
    std::unique_ptr<InputWindow> window;

    EnteredWindow(std::int16_t standard, bool gas) {
        session.setStandard(standard);
        session.setName("СИДОРОВА А.В.                 ");
        std::vector<std::string> answers = stage1Answers();
        // A gas: air-like properties inside the gas ranges of rows 8..12.
        const std::vector<std::string> properties =
            gas ? std::vector<std::string>{"1.01",  "1.005",  "0.021", "0.0185",
                                           "0.031", "0.0265", "4.7"}
                : stage2Answers();
        answers.insert(answers.end(), properties.begin(), properties.end());
        for (const auto& a : stage3Answers()) {
            answers.push_back(a);
        }
        if (standard == 0) {
            for (const auto& a : sizeAnswers()) {
                answers.push_back(a);
            }
        }
        for (const auto& a : answers) {
            tk.addAnswer(a);
        }
        window = std::make_unique<InputWindow>(session, tk);
        window->show();
        if (gas) {
            click("F6_O1");
        }
        for (const char* stage : {"F6_K0", "F6_K1", "F6_K2"}) {
            click(stage);
        }
    }
    void click(const char* name) { QTest::mouseClick(control(window.get(), name), Qt::LeftButton); }
    const DesignCase& dc() const { return session.designCase(); }
};

/// The file message the window shows, or an empty text when there is none.
QString fileMessage(QWidget* window) {
    auto* message = window->findChild<QMessageBox*>(QStringLiteral("fileMessage"));
    return message == nullptr ? QString() : message->text();
}

/// A toolkit that reads the state file each time a value is asked, before answering.
class WatchingToolkit : public ScriptedToolkit {
  public:
    explicit WatchingToolkit(std::filesystem::path state) : state_(std::move(state)) {}
    std::string askText(const std::string& message) override {
        std::error_code missing;
        seen.push_back(std::filesystem::exists(state_, missing)
                           ? readCaseFile(state_, DesignCase{}).lastRow
                           : std::int16_t{-1});
        return ScriptedToolkit::askText(message);
    }
    /// The last row the state file held at each prompt; -1 while there was no file.
    std::vector<std::int16_t> seen;

  private:
    std::filesystem::path state_;
};

}  // namespace

class CaseFileWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() { closeAllWindows(); }

    // Save, then open in a fresh window: the same design case, the same lists, the same stage.
    void saveAndOpenGiveTheSameCase_data() {
        QTest::addColumn<int>("standard");
        QTest::addColumn<bool>("gas");
        QTest::newRow("standard, liquid") << 1 << false;
        QTest::newRow("standard, gas") << 1 << true;
        QTest::newRow("non-standard, liquid") << 0 << false;
        QTest::newRow("non-standard, gas") << 0 << true;
    }
    void saveAndOpenGiveTheSameCase() {
        QFETCH(int, standard);
        QFETCH(bool, gas);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("случай.json"));
        EnteredWindow entered(static_cast<std::int16_t>(standard), gas);
        QCOMPARE(entered.window->lastRow(), standard == 1 ? kLastStandardRow : kLastRow);
        QVERIFY(entered.window->saveCase(file));
        const WindowState before = stateOf(*entered.window, entered.dc());

        Session session;
        const DesignCase& dc = session.designCase();
        ScriptedToolkit tk;
        InputWindow opened(session, tk);
        opened.show();
        QVERIFY(opened.openCase(file));
        QCOMPARE(fileMessage(&opened), QString());
        QVERIFY(stateOf(opened, dc) == before);
        QCOMPARE(tk.calls().size(), 0U);  // nothing asked
        // The file runs through the batch tool as it is: a complete case of its mode.
        try {
            readCase(parseCaseText(fileText(file)));
        } catch (const InputError& refused) {
            QFAIL(refused.what());
        }
    }

    // Ctrl+S and Ctrl+O open the file dialogs of the window; the buttons sit where they hide
    // nothing of the designed window.
    void shortcutsAndButtonsUseTheFileDialogs() {
        QTemporaryDir dir;
        EnteredWindow entered(1, false);
        InputWindow& window = *entered.window;
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        for (const char* name : {"F6_OPEN", "F6_SAVE"}) {
            auto* button = control<QPushButton>(&window, name);
            QVERIFY(button && button->isVisible());
            for (QWidget* other :
                 window.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
                if (other != button && other->objectName().startsWith(QLatin1String("F6_")) &&
                    other->objectName() != QLatin1String("F6_OPEN") &&
                    other->objectName() != QLatin1String("F6_SAVE")) {
                    QVERIFY2(!button->geometry().intersects(other->geometry()),
                             qPrintable(other->objectName()));
                }
            }
        }
        QCOMPARE(control<QPushButton>(&window, "F6_OPEN")->text(), QStringLiteral("ОТКРЫТЬ"));
        QCOMPARE(control<QPushButton>(&window, "F6_SAVE")->text(), QStringLiteral("СОХРАНИТЬ"));

        QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
        auto* save = window.findChild<QFileDialog*>(QStringLiteral("saveFileDialog"));
        QVERIFY(save);
        const QString file = dir.filePath(QStringLiteral("по клавишам"));
        save->selectFile(file);
        static_cast<QDialog*>(save)->accept();
        QCOMPARE(fileText(file + QStringLiteral(".json")),
                 caseFileText(entered.dc(), kLastStandardRow));

        Session session;
        const DesignCase& dc = session.designCase();
        ScriptedToolkit tk;
        InputWindow opened(session, tk);
        opened.show();
        opened.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&opened));
        QTest::keyClick(&opened, Qt::Key_O, Qt::ControlModifier);
        auto* open = opened.findChild<QFileDialog*>(QStringLiteral("openFileDialog"));
        QVERIFY(open);
        open->selectFile(file + QStringLiteral(".json"));
        static_cast<QDialog*>(open)->accept();
        QVERIFY(stateOf(opened, dc) == stateOf(window, entered.dc()));
    }

    // The item tag is typed under the file's name in the save dialog, which shows the case's
    // own: it goes into the file and the session, and comes back with the file; the state file
    // keeps it too.
    void itemTagIsTypedInTheSaveDialogAndKeptWithTheCase() {
        QTemporaryDir dir;
        const StateFile state(dir.filePath(QStringLiteral("state")).toStdString());
        EnteredWindow entered(1, false);
        StateKeeper keeper(entered.session, state);
        InputWindow& window = *entered.window;
        QString file;
        for (const QString& tag : {QStringLiteral("Х-101"), QStringLiteral("Х-102")}) {
            // A file of its own each time: the toolkit's dialog would ask before replacing one.
            file = dir.filePath(tag + QStringLiteral(".json"));
            QTest::mouseClick(control(&window, "F6_SAVE"), Qt::LeftButton);
            auto* save = window.findChild<QFileDialog*>(QStringLiteral("saveFileDialog"));
            QVERIFY(save);
            auto* line = save->findChild<QLineEdit*>(QStringLiteral("saveDialogLine"));
            QVERIFY(line && line->isVisible());
            QCOMPARE(line->text(), QString::fromStdString(entered.session.itemTag()));
            line->setText(tag);
            save->selectFile(file);
            static_cast<QDialog*>(save)->accept();
            QCOMPARE(fileText(file), caseFileText(entered.dc(), kLastStandardRow, {}, std::nullopt,
                                                  tag.toStdString()));
            QCOMPARE(QString::fromStdString(entered.session.itemTag()), tag);
            QTRY_VERIFY(window.findChild<QFileDialog*>(QStringLiteral("saveFileDialog")) ==
                        nullptr);
        }
        QCOMPARE(state.read(DesignCase{}).itemTag, std::string("Х-102"));

        Session session;
        ScriptedToolkit tk;
        InputWindow opened(session, tk);
        QVERIFY(opened.openCase(file));
        QCOMPARE(session.itemTag(), std::string("Х-102"));
    }

    // Each kind of bad file: one message naming the file, the key, the value and the range;
    // the window and the design case stay as they were.
    void refusedFileChangesNothing_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("not JSON") << "STANDARD=1"
                                  << "Неверный JSON: ошибка разбора, строка 1, столбец 1, в "
                                     "тексте «STANDARD=1»";
        QTest::newRow("missing key before a later one")
            << R"({"STANDARD": 1, "MEDIUM": 1, "USER_NAME": "А", "T1n": 90})"
            << "Нет поля «G1», хотя задано следующее по порядку ввода поле «T1n»";
        QTest::newRow("wrong type") << R"({"STANDARD": 1, "MEDIUM": "газ"})"
                                    << "Поле «MEDIUM» должно быть числом, получено: \"газ\"";
        QTest::newRow("value no row can hold")
            << R"({"STANDARD": 1, "MEDIUM": 2, "USER_NAME": "А", "G1": 1e39})"
            << "Поле «G1» = 1e+39 вне допустимого диапазона: значение должно быть больше 0 и "
               "меньше 100 кг/с и не равно 0";
        QTest::newRow("unknown key") << R"({"STANDARD": 1, "Standard": 1})"
                                     << "Неизвестное поле «Standard»";
    }
    void refusedFileChangesNothing() {
        QFETCH(QString, text);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("плохой.json"));
        writeFile(file, text.toStdString());
        EnteredWindow entered(0, false);
        const WindowState before = stateOf(*entered.window, entered.dc());
        QVERIFY(!entered.window->openCase(file));
        QCOMPARE(fileMessage(entered.window.get()),
                 QStringLiteral("Файл «") + file + QStringLiteral("»: ") + message);
        QVERIFY(stateOf(*entered.window, entered.dc()) == before);
    }

    // A saved case whose value lies outside its row's present range opens all the same, with
    // that row marked and named.
    void valueOutsideItsRangeOpensMarked() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("газ.json"));
        writeFile(file, R"({"STANDARD": 1, "MEDIUM": 2, "USER_NAME": "А", "G1": 1, "T1n": 90,
                            "T2n": 20, "T1k": 40, "T2k": 30, "Cp1": 1, "Cp2": 1, "MU1": 0.5})");
        Session session;
        ScriptedToolkit tk;
        InputWindow window(session, tk);
        window.show();
        QVERIFY(window.openCase(file));
        QCOMPARE(fileMessage(&window), QString());
        QCOMPARE(session.designCase().MU1, 0.5F);
        QCOMPARE(session.rowsToEnterAgain(), std::vector<std::int16_t>{8});
        auto* properties = static_cast<RowList*>(control<QListWidget>(&window, "F6_L1"));
        QCOMPARE(properties->count(), 3);
        QVERIFY(properties->isMarked(2));
        QVERIFY(control<QLabel>(&window, "F6_M8")
                    ->text()
                    .contains(QStringLiteral("MU1 = .5 (Допустимо: больше 0 и меньше .2)")));
    }

    // ОТКРЫТЬ over values not saved to a file asks first; Отмена opens nothing, Нет opens
    // without saving, Да saves them and then opens.
    void openOverUnsavedValuesAsksToSaveThem() {
        QTemporaryDir dir;
        const QString other = dir.filePath(QStringLiteral("другой.json"));
        writeFile(other, fileText(example("standard-gas.json")));
        EnteredWindow entered(1, false);
        InputWindow& window = *entered.window;
        const auto question = [&window] {
            return window.findChild<QMessageBox*>(QStringLiteral("saveQuestion"));
        };
        const auto dialog = [&window](const char* name) {
            return window.findChild<QFileDialog*>(QString::fromLatin1(name));
        };

        QTest::mouseClick(control(&window, "F6_OPEN"), Qt::LeftButton);
        QVERIFY(question() != nullptr);
        QCOMPARE(question()->text(), QStringLiteral("Сохранить введенные данные?"));
        QCOMPARE(question()->defaultButton(), question()->button(QMessageBox::Yes));
        QTest::mouseClick(question()->button(QMessageBox::Cancel), Qt::LeftButton);
        QTRY_VERIFY(question() == nullptr);
        QVERIFY(dialog("openFileDialog") == nullptr);

        QTest::mouseClick(control(&window, "F6_OPEN"), Qt::LeftButton);
        QTest::mouseClick(question()->button(QMessageBox::Yes), Qt::LeftButton);
        QFileDialog* save = dialog("saveFileDialog");
        QVERIFY(save != nullptr);
        const QString kept = dir.filePath(QStringLiteral("введенные.json"));
        save->selectFile(kept);
        static_cast<QDialog*>(save)->accept();
        QCOMPARE(fileText(kept), caseFileText(entered.dc(), kLastStandardRow));
        QFileDialog* open = dialog("openFileDialog");
        QVERIFY(open != nullptr);
        open->selectFile(other);
        static_cast<QDialog*>(open)->accept();
        QCOMPARE(entered.dc().MEDIUM, 2);

        // Opened from a file and not changed since: nothing to ask.
        QTRY_VERIFY(dialog("openFileDialog") == nullptr);
        QTest::mouseClick(control(&window, "F6_OPEN"), Qt::LeftButton);
        QVERIFY(question() == nullptr);
        QVERIFY(dialog("openFileDialog") != nullptr);
        static_cast<QDialog*>(dialog("openFileDialog"))->reject();

        // Changed: asked again; Нет opens without saving.
        entered.tk.addAnswer("0.3");
        clickEntry(control<QListWidget>(&window, "F6_L"), 0);
        QTRY_VERIFY(dialog("openFileDialog") == nullptr);
        QTest::mouseClick(control(&window, "F6_OPEN"), Qt::LeftButton);
        QTest::mouseClick(question()->button(QMessageBox::No), Qt::LeftButton);
        QVERIFY(dialog("saveFileDialog") == nullptr);
        QVERIFY(dialog("openFileDialog") != nullptr);
        static_cast<QDialog*>(dialog("openFileDialog"))->reject();
    }

    // After ОКОНЧАНИЕ РАСЧЕТА a new start begins a new case: the finished one is copied, dated,
    // before the new one's first change (its name) replaces it in the state file.
    void newCaseAfterTheEndKeepsACopyOfTheLastOne() {
        QTemporaryDir dir;
        const StateFile state(dir.filePath(QStringLiteral("hxcooler")).toStdString());
        Session session;
        ScriptedToolkit tk({"ИВАНОВ"});
        for (const auto& answers : {stage1Answers(), stage2Answers(), stage3Answers()}) {
            for (const auto& a : answers) {
                tk.addAnswer(a);
            }
        }
        tk.addAnswer("ПЕТРОВ");
        StartWindow start(session, tk, &state);
        StateKeeper keeper(session, state);
        start.show();
        QTest::mouseClick(control(&start, "F1_K3"), Qt::LeftButton);
        for (const char* button : {"F6_K0", "F6_K1", "F6_K2", "F6_K3"}) {
            QTest::mouseClick(control(start.inputWindow(), button), Qt::LeftButton);
        }
        const std::string finished = fileText(QString::fromStdString(state.path().string()));
        QTest::mouseClick(control(visibleWindow("HX_F5"), "F5_K3"), Qt::LeftButton);
        QVERIFY(!std::filesystem::exists(state.copiesFolder()));

        QTest::mouseClick(control(&start, "F1_K3"), Qt::LeftButton);
        const CaseEntries now = state.read(DesignCase{});
        QCOMPARE(now.lastRow, 0);
        QCOMPARE(now.dc.USER_NAME, session.designCase().USER_NAME);
        std::vector<std::string> copies;
        for (const auto& entry : std::filesystem::directory_iterator(state.copiesFolder())) {
            copies.push_back(fileText(QString::fromStdString(entry.path().string())));
        }
        QCOMPARE(copies, std::vector<std::string>{finished});
    }

    // hxcooler FILE over a kept session: the kept one is copied, dated, before the file's case
    // replaces it.
    void startWithFileKeepsACopyOfTheKeptSession() {
        QTemporaryDir dir;
        const StateFile state(dir.filePath(QStringLiteral("hxcooler")).toStdString());
        const DesignCase full =
            readCase(parseCaseText(fileText(example("nonstandard-accepted.json"))));
        state.write(full, 9);
        const std::string kept = fileText(QString::fromStdString(state.path().string()));
        Session session;
        ScriptedToolkit tk;
        StartWindow start(session, tk, &state);
        StateKeeper keeper(session, state);
        start.show();
        QVERIFY(start.startWithFile(example("standard-liquid.json")));
        QCOMPARE(state.read(DesignCase{}).lastRow, kLastStandardRow);
        std::vector<std::string> copies;
        for (const auto& entry : std::filesystem::directory_iterator(state.copiesFolder())) {
            copies.push_back(fileText(QString::fromStdString(entry.path().string())));
        }
        QCOMPARE(copies, std::vector<std::string>{kept});
    }

    // A file with part of the rows: the stage buttons stand as after the last complete stage,
    // every row is listed, and the stage goes on from the first row not yet entered.
    void partialFileGoesOnFromTheNextRow() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("часть.json"));
        DesignCase full = readCase(parseCaseText(fileText(example("nonstandard-accepted.json"))));
        writeFile(file, caseFileText(full, 8));

        Session session;
        const DesignCase& dc = session.designCase();
        ScriptedToolkit tk;
        InputWindow window(session, tk);
        window.show();
        QVERIFY(window.openCase(file));
        QVERIFY(control(&window, "F6_K1")->isVisible());
        QVERIFY(!control(&window, "F6_K0")->isVisible());
        QCOMPARE(control<QListWidget>(&window, "F6_L")->count(), 5);
        QCOMPARE(control<QListWidget>(&window, "F6_L1")->count(), 3);
        QVERIFY(control(&window, "F6_L1")->isVisible());
        QCOMPARE(window.focusWidget(), control(&window, "F6_K1"));  // Enter goes on

        for (const char* a :
             {"2.2", "0.13", "0.135", "800", "1", "1", "57", "3.5", "89", "4", "6"}) {
            tk.addAnswer(a);
        }
        QTest::mouseClick(control(&window, "F6_K1"), Qt::LeftButton);
        // Rows 9..12 only: the prompt of row 9 (MU2) comes first.
        QVERIFY(tk.calls().at(1).text.find("(MU2)") != std::string::npos);
        QCOMPARE(control<QListWidget>(&window, "F6_L1")->count(), 7);
        QTest::mouseClick(control(&window, "F6_K2"), Qt::LeftButton);
        QCOMPARE(tk.unansweredAsks(), 0U);
        QVERIFY(control(&window, "F6_K3")->isVisible());
        QCOMPARE(inputFields(dc), inputFields(full));
    }

    // After every accepted value the state file holds every value entered so far.
    void stateFileFollowsEveryValue() {
        QTemporaryDir dir;
        const StateFile state(dir.filePath(QStringLiteral("hxcooler")).toStdString());
        Session session;
        const DesignCase& dc = session.designCase();
        session.setStandard(0);
        StateKeeper keeper(session, state);
        WatchingToolkit tk(state.path());
        for (const auto& answers :
             {stage1Answers(), stage2Answers(), stage3Answers(), sizeAnswers()}) {
            for (const auto& a : answers) {
                tk.addAnswer(a);
            }
        }
        InputWindow window(session, tk);
        window.show();
        for (const char* stage : {"F6_K0", "F6_K1", "F6_K2"}) {
            QTest::mouseClick(control(&window, stage), Qt::LeftButton);
        }
        // No file before the first value; then, at the prompt of row r, rows 1..r-1.
        std::vector<std::int16_t> expected{-1};
        for (std::int16_t row = 1; row < kLastRow; ++row) {
            expected.push_back(row);
        }
        QCOMPARE(tk.seen, expected);
        QCOMPARE(fileText(QString::fromStdString(state.path().string())),
                 caseFileText(dc, kLastRow));

        // A re-entered row and an option are kept at once too, the option with the values it
        // puts out of range, to be entered again.
        tk.addAnswer("1.7");
        clickEntry(control<QListWidget>(&window, "F6_L"), 0);
        QCOMPARE(state.read(DesignCase{}).dc.G1, 1.7F);
        QTest::mouseClick(control(&window, "F6_O1"), Qt::LeftButton);
        QCOMPARE(dc.MEDIUM, 2);
        QCOMPARE(fileText(QString::fromStdString(state.path().string())),
                 caseFileText(dc, kLastRow, {8, 9, 10, 11, 12}));
    }

    // The start window offers the last session back; yes fills the input window and goes on
    // over the file; no leaves it to the first change of the new session, which keeps a dated
    // copy of it first.
    void lastSessionIsOfferedBack() {
        QTemporaryDir dir;
        const StateFile state(dir.filePath(QStringLiteral("hxcooler")).toStdString());
        const DesignCase full =
            readCase(parseCaseText(fileText(example("nonstandard-accepted.json"))));
        state.write(full, 9);
        const std::string saved = fileText(QString::fromStdString(state.path().string()));

        {
            Session session;
            ScriptedToolkit tk;
            StartWindow start(session, tk, &state);
            StateKeeper keeper(session, state);
            start.show();
            start.offerLastSession();
            auto* question = start.findChild<QMessageBox*>(QStringLiteral("lastSessionQuestion"));
            QVERIFY(question && question->isVisible());
            QCOMPARE(question->text(), QStringLiteral("Продолжить с данными прошлого сеанса?"));
            QCOMPARE(question->defaultButton(), question->button(QMessageBox::Yes));
            QTest::mouseClick(question->button(QMessageBox::Yes), Qt::LeftButton);
            InputWindow* input = start.inputWindow();
            QVERIFY(input && input->isVisible());
            QCOMPARE(input->lastRow(), 9);
            QCOMPARE(control<QListWidget>(input, "F6_L1")->count(), 4);
            QVERIFY(control<QRadioButton>(&start, "F1_O1")->isChecked());  // STANDARD 0
            QCOMPARE(session.designCase().USER_NAME, full.USER_NAME);
            QCOMPARE(fileText(QString::fromStdString(state.path().string())), saved);
            QVERIFY(!std::filesystem::exists(state.copiesFolder()));
            closeAllWindows();
        }
        {
            Session session;
            ScriptedToolkit tk({"ПЕТРОВ", "2.5"});
            StartWindow start(session, tk, &state);
            StateKeeper keeper(session, state);
            start.show();
            start.offerLastSession();
            auto* question = start.findChild<QMessageBox*>(QStringLiteral("lastSessionQuestion"));
            QVERIFY(question);
            QTest::mouseClick(question->button(QMessageBox::No), Qt::LeftButton);
            QVERIFY(start.inputWindow() == nullptr);
            QCOMPARE(fileText(QString::fromStdString(state.path().string())), saved);
            // The name alone is kept at once, after a dated copy of the last session.
            QTest::mouseClick(control(&start, "F1_K3"), Qt::LeftButton);
            QCOMPARE(state.read(DesignCase{}).dc.USER_NAME, session.designCase().USER_NAME);
            QCOMPARE(state.read(DesignCase{}).lastRow, 0);
            std::vector<std::string> copies;
            for (const auto& entry : std::filesystem::directory_iterator(state.copiesFolder())) {
                copies.push_back(fileText(QString::fromStdString(entry.path().string())));
            }
            QCOMPARE(copies, std::vector<std::string>{saved});
            // The first new value goes on over it.
            QTest::mouseClick(control(start.inputWindow(), "F6_K0"), Qt::LeftButton);
            const CaseEntries now = state.read(DesignCase{});
            QCOMPARE(now.lastRow, 1);
            QCOMPARE(now.dc.G1, 2.5F);
        }
    }

    // A name and the options chosen, then a kill: the next start offers them back.
    void nameAndOptionsAloneAreOfferedBack() {
        QTemporaryDir dir;
        const StateFile state(dir.filePath(QStringLiteral("hxcooler")).toStdString());
        {
            Session session;
            ScriptedToolkit tk({"ntcn"});
            StartWindow start(session, tk, &state);
            StateKeeper keeper(session, state);
            start.show();
            QTest::mouseClick(control(&start, "F1_O1"), Qt::LeftButton);
            QTest::mouseClick(control(&start, "F1_K3"), Qt::LeftButton);
            QTest::mouseClick(control(start.inputWindow(), "F6_O1"), Qt::LeftButton);
            closeAllWindows();
        }
        Session session;
        ScriptedToolkit tk;
        StartWindow start(session, tk, &state);
        start.show();
        start.offerLastSession();
        auto* question = start.findChild<QMessageBox*>(QStringLiteral("lastSessionQuestion"));
        QVERIFY(question != nullptr);
        QTest::mouseClick(question->button(QMessageBox::Yes), Qt::LeftButton);
        QCOMPARE(session.designCase().USER_NAME, std::string("ТЕСТ") + std::string(26, ' '));
        QCOMPARE(session.designCase().STANDARD, 0);
        QCOMPARE(session.designCase().MEDIUM, 2);
        QVERIFY(control<QRadioButton>(start.inputWindow(), "F6_O1")->isChecked());
    }

    // A kept session whose values no longer fit their ranges (the medium switched to gas after
    // a liquid's properties) and whose properties were given at old mean temperatures comes
    // back whole, with those rows marked and РАСЧЕТ refused until they are entered again.
    void keptSessionComesBackWithItsMarks() {
        QTemporaryDir dir;
        const StateFile state(dir.filePath(QStringLiteral("hxcooler")).toStdString());
        {
            Session session;
            StateKeeper keeper(session, state);
            ScriptedToolkit tk({"30"});
            for (const auto& answers : {stage1Answers(), stage2Answers(), stage3Answers()}) {
                for (const auto& a : answers) {
                    tk.addAnswer(a);
                }
            }
            InputWindow window(session, tk);
            window.show();
            for (const char* stage : {"F6_K0", "F6_K1", "F6_K2"}) {
                QTest::mouseClick(control(&window, stage), Qt::LeftButton);
            }
            tk.addAnswer("35");  // T2к 30 -> 35 °C: TM2 moves, Cp2, MU2, LAMBDA2 go stale
            clickEntry(control<QListWidget>(&window, "F6_L"), 4);
            QTest::mouseClick(control(&window, "F6_O1"), Qt::LeftButton);
            window.close();
        }
        Session session;
        ScriptedToolkit tk;
        StartWindow start(session, tk, &state);
        start.show();
        start.offerLastSession();
        auto* question = start.findChild<QMessageBox*>(QStringLiteral("lastSessionQuestion"));
        QVERIFY2(question != nullptr, qPrintable(fileMessage(&start)));
        QTest::mouseClick(question->button(QMessageBox::Yes), Qt::LeftButton);
        InputWindow* input = start.inputWindow();
        QVERIFY(input != nullptr);
        QCOMPARE(input->lastRow(), kLastStandardRow);
        QCOMPARE(session.designCase().MEDIUM, 2);
        QCOMPARE(session.rowsToEnterAgain(), (std::vector<std::int16_t>{7, 8, 9, 10, 11, 12}));
        auto* properties = static_cast<RowList*>(control<QListWidget>(input, "F6_L1"));
        for (int position = 0; position < 7; ++position) {
            QCOMPARE(properties->isMarked(position), position > 0);
        }
        auto* notice = control<QLabel>(input, "F6_M8");
        QVERIFY(notice->isVisible());
        QVERIFY2(notice->text().contains(QStringLiteral("Cp2")), qPrintable(notice->text()));
        QVERIFY(notice->text().contains(QStringLiteral("MU1 = 1.2 (Допустимо: больше 0")));

        QTest::mouseClick(control(input, "F6_K3"), Qt::LeftButton);
        auto* refusal = input->findChild<QMessageBox*>(QStringLiteral("calculationRefusal"));
        QVERIFY(refusal != nullptr);
        QVERIFY2(refusal->text().startsWith(QStringLiteral(
                     "Расчет невозможен, пока не введены заново: Cp2, MU1, MU2, LAMBDA1, "
                     "LAMBDA2, RO.")),
                 qPrintable(refusal->text()));
        QCOMPARE(visibleWindow("HX_F5"), nullptr);
        refusal->close();

        // Entered again, with a gas's values: the marks go, and РАСЧЕТ calculates.
        const char* const gas[] = {"1.005", "0.021", "0.0185", "0.031", "0.0265", "4.7"};
        for (int position = 1; position < 7; ++position) {
            tk.addAnswer(gas[position - 1]);
            clickEntry(properties, position);
        }
        QVERIFY(session.rowsToEnterAgain().empty());
        QVERIFY(!notice->isVisible());
        QTest::mouseClick(control(input, "F6_K3"), Qt::LeftButton);
        QVERIFY(visibleWindow("HX_F5") != nullptr);
    }

    // One copy of the program at a time keeps its state in a folder: a second one finds the
    // lock held and keeps none, and says so in its input window for as long as it runs; the
    // lock of a copy that was killed is taken over.
    void oneCopyAtATimeKeepsTheState() {
        QTemporaryDir dir;
        const std::filesystem::path folder = dir.filePath(QStringLiteral("hxcooler")).toStdString();
        QByteArray held;
        {
            const StateLock first(folder);
            QVERIFY(!first.heldElsewhere());
            const StateLock second(folder);
            QVERIFY(second.heldElsewhere());
            QFile lockFile(QString::fromStdString((folder / "state.lock").string()));
            QVERIFY(lockFile.open(QIODevice::ReadOnly));
            held = lockFile.readAll();
        }
        QVERIFY(StateLock(folder).heldElsewhere() == false);

        // The same lock, left behind by a process that has ended.
        QProcess ended;
        ended.start(QStringLiteral("true"), {});
        QVERIFY(ended.waitForStarted());
        const qint64 pid = ended.processId();
        QVERIFY(ended.waitForFinished());
        QByteArray stale = held;
        stale.replace(0, stale.indexOf('\n'), QByteArray::number(pid));
        {
            QFile lockFile(QString::fromStdString((folder / "state.lock").string()));
            QVERIFY(lockFile.open(QIODevice::WriteOnly));
            lockFile.write(stale);
        }
        QVERIFY(!StateLock(folder).heldElsewhere());

        Session session;
        ScriptedToolkit tk({"А"});
        const QString notice = QStringLiteral("Эта копия программы не сохраняет введенные данные");
        StartWindow start(session, tk, nullptr, notice);
        start.show();
        QTest::mouseClick(control(&start, "F1_K3"), Qt::LeftButton);
        auto* line = control<QLabel>(start.inputWindow(), "F6_M9");
        QVERIFY(line->isVisible());
        QCOMPARE(line->text(), notice);
        // Below everything the input window shows, in sight on the screen it fills.
        QVERIFY(line->geometry().top() >=
                control(start.inputWindow(), "F6_M8")->geometry().bottom());
        QVERIFY(start.inputWindow()->rect().contains(line->geometry()));
    }

    // While the state cannot be written, the input window's state line says so and why, in
    // Russian, whether the failure came before the window opened or after; the first write that
    // succeeds takes the line away.
    void stateLineWhileTheStateCannotBeWritten() {
        QTemporaryDir dir;
        // A file where the state folder should be: every write fails.
        const std::filesystem::path blocker = dir.filePath(QStringLiteral("state")).toStdString();
        writeFile(QString::fromStdString(blocker.string()), "a file");
        const StateFile state(blocker / "hxcooler");
        Session session;
        ScriptedToolkit tk({"А"});
        StartWindow start(session, tk, &state);
        StateKeeper keeper(session, state, [&start](const std::string& reason) {
            start.setStateProblem(QString::fromStdString(reason));
        });
        start.show();
        session.setMedium(2);
        QTest::mouseClick(control(&start, "F1_K3"), Qt::LeftButton);
        auto* line = control<QLabel>(start.inputWindow(), "F6_M9");
        QVERIFY(line->isVisible());
        QCOMPARE(line->text(),
                 QStringLiteral("Введенные данные не сохраняются для следующего сеанса: часть "
                                "пути — не папка. Сохраните их кнопкой СОХРАНИТЬ."));

        std::filesystem::remove(blocker);
        session.setName("Б");
        QVERIFY(!line->isVisible());
        QVERIFY(state.exists());

        std::filesystem::remove_all(blocker);
        writeFile(QString::fromStdString(blocker.string()), "a file");
        session.setName("В");
        QVERIFY(line->isVisible());
        QVERIFY(line->text().contains(QStringLiteral("часть пути — не папка")));
    }

    // The input window's caption names the case's file, marked while the values differ from
    // it; the case file dialogs start at that file, or with the usual name in the folder of the
    // last case file of the run (the home folder before the first).
    void captionAndDialogsFollowTheCaseFile() {
        QTemporaryDir dir;
        EnteredWindow entered(1, false);
        InputWindow& window = *entered.window;
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Where the dialog of Ctrl+S or Ctrl+O starts: its folder and the file chosen at first.
        const auto dialogStart = [&window](Qt::Key key) {
            QTest::keyClick(&window, key, Qt::ControlModifier);
            auto* dialog =
                window.findChild<QFileDialog*>(key == Qt::Key_S ? QStringLiteral("saveFileDialog")
                                                                : QStringLiteral("openFileDialog"));
            if (dialog == nullptr) {
                return QStringList();
            }
            const QStringList start{dialog->directory().absolutePath(),
                                    dialog->selectedFiles().value(0)};
            dialog->reject();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return start;
        };
        const QString caption = QStringLiteral("ВВОД ИСХОДНЫХ ДАННЫХ");
        const QString usual = QStringLiteral("Исходные данные.json");
        QCOMPARE(window.windowTitle(), caption);
        QCOMPARE(dialogStart(Qt::Key_S),
                 (QStringList{QDir::homePath(), QDir::home().filePath(usual)}));

        const QString folder = QDir(dir.path()).absolutePath();
        const QString file = QDir(folder).filePath(QStringLiteral("насос.json"));
        QVERIFY(window.saveCase(file));
        QCOMPARE(window.windowTitle(), caption + QStringLiteral(" — насос.json"));
        QCOMPARE(dialogStart(Qt::Key_O), (QStringList{folder, file}));
        entered.session.setMedium(2);
        QCOMPARE(window.windowTitle(), caption + QStringLiteral(" — насос.json*"));
        QCOMPARE(dialogStart(Qt::Key_S), (QStringList{folder, file}));

        // A new case has no file yet: the usual name, where the last one was.
        entered.session.beginNewCase("Б");
        QCOMPARE(window.windowTitle(), caption);
        QCOMPARE(dialogStart(Qt::Key_S), (QStringList{folder, QDir(folder).filePath(usual)}));

        // An opened file is the case's file, as it is.
        QVERIFY(window.openCase(example("standard-liquid.json")));
        QCOMPARE(window.windowTitle(), caption + QStringLiteral(" — standard-liquid.json"));
        QCOMPARE(dialogStart(Qt::Key_S),
                 (QStringList{QDir(QStringLiteral(HX_EXAMPLES_DIR)).absolutePath(),
                              QFileInfo(example("standard-liquid.json")).absoluteFilePath()}));
    }

    // A new case that replaces one the state file held says, once, in the input window's state
    // line, where that case was kept.
    void newCaseSaysWhereTheEarlierOneWasKept() {
        QTemporaryDir dir;
        const StateFile state(dir.filePath(QStringLiteral("hxcooler")).toStdString());
        {
            Session earlier;
            StateKeeper keeper(earlier, state);
            earlier.setName("А");
            earlier.enterRow(1, 2);
        }
        Session session;
        ScriptedToolkit tk({"Б", "В", "Г"});
        StartWindow start(session, tk, &state);
        StateKeeper keeper(session, state);
        keeper.onCopyKept([&start](const std::string& copy) {
            start.tellEarlierCaseKept(QString::fromStdString(copy));
        });
        start.show();
        // The copy that ПУСК keeps, if any (none: an empty text).
        std::set<std::string> kept;
        const auto pressStart = [&] {
            QTest::mouseClick(control(&start, "F1_K3"), Qt::LeftButton);
            QString copy;
            std::error_code none;
            for (const auto& entry :
                 std::filesystem::directory_iterator(state.copiesFolder(), none)) {
                if (kept.insert(entry.path().string()).second) {
                    copy = QString::fromStdString(entry.path().string());
                }
            }
            return copy;
        };
        const auto stateLine = [&start] { return control<QLabel>(start.inputWindow(), "F6_M9"); };
        const QString told = QStringLiteral("Прежние исходные данные сохранены в файле ");

        // The last run's case, at the first ПУСК.
        QString copy = pressStart();
        QVERIFY(!copy.isEmpty());
        QVERIFY(stateLine()->isVisible());
        QCOMPARE(stateLine()->text(), told + copy);

        // ОКОНЧАНИЕ РАСЧЕТА, then ПУСК: this run's case.
        session.enterRow(1, 3);
        start.inputWindow()->close();
        copy = pressStart();
        QVERIFY(!copy.isEmpty());
        QCOMPARE(stateLine()->text(), told + copy);

        // Nothing typed in between: nothing replaced, nothing to say.
        start.inputWindow()->close();
        QCOMPARE(pressStart(), QString());
        QVERIFY(!stateLine()->isVisible());
        start.inputWindow()->close();
    }

    // A state file that cannot be read is renamed out of the way, with a message; no question.
    void unreadableStateFileIsSetAside() {
        QTemporaryDir dir;
        const StateFile state(dir.filePath(QStringLiteral("hxcooler")).toStdString());
        std::filesystem::create_directories(state.path().parent_path());
        writeFile(QString::fromStdString(state.path().string()), "{\"STANDARD\": 1, \"G1");
        Session session;
        ScriptedToolkit tk;
        StartWindow start(session, tk, &state);
        start.show();
        start.offerLastSession();
        QVERIFY(start.findChild<QMessageBox*>(QStringLiteral("lastSessionQuestion")) == nullptr);
        QVERIFY(!state.exists());
        int aside = 0;
        for (const auto& entry : std::filesystem::directory_iterator(state.path().parent_path())) {
            QVERIFY(entry.path().filename().string().rfind("state.json.unreadable-", 0) == 0);
            QCOMPARE(fileText(QString::fromStdString(entry.path().string())),
                     std::string("{\"STANDARD\": 1, \"G1"));
            QVERIFY(fileMessage(&start).contains(QString::fromStdString(entry.path().string())));
            ++aside;
        }
        QCOMPARE(aside, 1);
        QVERIFY(fileMessage(&start).startsWith(
            QStringLiteral("Данные прошлого сеанса не удалось прочитать.\nФайл «")));
        QVERIFY(start.inputWindow() == nullptr);
    }

    // hxcooler examples/standard-liquid.json, then РАСЧЕТ: the report of hxcooler-batch on the
    // same file, line for line.
    void startWithFileCalculatesAsTheBatchTool() {
        Session session;
        const DesignCase& dc = session.designCase();
        ScriptedToolkit tk;
        StartWindow start(session, tk);
        start.show();
        QVERIFY(start.startWithFile(example("standard-liquid.json")));
        InputWindow* input = start.inputWindow();
        QVERIFY(input && input->isVisible());
        QCOMPARE(tk.calls().size(), 0U);  // no name asked: it comes from the file
        QVERIFY(control(input, "F6_K3")->isVisible());
        QTest::mouseClick(control(input, "F6_K3"), Qt::LeftButton);
        QVERIFY(visibleWindow("HX_F5"));
        QCOMPARE(
            withLineFeeds(PrintoutText(session.snapshot()->report, session.snapshot()->warnings)),
            fileText(QStringLiteral(HX_BATCH_EXPECTED_DIR "/standard-liquid.txt")));
        QCOMPARE(reportShown(), reportOf(dc).screen);
    }

    // A file that holds only the mode: the medium the window shows, a blank name, stage 0.
    void fileWithTheModeAloneStartsAtTheBeginning() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("режим.json"));
        writeFile(file, R"({"STANDARD": 0})");
        Session session;
        const DesignCase& dc = session.designCase();
        ScriptedToolkit tk;
        StartWindow start(session, tk);
        start.show();
        QVERIFY(start.startWithFile(file));
        InputWindow* input = start.inputWindow();
        QVERIFY(input);
        QCOMPARE(dc.MEDIUM, 1);
        QVERIFY(control<QRadioButton>(input, "F6_O0")->isChecked());
        QCOMPARE(dc.USER_NAME, std::string(30, ' '));
        QVERIFY(control<QRadioButton>(&start, "F1_O1")->isChecked());
        QVERIFY(control(input, "F6_K0")->isVisible());
        QCOMPARE(input->focusWidget(), control(input, "F6_K0"));
    }

    // hxcooler examples/rating-oil-pair8.json: the rating window with the file's values, no
    // design input window, the start window's choice on the rating.
    void startWithARatingFileOpensTheRatingWindow() {
        Session session;
        ScriptedToolkit tk;
        StartWindow start(session, tk);
        start.show();
        QVERIFY(start.startWithFile(example("rating-oil-pair8.json")));
        QVERIFY(start.inputWindow() == nullptr);
        RatingWindow* rating = start.ratingWindow();
        QVERIFY(rating && rating->isVisible());
        QCOMPARE(tk.calls().size(), 0U);  // no name asked: it comes from the file
        QVERIFY2(rating->windowTitle().endsWith(QStringLiteral(" — Поверка маслоохладителя")),
                 qPrintable(rating->windowTitle()));
        RatingTableModel* model = rating->model();
        const QModelIndex n =
            model->index(model->rowOf(QStringLiteral("N")), RatingTableModel::Value);
        QCOMPARE(model->data(n, Qt::DisplayRole).toString(),
                 QString::number(nlohmann::json::parse(fileText(example("rating-oil-pair8.json")))
                                     .at("N")
                                     .get<int>()));
    }

    void startWithBadFileStaysInTheStartWindow() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("нет.json"));
        Session session;
        ScriptedToolkit tk;
        StartWindow start(session, tk);
        start.show();
        QVERIFY(!start.startWithFile(file));
        QVERIFY(start.inputWindow() == nullptr);
        QCOMPARE(fileMessage(&start),
                 QStringLiteral("Файл «") + file + QStringLiteral("»: файл не найден"));
    }
};

int runCaseFileWindowTests(int argc, char* argv[]) {
    CaseFileWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace hx::test

#include "case_file_window_test.moc"
