// The access keys of every window: no two windows a user moves between share the place of a key
// on the keyboard (unless both controls do the same thing), and each works from either keyboard
// layout. The exit of a copy that keeps nothing asks to save first.

#include <QAbstractButton>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "batch/case_runner.h"
#include "session/session.h"
#include "tests/ui/scripted_toolkit.h"
#include "tests/windows/test_classes.h"
#include "tests/windows/window_test_support.h"
#include "ui/layout_conversion.h"
#include "ui/windows/access_keys.h"
#include "ui/windows/input_form_window.h"
#include "ui/windows/input_window.h"
#include "ui/windows/margins_dialog.h"
#include "ui/windows/rating_window.h"
#include "ui/windows/results_window.h"
#include "ui/windows/start_window.h"
#include "ui/windows/study_window.h"
#include "ui/windows/variants_window.h"

namespace hx::test {

namespace {

std::string exampleText(const char* name) {
    QFile file(QStringLiteral(HX_EXAMPLES_DIR "/") + QString::fromLatin1(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

/// One access key of a window: the control that carries it and the key's place, named by the
/// character the US layout gives there ('1' for a digit).
struct AccessKey {
    QString control;
    QString caption;
    char place;
};

std::optional<char> placeOf(const QKeySequence& key) {
    if (key.isEmpty()) {
        return std::nullopt;
    }
    const auto code = static_cast<char32_t>(key[0].key());
    if (code >= U'0' && code <= U'9') {
        return static_cast<char>(code);
    }
    return usKeyOfLetter(code);
}

/// Every access key of `window`'s buttons, labels (of a field) and tabs; not those of the windows
/// it keeps with it (the form of the input window).
std::vector<AccessKey> accessKeysOf(const QWidget* window) {
    std::vector<AccessKey> keys;
    const auto add = [&keys, window](const QWidget* owner, const QString& control,
                                     const QString& caption, const QKeySequence& key) {
        if (owner->window() != window) {
            return;
        }
        if (const std::optional<char> place = placeOf(key)) {
            keys.push_back({control, caption, *place});
        }
    };
    for (const QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        add(b, b->objectName(), b->text(), b->shortcut());
    }
    for (const QLabel* l : window->findChildren<QLabel*>()) {
        if (l->buddy() != nullptr) {
            add(l, l->buddy()->objectName(), l->text(), accessKeyOf(l->text()));
        }
    }
    for (const QTabBar* tabs : window->findChildren<QTabBar*>()) {
        for (int i = 0; i < tabs->count(); ++i) {
            add(tabs, QStringLiteral("tab"), tabs->tabText(i), accessKeyOf(tabs->tabText(i)));
        }
    }
    return keys;
}

/// Every window of the program over a calculated case, each with its access keys.
struct AllWindows {
    Session session;
    ScriptedToolkit tk{{"Иванов И.И."}};
    StartWindow start{session, tk};
    InputWindow* input = nullptr;
    ResultsWindow* results = nullptr;
    std::unique_ptr<VariantsWindow> variants;
    std::unique_ptr<StudyWindow> study;
    InputFormWindow* form = nullptr;
    MarginsDialog* margins = nullptr;
    std::unique_ptr<RatingWindow> rating;

    AllWindows() {
        start.show();
        QTest::mouseClick(control(&start, "F1_K3"), Qt::LeftButton);
        input = start.inputWindow();
        openEntered(session, batch::runCaseText(exampleText("standard-liquid.json")).record);
        results = openResults(session, tk);
        variants = std::make_unique<VariantsWindow>(session);
        study = std::make_unique<StudyWindow>(session);
        form = new InputFormWindow(session, input);
        margins = new MarginsDialog(session, tk, input);
        rating = std::make_unique<RatingWindow>(session, tk, "Иванов И.И.");
    }
    std::vector<std::pair<QString, QWidget*>> windows() const {
        return {{"start", const_cast<StartWindow*>(&start)},
                {"input", input},
                {"results", results},
                {"variants", variants.get()},
                {"study", study.get()},
                {"form", form},
                {"margins", margins},
                {"rating", rating.get()}};
    }
};

/// Controls of two windows that do the same thing, and so share their key: the form's exchanger,
/// РАСЧЕТ and СРЕДА ИЗ СПРАВОЧНИКА do what the start window's options and the input window's
/// buttons do; the tables'
/// copy and save act, in each window, on the table it shows. The rating's РАСЧЕТ and СРЕДА ИЗ
/// СПРАВОЧНИКА do for the rating what the input window's do for the design, and its ВЫХОД leaves
/// the rating's input window as the input window's leaves the design's.
const std::set<std::pair<QString, QString>> kSameCommand{
    {"F1_O0", "FORM_O1"},
    {"F1_O1", "FORM_O0"},
    {"F6_K3", "FORM_CALC"},
    {"F6_FLUID", "FORM_FLUID"},
    {"F6_K3", "RATING_CALC"},
    {"F6_FLUID", "RATING_FLUID"},
    {"F6_K4", "RATING_EXIT"},
    {"copyButton", "studyCopy"},
    {"saveCsvButton", "studySaveCsv"},
    {"saveXlsxButton", "studySaveXlsx"},
};

/// Alt with a key given by Qt's code of it.
void pressAlt(QWidget* window, int key, QChar text) {
    QTest::sendKeyEvent(QTest::Click, window, Qt::Key(key), QString(text), Qt::AltModifier);
}

}  // namespace

class AccessKeysTest : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() { closeAllWindows(); }

    void noTwoWindowsShareTheKeyOfAnAccessKey() {
        AllWindows all;
        std::map<char, std::pair<QString, AccessKey>> owner;
        for (const auto& [window, widget] : all.windows()) {
            std::set<char> own;
            for (const AccessKey& key : accessKeysOf(widget)) {
                QVERIFY2(own.insert(key.place).second,
                         qPrintable(window + ": twice the key of " + key.caption));
                const auto [it, fresh] = owner.try_emplace(key.place, window, key);
                if (fresh || it->second.first == window) {
                    continue;
                }
                const bool same = kSameCommand.count({it->second.second.control, key.control}) +
                                      kSameCommand.count({key.control, it->second.second.control}) >
                                  0;
                QVERIFY2(same, qPrintable(QStringLiteral("«%1» of the %2 window and «%3» of the %4 "
                                                         "window share one key")
                                              .arg(it->second.second.caption, it->second.first,
                                                   key.caption, window)));
            }
        }
        // The designed keys stay: ВЫХОД of the input window keeps Alt+В.
        QCOMPARE(owner.at('d').second.caption, QStringLiteral(" &ВЫХОД ИЗ ПРОГРАММЫ"));
        QCOMPARE(owner.at('s').second.caption,
                 QStringLiteral("     В&ЫХОД                ИЗ     ПРОГРАММЫ"));
    }

    void latinKeyDoesWhatTheCyrillicKeyDoes_data() {
        QTest::addColumn<bool>("latin");
        QTest::newRow("Russian layout") << false;
        QTest::newRow("US layout") << true;
    }

    void latinKeyDoesWhatTheCyrillicKeyDoes() {
        QFETCH(bool, latin);
        // Alt and the key of a Cyrillic letter as either layout sends it.
        const auto press = [latin](QWidget* window, char16_t cyrillic) {
            window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window));
            const char us = *usKeyOfLetter(cyrillic);
            if (latin) {
                const int key = us >= 'a' && us <= 'z' ? us - 'a' + 'A' : us;
                pressAlt(window, key, QChar(us));
            } else {
                pressAlt(window, QChar(cyrillic).toUpper().unicode(), QChar(cyrillic));
            }
        };
        AllWindows all;
        // A button of the input window: ФОРМА opens the form.
        all.form->close();
        all.margins->close();
        press(all.input, u'ф');
        QTRY_VERIFY(visibleWindow("HX_FORM") != nullptr);
        // Buttons of the results window: ВАРИАНТЫ (А) and ИССЛЕДОВАНИЕ.
        all.variants.reset();
        all.study.reset();
        press(all.results, u'а');
        QTRY_VERIFY(VariantsWindow::existing() != nullptr);
        press(all.results, u'и');
        QTRY_VERIFY(StudyWindow::existing() != nullptr);
        // A tab: the profile of the variants window (Л).
        VariantsWindow* variants = VariantsWindow::existing();
        auto* tabs = variants->findChild<QTabWidget*>(QStringLiteral("variantsTabs"));
        QCOMPARE(tabs->currentIndex(), 0);
        press(variants, u'л');
        QTRY_COMPARE(tabs->currentIndex(), 1);
        // A label: "от" gives its field the focus in the study window.
        StudyWindow* study = StudyWindow::existing();
        press(study, u'о');
        QTRY_COMPARE(QApplication::focusWidget(), control(study, "studyFrom"));
        // An option of the start window: НЕСТАНДАРТНЫЙ (Н).
        QCOMPARE(all.session.designCase().STANDARD, 1);
        press(&all.start, u'н');
        QTRY_COMPARE(all.session.designCase().STANDARD, 0);
    }

