// The study of a rating: opened from its results by the button or Alt+И, its parameters, a study
// of the water's flow against the batch tool's sweep of the same case, the chart of the outlets
// and the duty, and the ranges and parameters it refuses, naming them.

#include <QAbstractButton>
#include <QApplication>
#include <QChart>
#include <QComboBox>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLineSeries>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "batch/sweep_tool.h"
#include "rating/rate_exchanger.h"
#include "rating_study/rating_parameter.h"
#include "report/number_text.h"
#include "session/session.h"
#include "tests/rating/rating_cases.h"
#include "tests/ui/scripted_toolkit.h"
#include "tests/windows/test_classes.h"
#include "tests/windows/window_test_support.h"
#include "ui/windows/rating_results_window.h"
#include "ui/windows/rating_study_window.h"
#include "ui/windows/rating_window.h"
#include "ui/windows/start_window.h"
#include "ui/windows/study_chart.h"

namespace hx::test {

namespace {

using nlohmann::json;

QString examplePath(const char* name) {
    return QStringLiteral(HX_EXAMPLES_DIR "/") + QString::fromLatin1(name);
}

/// A rating of an example calculated from the start window, its results open.
struct RatedExample {
    Session session;
    ScriptedToolkit tk{{"Иванов И.И."}};
    StartWindow start{session, tk};
    RatingResultsWindow* results = nullptr;

    RatedExample(const char* example, bool ownTubes) {
        start.show();
        if (ownTubes) {
            QTest::mouseClick(control(&start, "F1_O1"), Qt::LeftButton);
        }
        QTest::mouseClick(control(&start, "F1_TASK_RATING"), Qt::LeftButton);
        QTest::mouseClick(control(&start, "F1_K3"), Qt::LeftButton);
        RatingWindow* rating = start.ratingWindow();
        if (rating == nullptr || !rating->openFile(examplePath(example))) {
            return;
        }
        QTest::mouseClick(control(rating, "RATING_CALC"), Qt::LeftButton);
        results = rating->resultsWindow();
    }

    ~RatedExample() {
        if (RatingStudyWindow* w = RatingStudyWindow::existing()) {
            w->close();
        }
        if (results != nullptr) {
            results->close();
        }
    }

    /// The study opened by the results' button, its first study shown.
    RatingStudyWindow* openStudy() const {
        QTest::mouseClick(control(results, "RATING_STUDY"), Qt::LeftButton);
        RatingStudyWindow* w = RatingStudyWindow::existing();
        if (w != nullptr && w->studying()) {
            QSignalSpy(w, &RatingStudyWindow::studyShown).wait(10000);
        }
        return w;
    }
};

/// Sets the range and waits for the study on its thread.
bool studyRange(RatingStudyWindow* w, double from, double to, int count) {
    QSignalSpy shown(w, &RatingStudyWindow::studyShown);
    w->setRange(from, to, count);
    return shown.wait(10000);
}

/// The names of the chart's curves that carry a legend's entry.
std::set<QString> curveNames(RatingStudyWindow* w) {
    std::set<QString> names;
    for (QAbstractSeries* s : control<StudyChart>(w, "studyChart")->currentChart()->series()) {
        if (s->type() == QAbstractSeries::SeriesTypeLine) {
            names.insert(s->name().section(QStringLiteral(" — "), 0, 0));
        }
    }
    return names;
}

}  // namespace

class RatingStudyTest : public QObject {
    Q_OBJECT

  private slots:
    // Alt+И opens it (no other key of the results window is И), its list offers the eight inputs
    // in order, and G2 from 2 to 10 in 5 points gives the batch tool's sweep point for point:
    // the table's T1k, T2k and Q in the report's digits, the chart the outlets and the duty.
    void aStudyOfTheWaterFlowIsTheBatchToolsSweep() {
        RatedExample rated("rating-oil-pair8.json", false);
        QVERIFY(rated.results != nullptr);
        std::vector<QKeySequence> keys;
        for (const QAbstractButton* b : rated.results->findChildren<QAbstractButton*>()) {
            if (!b->shortcut().isEmpty()) {
                keys.push_back(b->shortcut());
            }
        }
        QCOMPARE(std::count(keys.begin(), keys.end(), QKeySequence(QStringLiteral("Alt+И"))), 1);
        rated.results->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(rated.results));
        QTest::sendKeyEvent(QTest::Click, rated.results, Qt::Key(QChar(u'И').unicode()),
                            QStringLiteral("и"), Qt::AltModifier);
        QTRY_VERIFY(RatingStudyWindow::existing() != nullptr);
        RatingStudyWindow* w = RatingStudyWindow::existing();
        QTRY_VERIFY_WITH_TIMEOUT(!w->studying(), 10000);

        auto* list = control<QComboBox>(w, "studyParameter");
        QCOMPARE(list->count(), static_cast<int>(kRatingParameters.size()));
        for (int i = 0; i < list->count(); ++i) {
            QCOMPARE(list->itemData(i).toInt(), static_cast<int>(kRatingParameters[i]));
        }
        QCOMPARE(list->itemText(0), QStringLiteral("G2 — расход воды, кг/с"));
        QCOMPARE(list->itemText(4), QStringLiteral("N — число секций, шт"));
        QCOMPARE(w->settings().parameter, RatingParameter::G2);
        QVERIFY(!w->points().empty());

