// The study window: opened from the results by its button or Alt+И, its default study of the
// calculated case against single runs of the batch tool, the chart's curves, gaps, bands and
// marker, the table and what leaves the window, large studies off the GUI thread, and how it
// follows the session's calculations.

#include <QApplication>
#include <QChart>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScatterSeries>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QValueAxis>
#include <cmath>
#include <nlohmann/json.hpp>

#include "batch/case_runner.h"
#include "session/session.h"
#include "study/study_labels.h"
#include "study/study_table.h"
#include "tables/export_table.h"
#include "tests/study/point_case.h"
#include "tests/ui/scripted_toolkit.h"
#include "tests/windows/test_classes.h"
#include "tests/windows/window_test_support.h"
#include "ui/windows/results_window.h"
#include "ui/windows/study_chart.h"
#include "ui/windows/study_window.h"

namespace hx::test {

namespace {

using nlohmann::json;

std::string exampleText(const char* name) {
    QFile file(QStringLiteral(HX_EXAMPLES_DIR "/") + QString::fromLatin1(name));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll().toStdString();
}

/// Opens the results of an example and, from them, the study window by its button.
StudyWindow* openStudy(Session& session, Toolkit& tk, const char* example) {
    openEntered(session, batch::runCaseText(exampleText(example)).record);
    ResultsWindow* results = openResults(session, tk);
    if (results == nullptr) {
        return nullptr;
    }
    QTest::mouseClick(control(results, "studyButton"), Qt::LeftButton);
    return StudyWindow::existing();
}

/// The curves of one result on the chart: its runs of points, in order.
std::vector<QLineSeries*> runsOf(StudyWindow* w, StudyQuantity q) {
    std::vector<QLineSeries*> runs;
    const QString prefix = QString::fromUtf8(studyQuantityName(q).data()) + QStringLiteral(" — ");
    for (QAbstractSeries* s : control<StudyChart>(w, "studyChart")->currentChart()->series()) {
        if (auto* line = qobject_cast<QLineSeries*>(s);
            line != nullptr && s->type() == QAbstractSeries::SeriesTypeLine &&
            line->name().startsWith(prefix)) {
            runs.push_back(line);
        }
    }
    return runs;
}

}  // namespace

class StudyWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() { closeAllWindows(); }

    // The default study of the standard example: T2k around its calculated 35 °C where the
    // case has a recommended pair, at most 101 points on round values, each what the batch tool
    // gives for the case with that one value; the table writes them as a person does.
    void defaultStudyIsWhereTheCaseHasAResult() {
        ScriptedToolkit tk;
        Session session;
        StudyWindow* w = openStudy(session, tk, "standard-liquid.json");
        QVERIFY(w != nullptr);
        QCOMPARE(w->windowTitle(), QStringLiteral("ИССЛЕДОВАНИЕ"));
        QCOMPARE(w->settings().parameter, StudyParameter::T2k);
        const double from = control<QDoubleSpinBox>(w, "studyFrom")->value();
        const double to = control<QDoubleSpinBox>(w, "studyTo")->value();
        QVERIFY2(20 < from && from < 35 && 35 < to && to < 90,
                 qPrintable(QStringLiteral("%1 .. %2").arg(from).arg(to)));
        QCOMPARE(control<QSpinBox>(w, "studyPoints")->value(), 101);
        QVERIFY(w->complete());
        QVERIFY(w->points().size() > 50 && w->points().size() <= 101);
        const QAbstractItemModel* table = control<QTableView>(w, "studyTable")->model();
        for (std::size_t i = 0; i < w->points().size(); ++i) {
            const StudyPoint& p = w->points()[i];
            QCOMPARE(p.outcome, PointOutcome::Recommended);
            // A round value, written with at most two decimals ("27.8", "28", "28.2").
            QVERIFY2(std::fabs(p.value * 10 - std::round(p.value * 10)) < 1e-3,
                     qPrintable(QString::number(p.value, 'g', 9)));
            const QString text = table->index(static_cast<int>(i), 0).data().toString();
            QVERIFY2(text.size() <= 4 && !text.contains(QLatin1Char('e')), qPrintable(text));
        }
        const json object = json::parse(exampleText("standard-liquid.json"));
        for (std::size_t i : {std::size_t{0}, std::size_t{19}, w->points().size() - 1}) {
            const batch::CaseOutcome run = batch::runCaseObject(
                hx::testing::pointCase(object, StudyParameter::T2k, w->points()[i].value));
            if (run.status == batch::ExitStatus::Ok) {
                QCOMPARE(w->points()[i].result(StudyQuantity::G2).value(), run.record.G2);
                if (w->points()[i].outcome == PointOutcome::Recommended) {
                    QCOMPARE(w->points()[i].result(StudyQuantity::L_REQ).value(), run.record.L_REQ);
                }
            } else {
                QCOMPARE(w->points()[i].failure.message, run.failure->message);
            }
        }
    }

