// The variants window: its table against the batch tool's variants for the same case, sorting,
// copying and saving, the temperature profile, and how it follows the results window.

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineSeries>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <nlohmann/json.hpp>

#include "batch/case_output.h"
#include "batch/case_runner.h"
#include "report/number_text.h"
#include "report/variants_table.h"
#include "session/session.h"
#include "tables/export_table.h"
#include "tests/ui/scripted_toolkit.h"
#include "tests/windows/test_classes.h"
#include "tests/windows/window_test_support.h"
#include "ui/windows/controls.h"
#include "ui/windows/results_window.h"
#include "ui/windows/variants_model.h"
#include "ui/windows/variants_window.h"
#include "ui/windows/window_texts.h"

namespace hx::test {

namespace {

using nlohmann::json;

/// The text of an example design case.
std::string exampleText(const char* name) {
    // The path joins HX_EXAMPLES_DIR, fixed at build time, with the file name. A file that cannot
    // be opened gives an empty string, which the callers still pass on to the batch tool.
    QFile file(QStringLiteral(HX_EXAMPLES_DIR "/") + QString::fromLatin1(name));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll().toStdString();
}

/// The design case of an example as the input window would leave it, ready for a calculation.
DesignCase enteredCase(const char* name) {
    // The batch run's record carries the entered values together with the results of the run. A
    // test can therefore hand it to openEntered and also compare against its fields, such as T1n,
    // L_REQ or TM1.
    return batch::runCaseText(exampleText(name)).record;
}

/// What the batch tool writes for an example with --json.
json batchJson(const char* name) {
    // The outcome is written as JSON text into a string and parsed back. The tests then read the
    // same keys the batch tool prints with --json: ok, fields and variants.
    std::string out;
    batch::appendOutcomeJson(batch::runCaseText(exampleText(name)), out);
    return json::parse(out);
}

// Clicks the results' variants button and returns the variants window that is then open.
// existing() gives null when no window is open, so a caller can check it before use.
VariantsWindow* openVariants(ResultsWindow* results) {
    QTest::mouseClick(control(results, "variantsButton"), Qt::LeftButton);
    return VariantsWindow::existing();
}

QTableView* tableOf(VariantsWindow* w) {
    // Every test reaches the window's table by its object name, variantsTable.
    return control<QTableView>(w, "variantsTable");
}

QString cell(const QTableView* table, int row, VariantColumn column) {
    // The column enum is cast to the model's column number, and the cell is read as text in the
    // display role.
    return table->model()->index(row, static_cast<int>(column)).data().toString();
}

/// The short display text of a JSON number read as a single value.
QString shown(const json& value) {
    // The JSON number is narrowed to float before FormatValue formats it. The cell must then equal
    // that text character for character.
    return QString::fromStdString(FormatValue(value.get<float>()));
}

QString tube(const json& D, const json& DELTA) {
    // Each NumberText loses its first character before the diameter and the wall thickness are
    // joined by a multiplication sign. For the liquid example's chosen pair this gives 57×4 and
    // 89×5.
    std::string text =
        NumberText(D.get<float>()).substr(1) + "×" + NumberText(DELTA.get<float>()).substr(1);
    return QString::fromStdString(text);
}

/// Every row of the table, tab-separated, in the order shown.
QStringList shownRows(const QTableView* table) {
    // Each row becomes its kVariantColumns display texts joined by tabs, in the view's current
    // order. Two calls can then compare the whole table before and after the session changes.
    QStringList rows;
    for (int r = 0; r < table->model()->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < kVariantColumns; ++c) {
            cells << table->model()->index(r, c).data().toString();
        }
        rows << cells.join(QLatin1Char('\t'));
    }
    return rows;
}

}  // namespace

// QTest::qExec runs each private slot as a test. A slot ending in _data supplies the rows of the
// test with the same name, and cleanup runs after every test.
class VariantsWindowTest : public QObject {
    Q_OBJECT

