// Hostile design case files given to ОТКРЫТЬ and to `hxcooler FILE`: each is refused at once
// with a message that names the file and what is wrong, short enough for the screen; nothing
// blocks (a named pipe, /dev/zero behind a link), nothing crashes (a value nested 100 000
// arrays deep), nothing keeps the window busy (a value of 25 million characters).

#include <sys/stat.h>

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "session/session.h"
#include "tests/ui/scripted_toolkit.h"
#include "tests/windows/test_classes.h"
#include "tests/windows/window_test_support.h"
#include "ui/windows/input_window.h"
#include "ui/windows/start_window.h"

namespace hx::test {

namespace {

void writeFile(const QString& file, const std::string& text) {
    std::ofstream(file.toStdString(), std::ios::binary) << text;
}

/// The warning about a file over `window`, or nullptr.
QMessageBox* fileMessageOf(QWidget* window) {
    return window->findChild<QMessageBox*>(QStringLiteral("fileMessage"));
}

/// Makes the hostile file `name` in `dir` and returns its path.
QString hostileFile(const QTemporaryDir& dir, const QString& name) {
    const QString file = dir.filePath(name);
    const std::string path = file.toStdString();
    if (name == QLatin1String("deep.json")) {
        writeFile(file, "{\"STANDARD\": " + std::string(100000, '[') + "1" +
                            std::string(100000, ']') + "}");
    } else if (name == QLatin1String("pipe.json")) {
        ::mkfifo(path.c_str(), 0600);
    } else if (name == QLatin1String("zero.json")) {
        std::filesystem::create_symlink("/dev/zero", path);
    } else if (name == QLatin1String("huge.json")) {
        writeFile(file, "{\"STANDARD\": 1, \"MEDIUM\": 1, \"USER_NAME\": \"" +
                            std::string(25'000'000, 'A') + "\"}");
    } else if (name == QLatin1String("long-text.json")) {
        writeFile(file, "{\"STANDARD\": 1, \"MEDIUM\": 1, \"USER_NAME\": \"А\", \"G1\": \"" +
                            std::string(20'000, 'A') + "\"}");
    } else if (name == QLatin1String("twice.json")) {
        writeFile(file, "{\n\"STANDARD\": 1,\n\"MEDIUM\": 1,\n\"MEDIUM\": 2\n}\n");
    } else if (name == QLatin1String("cp1251.json")) {
        writeFile(file,
                  "{\"STANDARD\": 1, \"MEDIUM\": 1, \"USER_NAME\": \"\xC8\xE2\xE0\xED\xEE\xE2\"}");
    }
    return file;
}

}  // namespace

class HostileFilesTest : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() { closeAllWindows(); }

    void refusedAtOnceWithAShortMessage_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("nested 100 000 arrays deep")
            << "deep.json"
            << "Вложенность глубже 8 уровней массивов и объектов (строка 1, столбец 21): исходные "
               "данные — один объект с числами";
        QTest::newRow("a named pipe")
            << "pipe.json"
            << "это не обычный файл (канал, устройство или сокет): из него исходные данные не "
               "читаются";
        QTest::newRow("a link to /dev/zero")
            << "zero.json"
            << "это не обычный файл (канал, устройство или сокет): из него исходные данные не "
               "читаются";
        QTest::newRow("25 million characters")
            << "huge.json"
            << "файл больше 1 МиБ (25000045 байт): исходные данные — небольшой объект JSON";
        QTest::newRow("a text of 20 000 characters for a number")
            << "long-text.json"
            << "Поле «G1» должно быть числом, получено: \"" + QString(59, QLatin1Char('A')) +
                   QStringLiteral("…");
        QTest::newRow("a key twice") << "twice.json"
                                     << "Поле «MEDIUM» задано дважды: в строке 3 и в строке 4";
        QTest::newRow("Windows-1251")
            << "cp1251.json"
            << "Текст не в кодировке UTF-8 (строка 1, столбец 44: байт C8). Сохраните файл в "
               "кодировке UTF-8 (например, если он в Windows-1251)";
    }

    void refusedAtOnceWithAShortMessage() {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString file = hostileFile(dir, name);
        const QString message = QStringLiteral("Файл «") + file + QStringLiteral("»: ") + reason;
        const QRect screen = QApplication::primaryScreen()->availableGeometry();

        // ОТКРЫТЬ in the input window.
        Session session;
        ScriptedToolkit tk;
        InputWindow input(session, tk);
        input.show();
        const DesignCase before = session.designCase();
        QVERIFY(!input.openCase(file));
        QMessageBox* shown = fileMessageOf(&input);
        QVERIFY(shown != nullptr);
        QCOMPARE(shown->text(), message);
        QVERIFY(shown->sizeHint().width() <= screen.width());
        QCOMPARE(session.designCase().USER_NAME, before.USER_NAME);
        QCOMPARE(session.lastRow(), std::int16_t{0});

        // hxcooler FILE: the start window stays, with the same message.
        Session started;
        StartWindow start(started, tk);
        start.show();
        QVERIFY(!start.startWithFile(file));
        QVERIFY(start.inputWindow() == nullptr);
        shown = fileMessageOf(&start);
        QVERIFY(shown != nullptr);
        QCOMPARE(shown->text(), message);
    }
};

int runHostileFilesTests(int argc, char* argv[]) {
    HostileFilesTest test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace hx::test

#include "hostile_files_test.moc"