    void studyButtonHidesNothingAndAnswersItsAccessKey() {
        ScriptedToolkit tk;
        Session session;
        openEntered(session, batch::runCaseText(exampleText("standard-liquid.json")).record);
        ResultsWindow* results = openResults(session, tk);
        QVERIFY(results != nullptr);
        auto* button = control<QPushButton>(results, "studyButton");
        QCOMPARE(button->text(), QStringLiteral("&ИССЛЕДОВАНИЕ"));
        for (const char* other :
             {"F5_T", "F5_WARNINGS", "F5_K1", "F5_K2", "F5_K3", "F5_PDF", "variantsButton"}) {
            QVERIFY2(!button->geometry().intersects(control(results, other)->geometry()), other);
        }
        QVERIFY(results->rect().contains(button->geometry()));
        results->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(results));
        QTest::sendKeyEvent(QTest::Click, results, Qt::Key(QChar(u'И').unicode()),
                            QStringLiteral("и"), Qt::AltModifier);
        QTRY_VERIFY(StudyWindow::existing() != nullptr);
        // One study window: the button shows the one that is open.
        StudyWindow* first = StudyWindow::existing();
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(StudyWindow::existing(), first);
        // The end of the calculation closes it with the results.
        QTest::mouseClick(control(results, "F5_K3"), Qt::LeftButton);
        QVERIFY(StudyWindow::existing() == nullptr);
    }

    // The curves break where a point has no value; the bands stand where the pair changes,
    // their labels naming the pair or the reason; the dashed line and the markers stand at the
    // calculated T2k of 35 °C.
    void chartShowsCurvesGapsBandsAndTheCalculatedValue() {
        ScriptedToolkit tk;
        Session session;
        StudyWindow* w = openStudy(session, tk, "standard-liquid.json");
        QVERIFY(w != nullptr);
        // From the bound T2n = 20 °C itself (taken just above it) to 99 °C, by 1.
        w->setRange(20, 99, 80);
        const std::vector<StudyPoint>& points = w->points();
        // No pair at the first points (the water flow is enormous there), none from 90 °C on.
        std::size_t first = 0;
        while (first < points.size() && !points[first].result(StudyQuantity::L_REQ)) {
            ++first;
        }
        std::size_t last = points.size() - 1;
        while (last > first && !points[last].result(StudyQuantity::L_REQ)) {
            --last;
        }
        QVERIFY(first > 0 && last + 1 < points.size() && points[last].value < 90);
        const std::vector<QLineSeries*> length = runsOf(w, StudyQuantity::L_REQ);
        QVERIFY(!length.empty());
        QCOMPARE(length.front()->at(0).x(), double{points[first].value});
        QCOMPARE(length.back()->at(length.back()->count() - 1).x(), double{points[last].value});
        const std::vector<QLineSeries*> water = runsOf(w, StudyQuantity::G2);
        QCOMPARE(water.front()->at(0).x(), double{points[0].value});
        int legendEntries = 0;
        QChart* chart = control<StudyChart>(w, "studyChart")->currentChart();
        for (QLineSeries* run : length) {
            for (QLegendMarker* m : chart->legend()->markers(run)) {
                legendEntries += m->isVisible() ? 1 : 0;
            }
        }
        QCOMPARE(legendEntries, 1);

        const std::vector<DrawnBand> bands = control<StudyChart>(w, "studyChart")->drawnBands();
        QVERIFY(bands.size() >= 5);
        QVERIFY2(bands.front().label.startsWith(QStringLiteral("нет пары: скорость")),
                 qPrintable(bands.front().label));
        QCOMPARE(bands.back().label, QStringLiteral("T2к не ниже T1н"));
        QCOMPARE(bands.back().outcome, PointOutcome::Failed);
        QVERIFY(std::fabs(bands.back().from - 89.5) < 1e-4);  // half-way from 89 to 90
        QCOMPARE(points.size(), std::size_t{80});
        bool calculatedPair = false;
        for (std::size_t b = 0; b < bands.size(); ++b) {
            QVERIFY(bands[b].from <= bands[b].to);
            if (b > 0) {
                QCOMPARE(bands[b].from, bands[b - 1].to);  // no hole, no overlap
            }
            if (bands[b].from < 35 && 35 < bands[b].to) {
                QCOMPARE(bands[b].label, QStringLiteral("№ 8: 57×4 / 89×5"));
                calculatedPair = true;
            }
        }
        QVERIFY(calculatedPair);

        QLineSeries* line = nullptr;
        int markers = 0;
        for (QAbstractSeries* series : chart->series()) {
            if (series->name() == QStringLiteral("Расчет: T2к = 35 гр.Цельс.")) {
                line = qobject_cast<QLineSeries*>(series);
            }
            if (auto* dots = qobject_cast<QScatterSeries*>(series)) {
                QCOMPARE(dots->at(0).x(), 35.0);
                ++markers;
            }
        }
        QVERIFY(line != nullptr);
        QCOMPARE(line->at(0).x(), 35.0);
        QCOMPARE(markers, 3);  // one on each curve shown: L_REQ, F_REQ, G2
    }

    // Each unit has its own axis, coloured as its curve; results of one unit share one.
    void axesFollowTheUnitsOfTheChosenResults() {
        ScriptedToolkit tk;
        Session session;
        StudyWindow* w = openStudy(session, tk, "standard-liquid.json");
        QVERIFY(w != nullptr);
        const std::size_t shown = w->points().size();
        const auto titles = [w] {
            QStringList list;
            QChart* chart = control<StudyChart>(w, "studyChart")->currentChart();
            for (QAbstractAxis* axis : chart->axes(Qt::Vertical)) {
                list << axis->titleText();
            }
            return list;
        };
        QCOMPARE(titles(), QStringList({QStringLiteral("L_REQ, м"), QStringLiteral("F_REQ, м2"),
                                        QStringLiteral("G2, кг/с")}));
        for (const char* name : {"studyShow_L_REQ", "studyShow_F_REQ", "studyShow_G2"}) {
            control<QCheckBox>(w, name)->setChecked(false);
        }
        control<QCheckBox>(w, "studyShow_DP1")->setChecked(true);
        control<QCheckBox>(w, "studyShow_DP2")->setChecked(true);
        QCOMPARE(titles(), QStringList({QStringLiteral("DP1, DP2, ат")}));
        control<QCheckBox>(w, "studyShow_NSEC")->setChecked(true);
        QCOMPARE(titles(),
                 QStringList({QStringLiteral("DP1, DP2, ат"), QStringLiteral("NSEC, шт.")}));
        // Neither the study nor its table changes with what is drawn.
        QCOMPARE(w->points().size(), shown);
    }

    // The axes read as a person writes: ticks on round steps, labels with the step's digits;
    // the sizes (L_REQ, F_REQ) from zero, so that their proportional curves stay apart; the
    // table keeps at least a third of the window.
    void axesOnRoundTicksSizesFromZeroTableAThird() {
        ScriptedToolkit tk;
        Session session;
        StudyWindow* w = openStudy(session, tk, "standard-liquid.json");
        QVERIFY(w != nullptr);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QChart* chart = control<StudyChart>(w, "studyChart")->currentChart();
        for (QAbstractAxis* a : chart->axes()) {
            auto* axis = qobject_cast<QValueAxis*>(a);
            QVERIFY(axis != nullptr);
            const QString title = axis->titleText();
            QCOMPARE(axis->tickType(), QValueAxis::TicksDynamic);
            // A round step: 1, 2, 2.5 or 5 times a power of ten.
            const double step = axis->tickInterval();
            const double mantissa = step / std::pow(10.0, std::floor(std::log10(step)));
            QVERIFY2(std::fabs(mantissa - 1) < 1e-9 || std::fabs(mantissa - 2) < 1e-9 ||
                         std::fabs(mantissa - 2.5) < 1e-9 || std::fabs(mantissa - 5) < 1e-9,
                     qPrintable(title + QStringLiteral(": ") + QString::number(step)));
            // Both ends on a tick, a few ticks between them.
            const double ticks = (axis->max() - axis->min()) / step;
            QVERIFY2(std::fabs(ticks - std::round(ticks)) < 1e-6 && ticks >= 2 && ticks <= 10,
                     qPrintable(title));
            QVERIFY(std::fabs(axis->min() / step - std::round(axis->min() / step)) < 1e-6);
            QVERIFY2(!axis->labelFormat().contains(QLatin1Char('g')), qPrintable(title));
            if (title.startsWith(QStringLiteral("L_REQ")) ||
                title.startsWith(QStringLiteral("F_REQ"))) {
                QCOMPARE(axis->min(), 0.0);
            }
        }
        auto* table = control<QTableView>(w, "studyTable");
        QVERIFY2(table->height() * 3 >= w->height(),
                 qPrintable(QStringLiteral("%1 of %2 px").arg(table->height()).arg(w->height())));
        w->resize(w->width(), w->height() + 300);
        QTRY_VERIFY(table->height() * 3 >= w->height());
    }

    // Tab walks the controls in the order they stand: the range's row, then the results to draw
    // and the section length beside them, then the chart, the table and its buttons.
    void tabFollowsTheControlsOnTheScreen() {
        ScriptedToolkit tk;
        Session session;
        StudyWindow* w = openStudy(session, tk, "standard-liquid.json");
        QVERIFY(w != nullptr);
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w));
        control(w, "studyParameter")->setFocus();
        QStringList walked{QApplication::focusWidget()->objectName()};
        const auto tab = [&walked] {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            walked << QApplication::focusWidget()->objectName();
        };
        while (walked.back() != QStringLiteral("studyTable") && walked.size() < 30) {
            tab();
        }
        // Tab moves between the table's cells; its buttons follow it.
        control(w, "studyCopy")->setFocus();
        walked << QApplication::focusWidget()->objectName();
        for (int i = 0; i < 4; ++i) {
            tab();
        }
        const QStringList expected{"studyParameter",  "studyFrom",          "studyTo",
                                   "studyPoints",     "studyWholeRange",    "studyShow_L_REQ",
                                   "studyShow_F_REQ", "studyShow_G2",       "studyShow_KT",
                                   "studyShow_DP1",   "studyShow_DP2",      "studyShow_DT_MEAN",
                                   "studyShow_NSEC",  "studySectionLength", "studyChart",
                                   "studyTable",      "studyCopy",          "studySaveCsv",
                                   "studySaveXlsx",   "studySavePng",       "studyParameter"};
        QCOMPARE(walked, expected);
    }

    // The table: one row per point with the headings and units, the failure's whole message as
    // the tooltip of its verdict.
    void tableListsEveryPoint() {
        ScriptedToolkit tk;
        Session session;
        StudyWindow* w = openStudy(session, tk, "standard-liquid.json");
        QVERIFY(w != nullptr);
        w->showWholeRange();
        auto* table = control<QTableView>(w, "studyTable");
        QAbstractItemModel* model = table->model();
        QCOMPARE(model->rowCount(), 79);  // 21 to 99 by 1
        QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("T2к\nгр.Цельс."));
        QCOMPARE(model->headerData(static_cast<int>(StudyColumn::NSEC), Qt::Horizontal).toString(),
                 QStringLiteral("NSEC по 6 м\nшт."));
        const ExportTable expected = studyTable(w->points(), StudyParameter::T2k, true, 6.0f);
        for (int r : {0, 19, 69}) {
            for (int c = 0; c < kStudyColumns; ++c) {
                QCOMPARE(model->index(r, c).data().toString(),
                         QString::fromStdString(
                             expected.rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]
                                 .text));
            }
        }
        const QModelIndex failed = model->index(69, static_cast<int>(StudyColumn::Verdict));
        QCOMPARE(model->index(69, 0).data().toString(), QStringLiteral("90"));
        QCOMPARE(failed.data().toString(), QStringLiteral("T2к не ниже T1н"));
        QCOMPARE(failed.data(Qt::ToolTipRole).toString(),
                 QString::fromStdString(w->points()[69].failure.message));
    }

    // The selected rows copy with the headings; the whole table saves as CSV and as a workbook,
    // the chart as PNG, each through a dialog that offers a file of its kind named after the
    // parameter; a file that cannot be written says so.
    void tableAndChartLeaveTheWindow() {
        ScriptedToolkit tk;
        Session session;
        StudyWindow* w = openStudy(session, tk, "standard-liquid.json");
        QVERIFY(w != nullptr);
        w->showWholeRange();
        const ExportTable whole = studyTable(w->points(), StudyParameter::T2k, true, 6.0f);

        auto* table = control<QTableView>(w, "studyTable");
        table->selectionModel()->select(table->model()->index(19, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
        table->selectionModel()->select(table->model()->index(69, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QTest::mouseClick(control(w, "studyCopy"), Qt::LeftButton);
        ExportTable two = whole;
        two.rows = {whole.rows[19], whole.rows[69]};
        QCOMPARE(QGuiApplication::clipboard()->text(), QString::fromStdString(tableTsv(two)));

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString csv = dir.filePath(QStringLiteral("исследование.csv"));
        QVERIFY(w->writeCsv(csv));
        QFile csvFile(csv);
        QVERIFY(csvFile.open(QIODevice::ReadOnly));
        QCOMPARE(csvFile.readAll().toStdString(), tableCsv(whole));

        const QString xlsx = dir.filePath(QStringLiteral("исследование.xlsx"));
        QVERIFY(w->writeXlsx(xlsx));
        QFile xlsxFile(xlsx);
        QVERIFY(xlsxFile.open(QIODevice::ReadOnly));
        QVERIFY(xlsxFile.read(4) == QByteArray("PK\x03\x04", 4));  // a zip archive

        const QString png = dir.filePath(QStringLiteral("исследование.png"));
        QVERIFY(w->writePng(png));
        const QImage image(png);
        QVERIFY(!image.isNull());
        QVERIFY(image.width() > 200 && image.height() > 100);

        const std::pair<const char*, const char*> buttons[] = {
            {"studySaveCsv", "csv"}, {"studySaveXlsx", "xlsx"}, {"studySavePng", "png"}};
        for (const auto& [name, suffix] : buttons) {
            QTest::mouseClick(control(w, name), Qt::LeftButton);
            auto* dialog = w->findChild<QFileDialog*>(QStringLiteral("saveFileDialog"));
            QVERIFY(dialog != nullptr);
            QCOMPARE(dialog->defaultSuffix(), QString::fromLatin1(suffix));
            QVERIFY2(dialog->selectedFiles().value(0).endsWith(QStringLiteral("Исследование T2k.") +
                                                               QString::fromLatin1(suffix)),
                     qPrintable(dialog->selectedFiles().value(0)));
            const QString chosen = dir.filePath(QStringLiteral("выбранный.") + suffix);
            emit dialog->fileSelected(chosen);
            QVERIFY(QFile::exists(chosen));
            dialog->close();
            // Deleted once closed, before the next button asks again.
            QTRY_VERIFY(w->findChild<QFileDialog*>(QStringLiteral("saveFileDialog")) == nullptr);
        }
        QVERIFY(!w->writeCsv(QStringLiteral("/nonexistent-folder/исследование.csv")));
        QTRY_VERIFY(w->findChild<QMessageBox*>(QStringLiteral("fileMessage")) != nullptr);
    }

    // A study of more than 1 001 points runs on its own thread: the window answers, the
    // progress bar counts, and the points arrive whole.
    void largeStudyRunsOffTheGuiThread() {
        ScriptedToolkit tk;
        Session session;
        StudyWindow* w = openStudy(session, tk, "standard-liquid.json");
        QVERIFY(w != nullptr);
        w->show();
        QSignalSpy shown(w, &StudyWindow::studyShown);
        w->setRange(21, 71, 5001);  // by 0.01
        QVERIFY(w->studying());
        QVERIFY(control<QProgressBar>(w, "studyProgress")->isVisible());
        QVERIFY(control<QPushButton>(w, "studyCancel")->isVisible());
        QVERIFY(shown.wait(60000));
        QVERIFY(!w->studying());
        QVERIFY(w->complete());
        QCOMPARE(w->points().size(), std::size_t{5001});
        QCOMPARE(w->points().back().value, 71.0f);
        QVERIFY(!control<QProgressBar>(w, "studyProgress")->isVisible());
        QCOMPARE(control<QTableView>(w, "studyTable")->model()->rowCount(), 5001);
    }

    // ОТМЕНА stops a large study and keeps the points done so far; a new setting in the middle
    // of one replaces it, and the one replaced never arrives.
    void largeStudyCanBeStoppedOrReplaced() {
        ScriptedToolkit tk;
        Session session;
        StudyWindow* w = openStudy(session, tk, "standard-liquid.json");
        QVERIFY(w != nullptr);
        w->show();
        QSignalSpy shown(w, &StudyWindow::studyShown);
        w->setRange(21, 71, kMaxStudyPoints);
        QTest::mouseClick(control(w, "studyCancel"), Qt::LeftButton);
        QVERIFY(shown.wait(60000));
        QVERIFY(!w->complete());
        QVERIFY(w->points().size() < std::size_t{kMaxStudyPoints});
        QCOMPARE(control<QLabel>(w, "studyStatus")->text(),
                 QStringLiteral("Исследование остановлено: рассчитано %1 точек из 10001.")
                     .arg(w->points().size()));

        w->setRange(21, 71, kMaxStudyPoints);
        QVERIFY(w->studying());
        w->setRange(24, 44, 11);  // at once, in the GUI thread, by 2
        QVERIFY(!w->studying());
        QCOMPARE(w->points().size(), std::size_t{11});
        QTest::qWait(300);
        QCOMPARE(w->points().size(), std::size_t{11});
        QVERIFY(w->complete());
        QCOMPARE(control<QLabel>(w, "studyStatus")->text(), QString());
    }

    // A view of the last calculation: a changed input marks it out of date, a new calculation
    // studies the new case with the parameter kept.
    void followsTheSessionsCalculations() {
        ScriptedToolkit tk;
        Session session;
        StudyWindow* w = openStudy(session, tk, "standard-liquid.json");
        QVERIFY(w != nullptr);
        w->show();
        w->setParameter(StudyParameter::G1);
        // Around the calculated 1.5 kg/s, never at the flow of 0 the row refuses.
        QVERIFY(control<QDoubleSpinBox>(w, "studyFrom")->value() > 0.0);
        QVERIFY(control<QDoubleSpinBox>(w, "studyFrom")->value() < 1.5);
        QVERIFY(control<QDoubleSpinBox>(w, "studyTo")->value() > 1.5);
        auto* outOfDate = control<QLabel>(w, "studyOutOfDate");
        QVERIFY(!outOfDate->isVisible());
        session.enterRow(13, 0.3f);  // DELTAP1
        QVERIFY(outOfDate->isVisible());
        session.calculate();
        QVERIFY(!outOfDate->isVisible());
        QCOMPARE(w->settings().parameter, StudyParameter::G1);
        // The points are now those of the new case.
        json object = json::parse(exampleText("standard-liquid.json"));
        object["DELTAP1"] = 0.3f;
        for (std::size_t i : {1, 2, 5}) {
            object["G1"] = double{w->points()[i].value};
            const batch::CaseOutcome run = batch::runCaseObject(object);
            QCOMPARE(w->points()[i].pair, run.record.VARIANT_IDX);
            QCOMPARE(w->points()[i].result(StudyQuantity::DP1).value(), run.record.DP1);
        }
    }

    // The user's own exchanger: its section length is a parameter, the count is of its own
    // sections, and the catalogue's lengths are not offered.
    void usersExchangerStudiesItsSectionLength() {
        ScriptedToolkit tk;
        Session session;
        StudyWindow* w = openStudy(session, tk, "nonstandard-accepted.json");
        QVERIFY(w != nullptr);
        auto* parameter = control<QComboBox>(w, "studyParameter");
        QVERIFY(parameter->findData(static_cast<int>(StudyParameter::L)) >= 0);
        QVERIFY(!control<QComboBox>(w, "studySectionLength")->isEnabled());
        w->setParameter(StudyParameter::L);
        QVERIFY(control<QDoubleSpinBox>(w, "studyFrom")->value() <= 6.0);
        QVERIFY(control<QDoubleSpinBox>(w, "studyTo")->value() >= 6.0);
        w->showWholeRange();  // (0.1, 30) on round values inside
        QCOMPARE(control<QDoubleSpinBox>(w, "studyFrom")->value(), 0.5);
        QCOMPARE(control<QDoubleSpinBox>(w, "studyTo")->value(), 29.5);
        w->setRange(6, 6, 1);
        // 13 sections of 6 m, as the example's report says.
        QCOMPARE(w->points().front().result(StudyQuantity::NSEC).value(), 13.0f);

        Session standardSession;
        StudyWindow* standard = nullptr;
        closeAllWindows();
        standard = openStudy(standardSession, tk, "standard-liquid.json");
        QVERIFY(control<QComboBox>(standard, "studyParameter")
                    ->findData(static_cast<int>(StudyParameter::L)) < 0);
    }

    // A study of T1н carries the properties typed at TM1 = 65 °C along with it: the table shows
    // TM1 and the properties there, and beyond 75 °C the points are marked and noted.
    void farExtrapolatedPointsAreMarkedAndNoted() {
        ScriptedToolkit tk;
        Session session;
        StudyWindow* w = openStudy(session, tk, "standard-liquid.json");
        QVERIFY(w != nullptr);
        w->setParameter(StudyParameter::T1n);
        w->setRange(60, 160, 11);
        const QAbstractItemModel* model = control<QTableView>(w, "studyTable")->model();
        const int mark = model->columnCount() - 1;
        QCOMPARE(model->headerData(mark, Qt::Horizontal).toString(),
                 QStringLiteral("Свойства среды"));
        QCOMPARE(model->headerData(kStudyColumns, Qt::Horizontal).toString(),
                 QStringLiteral("TM1\nгр.Цельс."));
        QCOMPARE(model->index(5, mark).data().toString(), QString());  // T1н = 110: TM1 = 75
        QCOMPARE(model->index(6, mark).data().toString(), QStringLiteral("экстраполированы"));
        const QString note = control<QLabel>(w, "studyStatus")->text();
        QVERIFY2(note.contains(QStringLiteral("TM1 = 65, TM2 = 27.5")), qPrintable(note));
        w->setRange(60, 110, 6);
        QCOMPARE(control<QLabel>(w, "studyStatus")->text(), QString());
    }
};

int runStudyWindowTests(int argc, char* argv[]) {
    StudyWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace hx::test

#include "study_window_test.moc"