  private slots:
    // Closing every window after each test leaves VariantsWindow::existing() null for the next
    // test. A test therefore never finds a window left open by the one before it.
    void cleanup() { closeAllWindows(); }

    void tableShowsTheBatchToolsVariants_data() {
        // Each row gives an example file and the number of variants that both the batch tool and
        // the table must list.
        QTest::addColumn<QString>("example");
        QTest::addColumn<int>("rows");
        // Velocity, pressure-drop and accepted rows, pair 8 chosen.
        QTest::newRow("standard liquid") << "standard-liquid.json" << 17;
        QTest::newRow("standard gas") << "standard-gas.json" << 17;
        QTest::newRow("balanced duty") << "standard-balanced.json" << 17;
        QTest::newRow("no standard pair") << "standard-no-pair.json" << 17;
        // A user's exchanger yields a single variant, whether the tool accepts it or rejects it
        // for its losses.
        QTest::newRow("user's exchanger accepted") << "nonstandard-accepted.json" << 1;
        QTest::newRow("user's exchanger too lossy") << "nonstandard-rejected.json" << 1;
    }
    void tableShowsTheBatchToolsVariants() {
        QFETCH(QString, example);
        QFETCH(int, rows);
        const QByteArray name = example.toLatin1();
        // The expected table is the batch tool's own JSON for the same file. The case must
        // calculate (ok is true), and its fields say whether it is standard and which pair it
        // chose.
        const json expected = batchJson(name.constData());
        QVERIFY(expected.at("ok").get<bool>());
        const json& variants = expected.at("variants");
        QCOMPARE(static_cast<int>(variants.size()), rows);
        const bool standard = expected.at("fields").at("STANDARD").get<int>() == 1;
        const int chosen = expected.at("fields").at("VARIANT_IDX").get<int>();

        ScriptedToolkit tk;
        Session session;
        // The window gets the same case through the session, built from the batch record, so both
        // sides work from identical input.
        DesignCase dc = enteredCase(name.constData());
        openEntered(session, dc);
        ResultsWindow* results = openResults(session, tk);
        QVERIFY(results != nullptr);
        VariantsWindow* window = openVariants(results);
        QVERIFY(window != nullptr);
        QCOMPARE(window->windowTitle(), QStringLiteral("ВАРИАНТЫ ТЕПЛООБМЕННИКА"));
        const QTableView* table = tableOf(window);
        QCOMPARE(table->model()->rowCount(), rows);

        // Rows are compared in the batch tool's order, which the table keeps until a column is
        // sorted. The Number column shows the variant's own index.
        for (int r = 0; r < rows; ++r) {
            const json& v = variants.at(static_cast<std::size_t>(r));
            const int index = v.at("index").get<int>();
            QCOMPARE(cell(table, r, VariantColumn::Number), QString::number(index));
            QCOMPARE(cell(table, r, VariantColumn::InnerTube), tube(v.at("D1"), v.at("DELTA1")));
            QCOMPARE(cell(table, r, VariantColumn::OuterTube), tube(v.at("D2"), v.at("DELTA2")));
            QCOMPARE(cell(table, r, VariantColumn::W1), shown(v.at("W1")));
            QCOMPARE(cell(table, r, VariantColumn::W2), shown(v.at("W2")));
            const std::pair<VariantColumn, const char*> reached[] = {
                {VariantColumn::RE1, "RE1"},     {VariantColumn::RE2, "RE2"},
                {VariantColumn::KT, "KT"},       {VariantColumn::F_REQ, "F_REQ"},
                {VariantColumn::L_REQ, "L_REQ"}, {VariantColumn::DP1, "DP1"},
                {VariantColumn::DP2, "DP2"}};
            for (const auto& [column, key] : reached) {
                // What the batch tool leaves out, the pair never reached: the cell is empty.
                QCOMPARE(cell(table, r, column), v.contains(key) ? shown(v.at(key)) : QString());
            }
            const QString verdict = cell(table, r, VariantColumn::Verdict);
            // Only a standard case can mark a variant recommended, and only the accepted variant
            // whose index equals VARIANT_IDX. An accepted user's exchanger therefore reads
            // подходит.
            const bool recommended = standard && v.at("accepted").get<bool>() && index == chosen;
            if (recommended) {
                QCOMPARE(verdict, QStringLiteral("рекомендуется"));
            } else if (v.at("accepted").get<bool>()) {
                QCOMPARE(verdict, QStringLiteral("подходит"));
            } else if (v.at("rejected_by") == "velocity") {
                QVERIFY2(verdict.startsWith(QStringLiteral("скорость: W")), qPrintable(verdict));
            } else {
                QCOMPARE(v.at("rejected_by").get<std::string>(), std::string("pressure_drop"));
                QVERIFY2(verdict.startsWith(QStringLiteral("сопротивление: DP")),
                         qPrintable(verdict));
            }
            // The chosen pair stands out.
            const QModelIndex first = table->model()->index(r, 0);
            // The first cell has a background and a font only on the recommended row. On every
            // other row both roles are invalid.
            QCOMPARE(first.data(Qt::BackgroundRole).isValid(), recommended);
            QCOMPARE(first.data(Qt::FontRole).isValid(), recommended);
        }
    }

