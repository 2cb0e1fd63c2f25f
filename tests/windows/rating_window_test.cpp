// The rating from the start window: the task chosen, the exchanger the kind says, the inputs
// filled, РАСЧЕТ, and the report the batch tool writes for the same case; refusals naming the
// field; the case file saved and opened again.

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <nlohmann/json.hpp>

#include "batch/case_runner.h"
#include "report/number_text.h"
#include "session/session.h"
#include "session/state_file.h"
#include "tests/ui/scripted_toolkit.h"
#include "tests/windows/test_classes.h"
#include "tests/windows/window_test_support.h"
#include "ui/windows/rating_results_window.h"
#include "ui/windows/rating_table_model.h"
#include "ui/windows/rating_window.h"
#include "ui/windows/start_window.h"

namespace hx::test {

namespace {

// Drives the rating window as a user would reach it, through the start window, and checks what it
// shows against the batch tool run on the same case text. RatingStart builds a session, a toolkit
// scripted to answer the name prompt, and the start window, then clicks the task and start buttons
// so each test gets a rating window; its type() writes values into the table model by row key.
// Tests compare the results window's outcome, report lines, print calls and PDF with
// batch::runCaseText output, and cover refusals, saved case files and the kept state file. cleanup
// closes every window after each test so none carries over.
QString examplePath(const char* name) {
    return QStringLiteral(HX_EXAMPLES_DIR "/") + QString::fromLatin1(name);
}

// Reads a whole example file; a file that will not open gives an empty string rather than an
// error, so a missing example only shows up where the text is later parsed or run.
std::string exampleText(const char* name) {
    QFile file(examplePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

/// The rating window opened from the start window: the task ПОВЕРОЧНЫЙ РАСЧЕТ, the kind of
/// exchanger as given, ПУСК.
struct RatingStart {
    Session session;
    // One scripted answer, used by the name prompt that the start button raises.
    ScriptedToolkit tk{{"Иванов И.И."}};
    StartWindow start{session, tk};
    // Set once the start clicks are done; it stays null if the start window opened no rating
    // window.
    RatingWindow* rating = nullptr;

    // ownTubes clicks F1_O1 first, which sets STANDARD to 0; without it the standard option,
    // selected when the start window opens, stays. The kind and the task are chosen before F1_K3,
    // so the start opens the rating window.
    explicit RatingStart(bool ownTubes) {
        start.show();
        if (ownTubes) {
            QTest::mouseClick(control(&start, "F1_O1"), Qt::LeftButton);
        }
        QTest::mouseClick(control(&start, "F1_TASK_RATING"), Qt::LeftButton);
        QTest::mouseClick(control(&start, "F1_K3"), Qt::LeftButton);
        rating = start.ratingWindow();
    }

    // Finds the row by its key and sets its value column through EditRole, as an editor commit
    // would. A failed QVERIFY here records the failure and returns from this helper only; the
    // calling test carries on.
    void type(const char* key, const QString& value) const {
        RatingTableModel* model = rating->model();
        const int row = model->rowOf(QString::fromLatin1(key));
        QVERIFY2(row >= 0, key);
        QVERIFY(model->setData(model->index(row, RatingTableModel::Value), value, Qt::EditRole));
    }
};

/// The report's line that begins with `head`.
QString reportLine(const QString& report, const QString& head) {
    // The first line that starts with head wins. An empty QString comes back when none does, so a
    // contains() check on it then fails.
    for (const QString& line : report.split(QLatin1Char('\n'))) {
        if (line.startsWith(head)) {
            return line;
        }
    }
    return {};
}

}  // namespace

class RatingWindowTest : public QObject {
    Q_OBJECT

  private slots:
    // Runs after every test function, so windows from one test never reach the next.
    void cleanup() { closeAllWindows(); }

    void theTaskIsChosenBesideTheExchanger() {
        RatingStart s(false);
        QVERIFY(s.rating != nullptr);
        QVERIFY(s.rating->isVisible());
        // No input window opens: the rating window takes its place.
        QVERIFY(s.start.inputWindow() == nullptr);
        // The design stays the default.
        QVERIFY(!qobject_cast<QRadioButton*>(control(&s.start, "F1_TASK_DESIGN"))->isChecked());
        RatingTableModel* model = s.rating->model();
        // The standard kind gives a PAIR row and no D1 row.
        QVERIFY(model->rowOf(QStringLiteral("PAIR")) >= 0);
        QCOMPARE(model->rowOf(QStringLiteral("D1")), -1);
        // The kind of exchanger, chosen again in the start window, gives the user's tubes.
        QTest::mouseClick(control(&s.start, "F1_O1"), Qt::LeftButton);
        // Choosing the kind again while the rating window is open rebuilds its rows.
        QCOMPARE(model->rowOf(QStringLiteral("PAIR")), -1);
        QVERIFY(model->rowOf(QStringLiteral("D1")) >= 0);
        // ВЫХОД: back to the start window.
        QTest::mouseClick(control(s.rating, "RATING_EXIT"), Qt::LeftButton);
        // QTRY_VERIFY keeps processing events until the condition holds or times out, so a close
        // that lands after the click's own events still passes.
        QTRY_VERIFY(s.start.ratingWindow() == nullptr);
        QVERIFY(s.start.isVisible());
    }

    void theExampleTypedGivesTheBatchToolsOutlets() {
        RatingStart s(true);
        // The example of the user's tubes and the medium's own properties, row by row.
        const nlohmann::json example = nlohmann::json::parse(exampleText("rating-own-medium.json"));
        // Only numeric items are typed, and non-numeric values in the example are left out; dump()
        // gives the number's JSON text, so 1.5 is typed as "1.5".
        for (const auto& item : example.items()) {
            if (item.value().is_number()) {
                s.type(item.key().c_str(), QString::fromStdString(item.value().dump()));
            }
        }
        QTest::mouseClick(control(s.rating, "RATING_CALC"), Qt::LeftButton);
        RatingResultsWindow* results = s.rating->resultsWindow();
        QVERIFY(results != nullptr);
        QVERIFY(results->isVisible());

        // The same file text run by the batch tool is the answer the window must match.
        const batch::CaseOutcome batch = batch::runCaseText(exampleText("rating-own-medium.json"));
        QVERIFY(batch.task.has_value());
        const nlohmann::json answer = nlohmann::json::parse(batch.task->json)["results"];
        // QCOMPARE on floats compares fuzzily, so tiny rounding differences between the two paths
        // still pass.
        QCOMPARE(results->outcome().result.T1k, answer["T1k"].get<float>());
        QCOMPARE(results->outcome().result.T2k, answer["T2k"].get<float>());
        const QString report = results->reportText();
        // Each report line is found by its heading, leading spaces included, and must hold the
        // value as FormatValue writes it for the batch answer.
        for (const auto& [head, key] :
             {std::pair{"   КОНЕЧНАЯ ТЕМПЕРАТУРА ОХЛАЖДАЕМОЙ СРЕДЫ", "T1k"},
              std::pair{"   КОНЕЧНАЯ ТЕМПЕРАТУРА ВОДЫ", "T2k"}}) {
            const QString line = reportLine(report, QString::fromUtf8(head));
            QVERIFY2(line.contains(QString::fromStdString(FormatValue(answer[key].get<float>()))),
                     qPrintable(line));
        }
        QVERIFY(report.contains(QStringLiteral("ПОВЕРОЧНЫЙ РАСЧЕТ")));
        // Screenshots are saved only when the environment variable is set and not empty.
        if (!qEnvironmentVariableIsEmpty("HX_RATING_SCREENSHOTS")) {
            const QString folder = qEnvironmentVariable("HX_RATING_SCREENSHOTS");
            s.rating->grab().save(folder + QStringLiteral("/rating-input.png"));
            results->grab().save(folder + QStringLiteral("/rating-results.png"));
        }
    }

    void theReportIsPrintedAndSavedAsTheBatchToolPrintsIt() {
        RatingStart s(false);
        // The standard kind stays chosen (ownTubes false) and the example is opened from file, not
        // typed.
        QVERIFY(s.rating->openFile(examplePath("rating-oil-pair8.json")));
        QTest::mouseClick(control(s.rating, "RATING_CALC"), Qt::LeftButton);
        RatingResultsWindow* results = s.rating->resultsWindow();
        QVERIFY(results != nullptr);
        const batch::CaseOutcome batch = batch::runCaseText(exampleText("rating-oil-pair8.json"));
        QVERIFY(batch.task.has_value());

        // Printing is checked through the toolkit's recorded calls: the batch printout as one
        // text, then the end of the document.
        QTest::mouseClick(control(results, "RATING_PRINT"), Qt::LeftButton);
        const std::vector<ScriptedToolkit::Call> printed{
            {ScriptedToolkit::Op::PrintText, batch.task->printout},
            {ScriptedToolkit::Op::EndDocument, {}},
        };
        std::vector<ScriptedToolkit::Call> calls = s.tk.calls();
        // Keeps only the last two calls, since earlier ones include the name prompt from the
        // start.
        calls.erase(calls.begin(), calls.end() - 2);
        QCOMPARE(calls, printed);

        // With no pdftotext path given to the build the rest is skipped; the print check above has
        // already run by then.
        if (QByteArray(HX_PDFTOTEXT).isEmpty()) {
            QSKIP("pdftotext is not installed");
        }
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("rating.pdf"));
        QVERIFY(results->savePdf(pdf));
        QProcess pdftotext;
        // The "-" output argument makes pdftotext write the text to standard output, read below.
        pdftotext.start(QStringLiteral(HX_PDFTOTEXT), {pdf, QStringLiteral("-")});
        QVERIFY(pdftotext.waitForFinished());
        const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
        QVERIFY2(text.contains(QStringLiteral("ПОВЕРОЧНЫЙ РАСЧЕТ")), qPrintable(text));
        const nlohmann::json answer = nlohmann::json::parse(batch.task->json)["results"];
        QVERIFY(text.contains(QString::fromStdString(FormatValue(answer["T1k"].get<float>()))));
        // The data sheet follows, naming the case's file.
        QVERIFY2(text.contains(QStringLiteral("ЛИСТ ДАННЫХ")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("РЕЗУЛЬТАТ ПОВЕРКИ")));
        QVERIFY(text.contains(QStringLiteral("rating-oil-pair8.json")));
        // A file that cannot be written is named.
        QVERIFY(!results->savePdf(dir.filePath(QStringLiteral("no/such/folder/rating.pdf"))));
        QVERIFY(results->findChild<QMessageBox*>(QStringLiteral("fileMessage")) != nullptr);
    }

    // An engineer types down the value column by keys alone: Enter commits a value and edits the
    // next row's; after the last, Enter presses РАСЧЕТ.
    void enterTypesDownTheColumnAndThenCalculates() {
        RatingStart s(true);
        // The window must be active so key events and focus reach the table and its editors.
        s.rating->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(s.rating));
        const nlohmann::json example = nlohmann::json::parse(exampleText("rating-own-medium.json"));
        RatingTableModel* model = s.rating->model();
        auto* table = control<QTableView>(s.rating, "RATING_TABLE");
        // The window opens in the first row's value, its editor open.
        QCOMPARE(table->currentIndex(), model->index(0, RatingTableModel::Value));
        QPointer<QWidget> last;
        // Rows are walked in model order, and each row's key is read from the Key column to look
        // up its value in the example.
        for (int row = 0; row < model->rowCount(); ++row) {
            const std::string key =
                model->data(model->index(row, RatingTableModel::Key), Qt::DisplayRole)
                    .toString()
                    .toStdString();
            // The current index and the focused editor move only after Enter's events are
            // processed, so both are polled.
            QTRY_COMPARE(table->currentIndex(), model->index(row, RatingTableModel::Value));
            // The row's own editor, not the last row's on its way out.
            QTRY_VERIFY2(qobject_cast<QLineEdit*>(QApplication::focusWidget()) != nullptr &&
                             QApplication::focusWidget() != last,
                         key.c_str());
            QWidget* editor = QApplication::focusWidget();
            last = editor;
            // A key the example lacks is typed as nothing, and Enter then commits an empty value
            // and moves on.
            QTest::keyClicks(editor, example.contains(key)
                                         ? QString::fromStdString(example[key].dump())
                                         : QString());
            QTest::keyClick(editor, Qt::Key_Return);
        }
        // After the last row the focus lands on RATING_CALC, and no results window exists until
        // Enter is pressed there.
        QTRY_COMPARE(QApplication::focusWidget(), control(s.rating, "RATING_CALC"));
        QVERIFY(s.rating->resultsWindow() == nullptr);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        RatingResultsWindow* results = s.rating->resultsWindow();
        QVERIFY(results != nullptr);
        const batch::CaseOutcome batch = batch::runCaseText(exampleText("rating-own-medium.json"));
        const nlohmann::json answer = nlohmann::json::parse(batch.task->json)["results"];
        QCOMPARE(results->outcome().result.T1k, answer["T1k"].get<float>());
    }