    void exitOfACopyThatKeepsNothingAsksToSaveFirst_data() {
        QTest::addColumn<QString>("notice");  ///< the state line; empty where the state is kept
        QTest::addColumn<int>("answer");      ///< QMessageBox::StandardButton; 0: not asked
        QTest::addColumn<bool>("ends");
        QTest::newRow("state kept: ends at once") << QString() << 0 << true;
        QTest::newRow("kept nowhere, Нет: ends") << "не сохраняет" << int(QMessageBox::No) << true;
        QTest::newRow("kept nowhere, Отмена: stays")
            << "не сохраняет" << int(QMessageBox::Cancel) << false;
        QTest::newRow("kept nowhere, Да: the save dialog, given up: stays")
            << "не сохраняет" << int(QMessageBox::Yes) << false;
    }

    void exitOfACopyThatKeepsNothingAsksToSaveFirst() {
        QFETCH(QString, notice);
        QFETCH(int, answer);
        QFETCH(bool, ends);
        for (const char* exit : {"F6_K4", "F1_K1"}) {
            Session session;
            ScriptedToolkit tk{{"Иванов И.И."}};
            StartWindow start(session, tk, nullptr, notice);
            start.show();
            QTest::mouseClick(control(&start, "F1_K3"), Qt::LeftButton);
            InputWindow* input = start.inputWindow();
            session.enterRow(1, 1.5F);
            QWidget* window = exit[1] == '6' ? static_cast<QWidget*>(input) : &start;
            QTest::mouseClick(control(window, exit), Qt::LeftButton);
            auto* question = window->findChild<QMessageBox*>(QStringLiteral("endQuestion"));
            QCOMPARE(question != nullptr, answer != 0);
            if (question != nullptr) {
                QCOMPARE(question->text(), QStringLiteral("Сохранить введенные данные?"));
                QTest::mouseClick(question->button(QMessageBox::StandardButton(answer)),
                                  Qt::LeftButton);
                if (answer == QMessageBox::Yes) {
                    auto* dialog = window->findChild<QDialog*>(QStringLiteral("saveFileDialog"));
                    QVERIFY(dialog != nullptr);
                    dialog->reject();
                }
            }
            QCOMPARE(tk.endedProgram(), ends);
            closeAllWindows();
        }
    }

    void exitSavesThenEnds() {
        Session session;
        ScriptedToolkit tk{{"Иванов И.И."}};
        StartWindow start(session, tk, nullptr, QStringLiteral("не сохраняет"));
        start.show();
        QTest::mouseClick(control(&start, "F1_K3"), Qt::LeftButton);
        InputWindow* input = start.inputWindow();
        session.enterRow(1, 1.5F);
        QTest::mouseClick(control(input, "F6_K4"), Qt::LeftButton);
        auto* question = input->findChild<QMessageBox*>(QStringLiteral("endQuestion"));
        QVERIFY(question != nullptr);
        QTest::mouseClick(question->button(QMessageBox::Yes), Qt::LeftButton);
        auto* dialog = input->findChild<QFileDialog*>(QStringLiteral("saveFileDialog"));
        QVERIFY(dialog != nullptr);
        QVERIFY(!tk.endedProgram());
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("случай.json"));
        dialog->selectFile(file);
        static_cast<QDialog*>(dialog)->accept();
        QVERIFY(QFile::exists(file));
        QVERIFY(tk.endedProgram());
    }
};

int runAccessKeysTests(int argc, char* argv[]) {
    AccessKeysTest test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace hx::test

#include "access_keys_test.moc"