    void columnsSortByTheirNumbersOnAClick() {
        ScriptedToolkit tk;
        Session session;
        DesignCase dc = enteredCase("standard-liquid.json");
        openEntered(session, dc);
        VariantsWindow* window = openVariants(openResults(session, tk));
        QTableView* table = tableOf(window);
        QHeaderView* header = table->horizontalHeader();
        const int column = static_cast<int>(VariantColumn::KT);
        // The click point is the middle of the KT section, in the header viewport's own
        // coordinates. It is the section's left edge plus half its width, at half the header's
        // height.
        const QPoint middle(
            header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
            header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, middle);
        // The first click on a section sorts by that column and moves the sort indicator there.
        QCOMPARE(header->sortIndicatorSection(), column);
        // The sort role gives the raw number, or an invalid value for a pair that never reached
        // KT. The lambda collects the numbers in row order. If a number follows an empty cell it
        // returns the single value -1, so the size check fails unless the empty rows come last.
        const auto sortedValues = [table, column] {
            QList<double> values;
            int empties = 0;
            for (int r = 0; r < table->model()->rowCount(); ++r) {
                const QVariant v = table->model()->index(r, column).data(VariantsModel::kSortRole);
                if (v.isValid()) {
                    if (empties > 0) {
                        return QList<double>{-1};  // a value after an empty cell
                    }
                    values << v.toDouble();
                } else {
                    ++empties;
                }
            }
            return values;
        };
        // Ascending by the coefficient itself, the pairs that never reached it last.
        QList<double> values = sortedValues();
        // Of the 17 liquid variants, 16 have a coefficient, and those 16 must rise row by row.
        QCOMPARE(values.size(), 16);
        QVERIFY(std::is_sorted(values.begin(), values.end()));
        // A second click on the same section reverses the order. The numbers must then fall, which
        // is checked by reading them backwards, and the empty cell must still come last.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, middle);
        values = sortedValues();
        QCOMPARE(values.size(), 16);
        QVERIFY(std::is_sorted(values.rbegin(), values.rend()));
    }