    // The design's input window's keys: Ctrl+O and Ctrl+S open the file dialogs, Alt+В leaves.
    void theFileKeysAndTheExitKeyAreTheDesignsOnes() {
        RatingStart s(false);
        s.rating->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(s.rating));
        // Each shortcut must open a file dialog found by its object name; it is rejected and
        // waited out, then the rating window is made active again so the next shortcut reaches it.
        for (const auto& [key, dialog] :
             {std::pair{Qt::Key_O, "openFileDialog"}, std::pair{Qt::Key_S, "saveFileDialog"}}) {
            QTest::keyClick(s.rating, key, Qt::ControlModifier);
            auto* opened = s.rating->findChild<QFileDialog*>(QString::fromLatin1(dialog));
            QVERIFY2(opened != nullptr, dialog);
            opened->reject();
            QTRY_VERIFY(s.rating->findChild<QFileDialog*>(QString::fromLatin1(dialog)) == nullptr);
            s.rating->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(s.rating));
        }
        // Sends Alt with the letter в as both key and text.
        QTest::sendKeyEvent(QTest::Click, s.rating, Qt::Key(0x412), QStringLiteral("в"),
                            Qt::AltModifier);
        QTRY_VERIFY(s.start.ratingWindow() == nullptr);
    }

    // A value changed after the rating: its results say they are no longer the inputs', until
    // the value is as it was or the rating is done again.
    void aChangeAfterTheRatingMarksItsResults() {
        RatingStart s(false);
        QVERIFY(s.rating->openFile(examplePath("rating-oil-pair8.json")));
        QTest::mouseClick(control(s.rating, "RATING_CALC"), Qt::LeftButton);
        RatingResultsWindow* results = s.rating->resultsWindow();
        QVERIFY(results != nullptr);
        QVERIFY(!results->isOutOfDate());
        const QString report = results->reportText();

        // A changed value marks the results out of date but does not recompute them, so the report
        // text stays as it was.
        s.type("G2", QStringLiteral("2.5"));
        QVERIFY(results->isOutOfDate());
        QCOMPARE(results->reportText(), report);
        // Typing 3.0 clears the mark: the results are compared with the inputs they were rated
        // from, so the file's G2 must equal 3.0.
        s.type("G2", QStringLiteral("3.0"));
        QVERIFY(!results->isOutOfDate());
        // The medium's kind is an input too.
        QTest::mouseClick(control(s.rating, "RATING_OWN_MEDIUM"), Qt::LeftButton);
        QVERIFY(results->isOutOfDate());
        // Opening the same file again brings every input back, the medium's kind included, so the
        // mark clears.
        QVERIFY(s.rating->openFile(examplePath("rating-oil-pair8.json")));
        QVERIFY(!results->isOutOfDate());

        // A new rating on changed inputs clears the mark and replaces the report.
        s.type("N", QStringLiteral("4"));
        QVERIFY(results->isOutOfDate());
        QTest::mouseClick(control(s.rating, "RATING_CALC"), Qt::LeftButton);
        QVERIFY(!results->isOutOfDate());
        QVERIFY(results->reportText() != report);
    }

    // The diagnosis in the same window: its file opens as a diagnosis, and the report, printed,
    // is the batch tool's for the case the window saves; a fouling below zero is told in words
    // as the batch tool tells it.
    void theDiagnosisIsTheBatchTools_data() {
        // Each row gives the two outlet temperatures to type and words the report must hold; an
        // empty T2k leaves the water outlet unset.
        QTest::addColumn<QString>("T1k");
        QTest::addColumn<QString>("T2k");
        QTest::addColumn<QString>("says");
        QTest::newRow("the example") << "82"
                                     << "22.1"
                                     << "ФАКТИЧЕСКОЕ ТЕРМ. СОПРОТИВЛЕНИЕ";
        QTest::newRow("better than clean, the water by its flow") << "75"
                                                                  << ""
                                                                  << "ПЕРЕДАЕТ БОЛЬШЕ, ЧЕМ ЧИСТЫЙ";
    }

    void theDiagnosisIsTheBatchTools() {
        QFETCH(QString, T1k);
        QFETCH(QString, T2k);
        QFETCH(QString, says);
        RatingStart s(false);
        QVERIFY(s.rating->openFile(examplePath("rating-diagnosis.json")));
        // Opening the diagnosis file switches the task box to index 1.
        QCOMPARE(control<QComboBox>(s.rating, "RATING_TASK")->currentIndex(), 1);
        s.type("T1k", T1k);
        s.type("T2k", T2k);
        QTest::mouseClick(control(s.rating, "RATING_CALC"), Qt::LeftButton);
        RatingResultsWindow* results = s.rating->resultsWindow();
        QVERIFY(results != nullptr);
        QVERIFY(results->windowTitle().startsWith(QStringLiteral("ФАКТИЧЕСКОЕ ЗАГРЯЗНЕНИЕ")));
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("diagnosis.json"));
        // The saved file must name the diagnosis and run through the batch tool as a whole case.
        QVERIFY(s.rating->saveFile(file));
        QFile saved(file);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const std::string text = saved.readAll().toStdString();
        QVERIFY(text.find("\"diagnosis\"") != std::string::npos);
        const batch::CaseOutcome batch = batch::runCaseText(text);
        QVERIFY(batch.task.has_value());
        // Only the example row types the values the example file holds, so only there must the
        // saved case print as the example file does.
        if (QTest::currentDataTag() == QByteArray("the example")) {
            QCOMPARE(batch.task->printout,
                     batch::runCaseText(exampleText("rating-diagnosis.json")).task->printout);
        }
        QTest::mouseClick(control(results, "RATING_PRINT"), Qt::LeftButton);
        // The second to last toolkit call is the printed text, which must be the batch tool's
        // printout for the saved case.
        QCOMPARE(s.tk.calls().at(s.tk.calls().size() - 2),
                 (ScriptedToolkit::Call{ScriptedToolkit::Op::PrintText, batch.task->printout}));
        QVERIFY2(results->reportText().contains(says), qPrintable(results->reportText()));
        if (!qEnvironmentVariableIsEmpty("HX_RATING_SCREENSHOTS")) {
            const QString folder = qEnvironmentVariable("HX_RATING_SCREENSHOTS") + QLatin1Char('/');
            s.rating->grab().save(folder + QStringLiteral("diagnosis-input.png"));
            // The screenshot name takes the first three characters of the data tag: "the example"
            // gives "the-diagnosis.png", the other row "bet-diagnosis.png".
            results->grab().save(folder + QString::fromLatin1(QTest::currentDataTag()).left(3) +
                                 QStringLiteral("-diagnosis.png"));
        }

        // Back to the rating: the same exchanger rated, its own results.
        QTest::mouseClick(control(s.rating, "RATING_CALC"), Qt::LeftButton);
        control<QComboBox>(s.rating, "RATING_TASK")->setCurrentIndex(0);
        QCOMPARE(s.rating->model()->rowOf(QStringLiteral("T2k")), -1);
        QVERIFY(results->isOutOfDate());
        // T1k is emptied before the rating is run.
        s.type("T1k", QString());
        QTest::mouseClick(control(s.rating, "RATING_CALC"), Qt::LeftButton);
        QVERIFY(results->windowTitle().startsWith(QStringLiteral("ПОВЕРОЧНЫЙ РАСЧЕТ")));
        // The rated outlet lies above 20.
        QVERIFY(results->outcome().result.T1k > 20.0f);
    }

    // ПРОФИЛЬ ТЕМПЕРАТУР: the design's chart, from the inlets to the rated outlets over N·L, and
    // it follows the next rating.
    void theProfileRunsFromTheInletsToTheRatedOutlets() {
        RatingStart s(false);
        QVERIFY(s.rating->openFile(examplePath("rating-oil-pair8.json")));
        QTest::mouseClick(control(s.rating, "RATING_CALC"), Qt::LeftButton);
        RatingResultsWindow* results = s.rating->resultsWindow();
        QVERIFY(results != nullptr);
        QTest::mouseClick(control(results, "RATING_PROFILE"), Qt::LeftButton);
        auto* window = results->findChild<QWidget*>(QStringLiteral("RATING_PROFILE_WINDOW"));
        QVERIFY(window != nullptr && window->isVisible());
        // N is 6 as the example file gives it, then 4 typed and rated again; the same profile
        // window must follow each rating.
        for (const int N : {6, 4}) {
            if (N != 6) {
                s.type("N", QString::number(N));
                QTest::mouseClick(control(s.rating, "RATING_CALC"), Qt::LeftButton);
            }
            const RatingResult& rated = results->outcome().result;
            const QList<QAbstractSeries*> series =
                control<QChartView>(window, "profileChart")->chart()->series();
            QVERIFY(series.size() >= 2);
            const auto* medium = qobject_cast<QLineSeries*>(series[0]);
            const auto* water = qobject_cast<QLineSeries*>(series[1]);
            QVERIFY(medium != nullptr && water != nullptr);
            // The medium starts at 90 at x = 0 and ends at the rated T1k; the water runs the other
            // way, from 20 at the far end to the rated T2k at x = 0.
            QCOMPARE(medium->at(0), QPointF(0, 90));
            QCOMPARE(static_cast<float>(water->at(0).y()), rated.T2k);
            // The last point lies at 6.0 times N, so 36 for N = 6 and 24 for N = 4.
            QCOMPARE(medium->points().constLast().x(), 6.0 * N);
            QCOMPARE(static_cast<float>(medium->points().constLast().y()), rated.T1k);
            QCOMPARE(static_cast<float>(water->points().constLast().y()), 20.0f);
            // Screenshots are taken on the first pass only.
            if (N == 6 && !qEnvironmentVariableIsEmpty("HX_RATING_SCREENSHOTS")) {
                const QString folder = qEnvironmentVariable("HX_RATING_SCREENSHOTS");
                window->grab().save(folder + QStringLiteral("/rating-profile.png"));
                s.rating->grab().save(folder + QStringLiteral("/rating-window.png"));
                results->grab().save(folder + QStringLiteral("/rating-oil-results.png"));
            }
        }
    }

    // The rating window keeps its form at every change: after a kill, the next start offers it
    // back, and yes opens the rating window with the rows as they were typed.
    void theFormKeptIsOfferedOnTheNextStart() {
        QTemporaryDir dir;
        // One state file in a temporary folder serves both start windows below.
        const StateFile state(dir.path().toStdString());
        {
            Session session;
            ScriptedToolkit tk{{"Петров П.П."}};
            StartWindow start(session, tk, &state);
            start.show();
            QTest::mouseClick(control(&start, "F1_O1"), Qt::LeftButton);
            QTest::mouseClick(control(&start, "F1_TASK_RATING"), Qt::LeftButton);
            QTest::mouseClick(control(&start, "F1_K3"), Qt::LeftButton);
            RatingTableModel* model = start.ratingWindow()->model();
            // "1,5" with its comma must come back exactly as typed.
            for (const auto& [key, value] : {std::pair{"D1", "38"}, std::pair{"G1", "1,5"}}) {
                model->setData(
                    model->index(model->rowOf(QString::fromLatin1(key)), RatingTableModel::Value),
                    QString::fromLatin1(value), Qt::EditRole);
            }
            closeAllWindows();
        }
        Session session;
        // No scripted answers: the second start asks no name.
        ScriptedToolkit tk;
        StartWindow start(session, tk, &state);
        start.show();
        // The question, a child named lastRatingQuestion, names the kept user in its informative
        // text; Yes opens the rating window from the kept form.
        start.offerLastSession();
        auto* question = start.findChild<QMessageBox*>(QStringLiteral("lastRatingQuestion"));
        QVERIFY(question != nullptr);
        QVERIFY(
            question->informativeText().contains(QStringLiteral("Петров"), Qt::CaseInsensitive));
        QTest::mouseClick(question->button(QMessageBox::Yes), Qt::LeftButton);
        RatingWindow* rating = start.ratingWindow();
        QVERIFY(rating != nullptr);
        QCOMPARE(session.designCase().STANDARD, 0);  // the user's tubes, as kept
        RatingTableModel* model = rating->model();
        const auto valueOf = [model](const char* key) {
            return model
                ->data(
                    model->index(model->rowOf(QString::fromLatin1(key)), RatingTableModel::Value),
                    Qt::DisplayRole)
                .toString();
        };
        QCOMPARE(valueOf("D1"), QStringLiteral("38"));
        QCOMPARE(valueOf("G1"), QStringLiteral("1,5"));
    }

    void aRefusalNamesTheFieldAndWhatIsAdmissible_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("says");
        // Each row types one value into the opened oil example and names words the refusal must
        // show: a range refusal, an empty field, and a case where no outlet fits.
        QTest::newRow("a row out of its range") << "PAIR"
                                                << "18"
                                                << "PAIR = 18: Допустимо: целое число от 1 до 17";
        QTest::newRow("a row left empty") << "G2"
                                          << ""
                                          << "G2: Не задано.";
        QTest::newRow("no outlet fits: water far too fast") << "G2"
                                                            << "99"
                                                            << "Скорость воды";
    }

    void aRefusalNamesTheFieldAndWhatIsAdmissible() {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QString, says);
        RatingStart s(false);
        QVERIFY(s.rating->openFile(examplePath("rating-oil-pair8.json")));
        s.type(key.toLatin1().constData(), value);
        QTest::mouseClick(control(s.rating, "RATING_CALC"), Qt::LeftButton);
        // A refusal is a message box named ratingRefusal, and no results window is opened.
        auto* refusal = s.rating->findChild<QMessageBox*>(QStringLiteral("ratingRefusal"));
        QVERIFY(refusal != nullptr);
        QVERIFY2(refusal->text().contains(says), qPrintable(refusal->text()));
        QVERIFY(s.rating->resultsWindow() == nullptr);
    }

    void aCaseSavedOpensAgainAsItWas() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("rating.json"));
        RatingStart s(true);
        // The oil example (a catalogue pair, a databank fluid) takes the start window's kind.
        QVERIFY(s.rating->openFile(examplePath("rating-oil-pair8.json")));
        QCOMPARE(s.session.designCase().STANDARD, 1);
        QVERIFY(s.rating->findChild<QLabel*>(QStringLiteral("RATING_MEDIUM"))
                    ->text()
                    .contains(QStringLiteral("ISO VG 46")));
        s.type("N", QStringLiteral("7"));
        QVERIFY(s.rating->saveFile(file));
        QFile saved(file);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const nlohmann::json object = nlohmann::json::parse(saved.readAll().toStdString());
        // The saved file keeps the typed N, the databank fluid's id and the task.
        QCOMPARE(object["N"].get<int>(), 7);
        QCOMPARE(object["FLUID"]["id"].get<std::string>(), std::string("iso_vg_46"));
        QCOMPARE(object["TASK"].get<std::string>(), std::string("rating"));

        // A design case file is not a rating: named, and the form stays as it was.
        QVERIFY(!s.rating->openFile(examplePath("standard-liquid.json")));
        auto* message = s.rating->findChild<QMessageBox*>(QStringLiteral("fileMessage"));
        QVERIFY(message != nullptr);
        QVERIFY2(message->text().contains(QStringLiteral("standard-liquid.json")),
                 qPrintable(message->text()));
        RatingTableModel* model = s.rating->model();
        QCOMPARE(
            model
                ->data(model->index(model->rowOf(QStringLiteral("N")), RatingTableModel::Value),
                       Qt::DisplayRole)
                .toString(),
            QStringLiteral("7"));
    }
};

// Runs every private slot with the command-line arguments; the result is zero only when all of
// them pass.
int runRatingWindowTests(int argc, char* argv[]) {
    RatingWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace hx::test

#include "rating_window_test.moc"