        QVERIFY(studyRange(w, 2, 10, 5));
        QVERIFY(w->complete());
        QCOMPARE(w->points().size(), std::size_t{5});

        std::ostringstream out;
        std::ostringstream err;
        QFile file(examplePath("rating-oil-pair8.json"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        batch::runSweep("G2=2:10:5", file.readAll().toStdString(), batch::SweepFormat::Json, out,
                        err);
        std::istringstream lines(out.str());
        const QAbstractItemModel* table = control<QTableView>(w, "studyTable")->model();
        QCOMPARE(table->rowCount(), 5);
        int k = 0;
        for (std::string line; std::getline(lines, line); ++k) {
            const json point = json::parse(line);
            QVERIFY(k < 5);
            QCOMPARE(w->points()[k].value, point["sweep"]["value"].get<float>());
            // 10 kg/s drives the water beyond 5 m/s: refused alike.
            QCOMPARE(w->points()[k].ok(), point["ok"].get<bool>());
            if (!w->points()[k].ok()) {
                QCOMPARE(w->points()[k].failure.message,
                         point["error"]["message"].get<std::string>());
                continue;
            }
            const json& r = point["results"];
            QCOMPARE(w->points()[k].result->T1k, r["T1k"].get<float>());
            for (const auto& [column, key] : {std::pair{1, "T1k"}, {2, "T2k"}, {3, "Q"}}) {
                QCOMPARE(table->index(k, column).data().toString(),
                         QString::fromStdString(FormatValue(r[key].get<float>())));
            }
        }
        QCOMPARE(k, 5);
        QCOMPARE(curveNames(w),
                 (std::set<QString>{QStringLiteral("T1k"), QStringLiteral("T2k"),
                                    QStringLiteral("Q"), QStringLiteral("Расчет: G2 = 3 кг/с")}));

        if (!qEnvironmentVariableIsEmpty("HX_RATING_SCREENSHOTS")) {
            w->resize(1180, 1000);  // the chart at its full height
            QApplication::processEvents();
            w->grab().save(qEnvironmentVariable("HX_RATING_SCREENSHOTS") +
                           QStringLiteral("/rating-study.png"));
        }
    }

    // At the size it opens at, and in a window as low as a small screen leaves it, the chart has
    // the height its axes need: each vertical axis' title whole along the plot, not cut to "…".
    void theChartKeepsItsAxesWholeInALowWindow() {
        const RatingInputs in = oilCooler();
        const RatingOutcome out = rateExchanger(in);
        for (const QSize size : {RatingStudyWindow().size(), QSize(900, 600)}) {
            RatingStudyWindow w;
            w.resize(size);
            QSignalSpy shown(&w, &RatingStudyWindow::studyShown);
            w.showRating(in, out);
            QVERIFY(shown.wait(10000));
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            QCOMPARE(w.size(), size);
            auto* view = control<StudyChart>(&w, "studyChart");
            QChart* chart = view->currentChart();
            QTRY_VERIFY(chart->plotArea().height() > 0);
            const QList<QAbstractAxis*> axes = chart->axes(Qt::Vertical);
            QCOMPARE(axes.size(), 2);  // the temperatures and the duty
            for (QAbstractAxis* axis : axes) {
                const int title =
                    QFontMetrics(axis->titleFont()).horizontalAdvance(axis->titleText());
                QVERIFY2(chart->plotArea().height() >= title,
                         qPrintable(QStringLiteral("%1 × %2: %3 of %4 px for \"%5\"")
                                        .arg(size.width())
                                        .arg(size.height())
                                        .arg(chart->plotArea().height())
                                        .arg(title)
                                        .arg(axis->titleText())));
            }
        }
    }

    // An inlet of a medium typed at the two inlets cannot be studied, and a range beyond what the
    // parameter admits is not run: each says so in the status line, naming the parameter.
    void refusalsNameTheParameter() {
        RatedExample own("rating-own-medium.json", true);
        QVERIFY(own.results != nullptr);
        RatingStudyWindow* w = own.openStudy();
        QVERIFY(w != nullptr);
        w->setParameter(RatingParameter::T1n);
        auto* status = control<QLabel>(w, "studyStatus");
        QVERIFY2(status->text().contains(QStringLiteral("Исследование по T1н невозможно")),
                 qPrintable(status->text()));
        QVERIFY(w->points().empty());
        QCOMPARE(control<QTableView>(w, "studyTable")->model()->rowCount(), 0);

        w->setParameter(RatingParameter::G2);
        QTRY_VERIFY_WITH_TIMEOUT(!w->studying(), 10000);
        const std::vector<RatingStudyPoint> before = w->points();
        QVERIFY(!before.empty());
        w->setRange(1, 150, 5);
        QVERIFY(!w->studying());
        QCOMPARE(status->text(),
                 QStringLiteral("Диапазон G2 от 1 до 150 кг/с не исследуется: G2 допускается от 0 "
                                "до 100 кг/с."));
        QCOMPARE(w->points().size(), before.size());
    }
};

int runRatingStudyTests(int argc, char* argv[]) {
    RatingStudyTest test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace hx::test

#include "rating_study_test.moc"