    void selectedRowsCopyAsTabSeparatedText() {
        ScriptedToolkit tk;
        Session session;
        DesignCase dc = enteredCase("standard-liquid.json");
        openEntered(session, dc);
        std::vector<VariantOutcome> trace =
            batch::runCaseText(exampleText("standard-liquid.json")).variants;
        // VariantRows builds, from the batch trace and the case, the rows the table should show.
        // The expected copy therefore comes from the same rows.
        const std::vector<VariantRow> rows = VariantRows(trace, dc);
        VariantsWindow* window = openVariants(openResults(session, tk));
        QTableView* table = tableOf(window);
        // The clipboard is emptied first, so text left by an earlier copy cannot pass the
        // comparison.
        QApplication::clipboard()->clear();
        // Rows 1 (too fast) and 8 (chosen), selected in reverse order: the copy keeps the
        // table's order.
        table->selectionModel()->select(table->model()->index(7, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
        table->selectionModel()->select(table->model()->index(0, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QTest::mouseClick(control(window, "copyButton"), Qt::LeftButton);
        const QString copied = QApplication::clipboard()->text();
        // The expected copy is the TSV of the two rows in table order, with the headings,
        // converted to a QString by qtText.
        QCOMPARE(copied, qtText(tableTsv(VariantsExportTable({rows[0], rows[7]}))));
        // The chosen pair follows a newline, so it is a later line than the first. It starts with
        // its number and both tubes.
        QVERIFY(copied.contains(QStringLiteral("\n8\t57×4\t89×5\t")));
        // The copied text holds exactly three newline characters, for the headings and the two
        // rows.
        QCOMPARE(copied.count(QLatin1Char('\n')), 3);

        // Ctrl+C in the table does the same.
        QApplication::clipboard()->clear();
        // The key click reaches the table's copy shortcut only once the window is active and the
        // table has focus. The result must equal what the button copied.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        table->setFocus();
        QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), copied);
    }

    void wholeTableSavesAsCsv() {
        ScriptedToolkit tk;
        Session session;
        DesignCase dc = enteredCase("standard-liquid.json");
        openEntered(session, dc);
        std::vector<VariantOutcome> trace =
            batch::runCaseText(exampleText("standard-liquid.json")).variants;
        VariantsWindow* window = openVariants(openResults(session, tk));
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("варианты.csv"));
        QVERIFY(window->writeCsv(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray written = file.readAll();
        // The bytes written must equal tableCsv of the export table built from the batch tool's
        // variant rows for this case.
        QCOMPARE(written.toStdString(), tableCsv(VariantsExportTable(VariantRows(trace, dc))));
        // The file opens with the UTF-8 byte-order mark, followed by the number heading and a
        // comma.
        QVERIFY(written.startsWith("\xEF\xBB\xBF№,"));
        // Every line ends in CR LF: 18 of them, one for the headings and one for each of the 17
        // variants.
        QCOMPARE(written.count("\r\n"), 18);  // the headings and 17 rows
    }

    void wholeTableSavesAsAWorkbook() {
        ScriptedToolkit tk;
        Session session;
        openEntered(session, enteredCase("standard-liquid.json"));
        VariantsWindow* window = openVariants(openResults(session, tk));
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("варианты.xlsx"));
        QVERIFY(window->writeXlsx(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // A workbook is a zip archive; what is in it the tables' own tests read back.
        QVERIFY(file.read(4) == QByteArray("PK\x03\x04", 4));
        // The button asks for a file of its own kind.
        QTest::mouseClick(control(window, "saveXlsxButton"), Qt::LeftButton);
        // The dialog is found as a child by its object name. Emitting fileSelected stands for the
        // user accepting a file, and the file exists right after the signal.
        auto* dialog = window->findChild<QFileDialog*>(QStringLiteral("saveFileDialog"));
        QVERIFY(dialog != nullptr);
        QCOMPARE(dialog->defaultSuffix(), QStringLiteral("xlsx"));
        const QString chosen = dir.filePath(QStringLiteral("таблица.xlsx"));
        emit dialog->fileSelected(chosen);
        QVERIFY(QFile::exists(chosen));
        // A path inside a folder that does not exist makes writeXlsx return false.
        QVERIFY(!window->writeXlsx(QStringLiteral("/nonexistent-folder/варианты.xlsx")));
    }

    void csvThatCannotBeWrittenSaysWhy() {
        ScriptedToolkit tk;
        Session session;
        DesignCase dc = enteredCase("standard-liquid.json");
        openEntered(session, dc);
        VariantsWindow* window = openVariants(openResults(session, tk));
        const QString path = QStringLiteral("/nonexistent-folder/варианты.csv");
        // writeCsv reports the failure in two ways: it returns false, and it leaves a message box
        // named fileMessage as a child of the window.
        QVERIFY(!window->writeCsv(path));
        auto* message = window->findChild<QMessageBox*>(QStringLiteral("fileMessage"));
        QVERIFY(message != nullptr);
        // The message quotes the path between « and », and after a colon gives the reason. The
        // test does not fix the wording of the reason.
        QVERIFY2(message->text().startsWith(QStringLiteral("Не удалось записать файл «") + path +
                                            QStringLiteral("»: ")),
                 qPrintable(message->text()));
    }

    void saveButtonAsksForTheFile() {
        ScriptedToolkit tk;
        Session session;
        DesignCase dc = enteredCase("standard-liquid.json");
        openEntered(session, dc);
        VariantsWindow* window = openVariants(openResults(session, tk));
        QTest::mouseClick(control(window, "saveCsvButton"), Qt::LeftButton);
        auto* dialog = window->findChild<QFileDialog*>(QStringLiteral("saveFileDialog"));
        QVERIFY(dialog != nullptr);
        // The button shows the dialog and offers a CSV file through its default suffix.
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->defaultSuffix(), QStringLiteral("csv"));
        // The file the user accepts gets the table.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("таблица.csv"));
        // The path is emitted as the dialog would send it, and it must then exist, written by the
        // window.
        emit dialog->fileSelected(path);
        QVERIFY(QFile::exists(path));
    }

    void profileRunsFromInletToOutletOverTheRequiredLength() {
        ScriptedToolkit tk;
        Session session;
        DesignCase dc = enteredCase("standard-liquid.json");
        openEntered(session, dc);
        VariantsWindow* window = openVariants(openResults(session, tk));
        // With a result, the stack shows the chart view; the cases without a profile show a label
        // instead.
        auto* stack = control<QStackedWidget>(window, "variantsProfile");
        auto* view = control<QChartView>(window, "profileChart");
        QCOMPARE(stack->currentWidget(), view);
        const QList<QAbstractSeries*> series = view->chart()->series();
        // The five series stand in a fixed order, and the indexes below rely on it.
        QCOMPARE(series.size(), 5);  // medium, water, the line of the means, the two wall marks
        const auto* medium = qobject_cast<QLineSeries*>(series[0]);
        const auto* water = qobject_cast<QLineSeries*>(series[1]);
        QVERIFY(medium != nullptr && water != nullptr);
        // The x axis runs along the exchanger, starting at 0. There the medium stands at T1n and
        // the water at T2k.
        QCOMPARE(medium->at(0), QPointF(0, dc.T1n));
        QCOMPARE(water->at(0), QPointF(0, dc.T2k));
        // The last points are narrowed to float before the comparison, because QPointF holds
        // doubles while the case's fields are single precision. The medium's last x is the
        // required length L_REQ.
        QCOMPARE(static_cast<float>(medium->points().constLast().x()), dc.L_REQ);
        QCOMPARE(static_cast<float>(medium->points().constLast().y()), dc.T1k);
        QCOMPARE(static_cast<float>(water->points().constLast().y()), dc.T2n);
        // The means line joins the streams' mean temperatures, at the same place.
        const auto* means = qobject_cast<QLineSeries*>(series[2]);
        // The means line has two points at one x, forming a vertical line from TM2 to TM1. Each
        // end lies within 1e-4 of the case's value.
        QVERIFY(means != nullptr && means->count() == 2);
        QCOMPARE(means->at(0).x(), means->at(1).x());
        QVERIFY(qAbs(means->at(0).y() - dc.TM2) < 1e-4);
        QVERIFY(qAbs(means->at(1).y() - dc.TM1) < 1e-4);
        // The two wall marks are named after the wall temperatures T_ST1 and T_ST2, written as
        // FormatValue writes them and followed by a degree sign.
        QVERIFY(series[3]->name().endsWith(QString::fromStdString(FormatValue(dc.T_ST1)) +
                                           QStringLiteral(" °C")));
        QVERIFY(series[4]->name().endsWith(QString::fromStdString(FormatValue(dc.T_ST2)) +
                                           QStringLiteral(" °C")));
    }

    void equalRatesDrawStraightLines() {
        // The medium falls by as many kelvin as the water rises: equal heat-capacity rates.
        ScriptedToolkit tk;
        Session session;
        DesignCase dc = enteredCase("standard-balanced.json");
        openEntered(session, dc);
        // The example itself is checked first, in double, so the rest of the test rests on a case
        // that really has equal changes.
        QCOMPARE(double{dc.T1n} - dc.T1k, double{dc.T2k} - dc.T2n);
        VariantsWindow* window = openVariants(openResults(session, tk));
        QVERIFY(window != nullptr);
        auto* view = control<QChartView>(window, "profileChart");
        QCOMPARE(control<QStackedWidget>(window, "variantsProfile")->currentWidget(), view);
        const QList<QAbstractSeries*> series = view->chart()->series();
        // For the medium and the water series, every point must lie on the straight line between
        // the first and last points. The division needs the two ends at different x.
        for (int s : {0, 1}) {
            const QList<QPointF> points = qobject_cast<QLineSeries*>(series[s])->points();
            const QPointF first = points.constFirst();
            const QPointF last = points.constLast();
            for (const QPointF& p : points) {
                const double onLine = first.y() + (last.y() - first.y()) * (p.x() - first.x()) /
                                                      (last.x() - first.x());
                QVERIFY2(qAbs(p.y() - onLine) < 1e-9, qPrintable(series[s]->name()));
            }
        }
    }

    void noProfileWithoutAResult_data() {
        // Each row pairs an example that has no profile to draw with the window text its label
        // must show.
        QTest::addColumn<QString>("example");
        QTest::addColumn<QString>("message");
        QTest::newRow("no standard pair")
            << "standard-no-pair.json" << QString::fromUtf8(window_text::kNoStandardProfile);
        QTest::newRow("user's exchanger too lossy")
            << "nonstandard-rejected.json" << QString::fromUtf8(window_text::kNoUserProfile);
    }
    void noProfileWithoutAResult() {
        QFETCH(QString, example);
        QFETCH(QString, message);
        ScriptedToolkit tk;
        Session session;
        DesignCase dc = enteredCase(example.toLatin1().constData());
        openEntered(session, dc);
        VariantsWindow* window = openVariants(openResults(session, tk));
        auto* stack = control<QStackedWidget>(window, "variantsProfile");
        auto* label = control<QLabel>(window, "profileMessage");
        // Without a result, the stack turns to the label instead of the chart, and the label holds
        // the text for that kind of case.
        QCOMPARE(stack->currentWidget(), label);
        QCOMPARE(label->text(), message);
    }

    void followsTheSessionsCalculation() {
        ScriptedToolkit tk;
        Session session;
        openEntered(session, enteredCase("standard-liquid.json"));
        ResultsWindow* results = openResults(session, tk);
        VariantsWindow* window = openVariants(results);
        // The table's texts as first calculated, kept to compare against after each change to the
        // session.
        const QStringList before = shownRows(tableOf(window));
        auto* outOfDate = control<QLabel>(window, "variantsOutOfDate");
        QVERIFY(outOfDate != nullptr);
        QVERIFY(!outOfDate->isVisible());

        // Back to the input: the window stays. A looser limit for the water: the table stays
        // as it was calculated, under a line that says it is out of date.
        QTest::mouseClick(control(results, "F5_K2"), Qt::LeftButton);
        // Going back to the input leaves the same window object open.
        QCOMPARE(VariantsWindow::existing(), window);
        session.enterRow(14, 8);
        QVERIFY(outOfDate->isVisible());
        QCOMPARE(outOfDate->text(),
                 QStringLiteral("Исходные данные изменены после расчета — нажмите РАСЧЕТ"));
        QCOMPARE(shownRows(tableOf(window)), before);

        // The next calculation: pairs 5 to 7 and 9 pass now, and the window shows it.
        session.calculate();
        QCOMPARE(VariantsWindow::existing(), window);
        QVERIFY(!outOfDate->isVisible());
        const QStringList after = shownRows(tableOf(window));
        // The pair chosen now comes from the session's snapshot. Row r of the table holds pair r +
        // 1, so pair 8 stands in row 7 and the chosen pair in row chosen − 1.
        const std::int16_t chosen = session.snapshot()->result.VARIANT_IDX;
        QVERIFY(after != before);
        QVERIFY(before[7].endsWith(QStringLiteral("\tрекомендуется")));
        QVERIFY(chosen != 8);
        QVERIFY(after[chosen - 1].endsWith(QStringLiteral("\tрекомендуется")));
        // Pair 8 is still accepted but no longer chosen, so it now reads подходит.
        QVERIFY(after[7].endsWith(QStringLiteral("\tподходит")));

        // A calculation that fails (the water leaving hotter than the medium enters) leaves
        // the last one on the screen, out of date.
        session.enterRow(5, 95);
        // Every row the session lists as needing to be entered again is entered again with the
        // value it already holds, before the calculation is tried.
        for (std::int16_t row : session.rowsToEnterAgain()) {
            session.enterRow(row, session.value(row));
        }
        // The failing calculation throws CalculationFailure. The same window stays open, showing
        // the rows of the last calculation that worked, under the out-of-date line.
        QVERIFY_THROWS_EXCEPTION(CalculationFailure, session.calculate());
        QCOMPARE(VariantsWindow::existing(), window);
        QCOMPARE(shownRows(tableOf(window)), after);
        QVERIFY(outOfDate->isVisible());

        // The end of the calculation closes it.
        session.enterRow(5, 35);
        for (std::int16_t row : session.rowsToEnterAgain()) {
            session.enterRow(row, session.value(row));
        }
        results = openResults(session, tk);
        QVERIFY(results != nullptr);
        QVERIFY(!outOfDate->isVisible());
        // F5_K3 closes the results and the variants window with them, so existing() then gives
        // null.
        QTest::mouseClick(control(results, "F5_K3"), Qt::LeftButton);
        QVERIFY(VariantsWindow::existing() == nullptr);
    }

    void variantsButtonHidesNothingAndAnswersItsAccessKey() {
        ScriptedToolkit tk;
        Session session;
        DesignCase dc = enteredCase("standard-liquid.json");
        openEntered(session, dc);
        ResultsWindow* results = openResults(session, tk);
        auto* button = control<QPushButton>(results, "variantsButton");
        // The ampersand before the Cyrillic А makes that letter the button's access key.
        QCOMPARE(button->text(), QStringLiteral("В&АРИАНТЫ"));
        // The button must not overlap any of these controls, and it must lie wholly inside the
        // results window.
        for (const char* designed : {"F5_T", "F5_WARNINGS", "F5_K1", "F5_K2", "F5_K3"}) {
            QVERIFY2(!button->geometry().intersects(control(results, designed)->geometry()),
                     designed);
        }
        QVERIFY(results->rect().contains(button->geometry()));
        // The window has to be active for Alt+А to reach it. The key event carries the letter's
        // Unicode code as the key and the lower-case letter as its text.
        results->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(results));
        QTest::sendKeyEvent(QTest::Click, results, Qt::Key(QChar(u'А').unicode()),
                            QStringLiteral("а"), Qt::AltModifier);
        // QTRY_VERIFY keeps processing events until the window appears or the timeout passes.
        QTRY_VERIFY(VariantsWindow::existing() != nullptr);
    }
};

int runVariantsWindowTests(int argc, char* argv[]) {
    // QTest::qExec runs every test slot of the object and reads its options from argc and argv.
    VariantsWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace hx::test

#include "variants_window_test.moc"
