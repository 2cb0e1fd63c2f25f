// Design case files and the state file through the windows: save and open give back the same
// case and lists, a refused file changes nothing, every accepted value reaches the state file,
// the last session is offered back, an unreadable state file is set aside, and a file given at
// the start calculates as the batch tool does.

#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "cases/case_file.h"
#include "report/report.h"
#include "rules/input_rows.h"
#include "tests/ui/scripted_toolkit.h"
#include "tests/windows/test_classes.h"
#include "tests/windows/window_test_support.h"
#include "ui/state_file.h"
#include "ui/windows/input_window.h"
#include "ui/windows/start_window.h"

namespace hx::test {

namespace {

const char* const kLists[] = {"F6_L", "F6_L1", "F6_L2", "F6_L3"};
/// The controls whose visibility tells the stage.
const char* const kStageControls[] = {"F6_K0", "F6_K1", "F6_K2", "F6_K3", "F6_M0", "F6_M2",
                                      "F6_M3", "F6_L",  "F6_L1", "F6_L2", "F6_L3", "F6_M7"};

std::string fileText(const QString& file) {
    std::ifstream in(file.toStdString(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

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

WindowState stateOf(InputWindow& window, DesignCase& dc) {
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
    DesignCase dc;
    ScriptedToolkit tk;
    std::unique_ptr<InputWindow> window;

    EnteredWindow(std::int16_t standard, bool gas, const StateFile* state = nullptr) {
        dc.STANDARD = standard;
        dc.USER_NAME = "СИДОРОВА А.В.                 ";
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
        window = std::make_unique<InputWindow>(dc, tk, state);
        window->show();
        if (gas) {
            click("F6_O1");
        }
        for (const char* stage : {"F6_K0", "F6_K1", "F6_K2"}) {
            click(stage);
        }
    }
    void click(const char* name) { QTest::mouseClick(control(window.get(), name), Qt::LeftButton); }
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
        const WindowState before = stateOf(*entered.window, entered.dc);

        DesignCase dc;
        ScriptedToolkit tk;
        InputWindow opened(dc, tk);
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
                 caseFileText(entered.dc, kLastStandardRow));

        DesignCase dc;
        ScriptedToolkit tk;
        InputWindow opened(dc, tk);
        opened.show();
        opened.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&opened));
        QTest::keyClick(&opened, Qt::Key_O, Qt::ControlModifier);
        auto* open = opened.findChild<QFileDialog*>(QStringLiteral("openFileDialog"));
        QVERIFY(open);
        open->selectFile(file + QStringLiteral(".json"));
        static_cast<QDialog*>(open)->accept();
        QVERIFY(stateOf(opened, dc) == stateOf(window, entered.dc));
    }

