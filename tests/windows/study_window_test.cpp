// The study window: opened from the results by its button or Alt+И, its default study of the
// calculated case against single runs of the batch tool, the chart's curves, gaps, bands and
// marker, the table and what leaves the window, large studies off the GUI thread, and how it
// follows the session's calculations.

#include <QApplication>
#include <QCheckBox>
#include <QChart>
#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QProgressBar>
#include <QPushButton>
#include <QScatterSeries>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QValueAxis>
#include <nlohmann/json.hpp>

#include "batch/case_runner.h"
#include "session/session.h"
#include "study/study_labels.h"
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
    openEntered(session, batch::runCaseText(exampleText(example)).dc);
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

    // The default study of the standard example: T2k over its row's whole range, 101 points,
    // each what the batch tool gives for the case with that one value.
    void defaultStudyIsTheWholeRangeOfT2k() {
        ScriptedToolkit tk;
        Session session;
        StudyWindow* w = openStudy(session, tk, "standard-liquid.json");
        QVERIFY(w != nullptr);
        QCOMPARE(w->windowTitle(), QStringLiteral("ИССЛЕДОВАНИЕ"));
        QCOMPARE(w->settings().parameter, StudyParameter::T2k);
        QCOMPARE(control<QDoubleSpinBox>(w, "studyFrom")->value(), 20.0);
        QCOMPARE(control<QDoubleSpinBox>(w, "studyTo")->value(), 100.0);
        QCOMPARE(control<QSpinBox>(w, "studyPoints")->value(), 101);
        QVERIFY(w->complete());
        QCOMPARE(w->points().size(), std::size_t{101});
        const json object = json::parse(exampleText("standard-liquid.json"));
        for (std::size_t i : {0, 19, 50, 88}) {
            json changed = object;
            changed["T2k"] = double{w->points()[i].value};
            const batch::CaseOutcome run = batch::runCase(changed);
            if (run.status == batch::ExitStatus::Ok) {
                QCOMPARE(w->points()[i].result(StudyQuantity::G2).value(), run.dc.G2);
                if (w->points()[i].outcome == PointOutcome::Recommended) {
                    QCOMPARE(w->points()[i].result(StudyQuantity::L_REQ).value(), run.dc.L_REQ);
                }
            } else {
                QCOMPARE(w->points()[i].failure.message, run.errorMessage);
            }
        }
    }
};

int runStudyWindowTests(int argc, char* argv[]) {
    StudyWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace hx::test

#include "study_window_test.moc"