    // Each kind of bad file: one message naming the file, the key, the value and the range;
    // the window and the design case stay as they were.
    void refusedFileChangesNothing_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("not JSON") << "STANDARD=1"
                                  << "Неверный JSON: ошибка разбора в позиции 1";
        QTest::newRow("missing key before a later one")
            << R"({"STANDARD": 1, "MEDIUM": 1, "USER_NAME": "А", "T1n": 90})"
            << "Нет поля «G1», хотя задано следующее по порядку ввода поле «T1n»";
        QTest::newRow("wrong type") << R"({"STANDARD": 1, "MEDIUM": "газ"})"
                                    << "Поле «MEDIUM» должно быть числом, получено: \"газ\"";
        QTest::newRow("value outside its row's range")
            << R"({"STANDARD": 1, "MEDIUM": 2, "USER_NAME": "А", "G1": 1, "T1n": 90, "T2n": 20,
                  "T1k": 40, "T2k": 30, "Cp1": 1, "Cp2": 1, "MU1": 0.5})"
            << "Поле «MU1» = 0.5 вне допустимого диапазона: значение должно быть больше 0 и "
               "меньше 0.2 сП(мПа*с) и не равно 0";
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
        const WindowState before = stateOf(*entered.window, entered.dc);
        QVERIFY(!entered.window->openCase(file));
        QCOMPARE(fileMessage(entered.window.get()),
                 QStringLiteral("Файл «") + file + QStringLiteral("»: ") + message);
        QVERIFY(stateOf(*entered.window, entered.dc) == before);
    }

    // A file with part of the rows: the stage buttons stand as after the last complete stage,
    // every row is listed, and the stage goes on from the first row not yet entered.
    void partialFileGoesOnFromTheNextRow() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("часть.json"));
        DesignCase full = readCase(parseCaseText(fileText(example("nonstandard-accepted.json"))));
        writeFile(file, caseFileText(full, 8));

        DesignCase dc;
        ScriptedToolkit tk;
        InputWindow window(dc, tk);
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
        DesignCase dc;
        dc.STANDARD = 0;
        WatchingToolkit tk(state.path());
        for (const auto& answers :
             {stage1Answers(), stage2Answers(), stage3Answers(), sizeAnswers()}) {
            for (const auto& a : answers) {
                tk.addAnswer(a);
            }
        }
        InputWindow window(dc, tk, &state);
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

        // A re-entered row and an option are kept at once too.
        tk.addAnswer("1.7");
        clickEntry(control<QListWidget>(&window, "F6_L"), 0);
        QCOMPARE(state.read(DesignCase{}).dc.G1, 1.7F);
        QTest::mouseClick(control(&window, "F6_O1"), Qt::LeftButton);
        QCOMPARE(dc.MEDIUM, 2);
        QCOMPARE(fileText(QString::fromStdString(state.path().string())),
                 caseFileText(dc, kLastRow));
    }

    // The start window offers the last session back; yes fills the input window, no leaves
    // the file alone until the first new value.
    void lastSessionIsOfferedBack() {
        QTemporaryDir dir;
        const StateFile state(dir.filePath(QStringLiteral("hxcooler")).toStdString());
        const DesignCase full =
            readCase(parseCaseText(fileText(example("nonstandard-accepted.json"))));
        state.write(full, 9);
        const std::string saved = fileText(QString::fromStdString(state.path().string()));

        {
            DesignCase dc;
            ScriptedToolkit tk;
            StartWindow start(dc, tk, &state);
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
            QCOMPARE(dc.USER_NAME, full.USER_NAME);
            QCOMPARE(fileText(QString::fromStdString(state.path().string())), saved);
            closeAllWindows();
        }
        {
            DesignCase dc;
            ScriptedToolkit tk({"ПЕТРОВ", "2.5"});
            StartWindow start(dc, tk, &state);
            start.show();
            start.offerLastSession();
            auto* question = start.findChild<QMessageBox*>(QStringLiteral("lastSessionQuestion"));
            QVERIFY(question);
            QTest::mouseClick(question->button(QMessageBox::No), Qt::LeftButton);
            QVERIFY(start.inputWindow() == nullptr);
            // The name and the options alone leave the last session's file as it was.
            QTest::mouseClick(control(&start, "F1_K3"), Qt::LeftButton);
            QTest::mouseClick(control(&start, "F1_O0"), Qt::LeftButton);
            QCOMPARE(fileText(QString::fromStdString(state.path().string())), saved);
            // The first new value replaces it.
            QTest::mouseClick(control(start.inputWindow(), "F6_K0"), Qt::LeftButton);
            const CaseEntries now = state.read(DesignCase{});
            QCOMPARE(now.lastRow, 1);
            QCOMPARE(now.dc.G1, 2.5F);
        }
    }

    // A state file that cannot be read is renamed out of the way, with a message; no question.
    void unreadableStateFileIsSetAside() {
        QTemporaryDir dir;
        const StateFile state(dir.filePath(QStringLiteral("hxcooler")).toStdString());
        std::filesystem::create_directories(state.path().parent_path());
        writeFile(QString::fromStdString(state.path().string()), "{\"STANDARD\": 1, \"G1");
        DesignCase dc;
        ScriptedToolkit tk;
        StartWindow start(dc, tk, &state);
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
        DesignCase dc;
        ScriptedToolkit tk;
        StartWindow start(dc, tk);
        start.show();
        QVERIFY(start.startWithFile(example("standard-liquid.json")));
        InputWindow* input = start.inputWindow();
        QVERIFY(input && input->isVisible());
        QCOMPARE(tk.calls().size(), 0U);  // no name asked: it comes from the file
        QVERIFY(control(input, "F6_K3")->isVisible());
        QTest::mouseClick(control(input, "F6_K3"), Qt::LeftButton);
        QVERIFY(visibleWindow("HX_F5"));
        std::string printout = PrintoutText(dc);
        for (std::size_t at; (at = printout.find("\r\n")) != std::string::npos;) {
            printout.replace(at, 2, "\n");
        }
        QCOMPARE(printout, fileText(QStringLiteral(HX_BATCH_EXPECTED_DIR "/standard-liquid.txt")));
        QCOMPARE(reportShown(), reportOf(dc).screen);
    }

    // A file that holds only the mode: the medium the window shows, a blank name, stage 0.
    void fileWithTheModeAloneStartsAtTheBeginning() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("режим.json"));
        writeFile(file, R"({"STANDARD": 0})");
        DesignCase dc;
        ScriptedToolkit tk;
        StartWindow start(dc, tk);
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

    void startWithBadFileStaysInTheStartWindow() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("нет.json"));
        DesignCase dc;
        ScriptedToolkit tk;
        StartWindow start(dc, tk);
        start.show();
        QVERIFY(!start.startWithFile(file));
        QVERIFY(start.inputWindow() == nullptr);
        QCOMPARE(fileMessage(&start), QStringLiteral("Файл «") + file +
                                          QStringLiteral("»: файл не найден или не читается"));
    }
};

int runCaseFileWindowTests(int argc, char* argv[]) {
    CaseFileWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace hx::test

#include "case_file_window_test.moc"
