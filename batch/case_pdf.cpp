#include "batch/case_pdf.h"

#include <QApplication>
#include <QString>
#include <memory>

#include "report/data_sheet.h"
#include "session/calculation_snapshot.h"
#include "ui/windows/printout_pdf.h"

namespace hx::batch {

namespace {

/// Qt's own notes (a missing runtime folder, fonts) are no business of a script that asked for a
/// PDF: only its critical messages go on to the standard error.
void criticalOnly(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        qt_message_output(type, context, message);
    }
}

}  // namespace

bool writeCasePdf(const CaseOutcome& outcome, const std::string& caseFile,
                  const std::string& file) {
    // The chart of the data sheet is a graphics scene, which needs a widget application; no
    // display is opened. A program that made one already keeps its own.
    int argc = 1;
    char name[] = "hxcooler-batch";
    char* argv[] = {name, nullptr};
    std::unique_ptr<QApplication> application;
    if (QCoreApplication::instance() == nullptr) {
        qInstallMessageHandler(criticalOnly);
        qputenv("QT_QPA_PLATFORM", "offscreen");
        application = std::make_unique<QApplication>(argc, argv);
    }
    CalculationSnapshot shown;
    shown.result = outcome.record;
    shown.variants = outcome.variants;
    shown.hasResult = outcome.hasResult;
    shown.report = outcome.report;
    shown.warnings = outcome.warnings;
    const DataSheet sheet =
        DesignDataSheet(sheetCaseToday(shown.result.USER_NAME, caseFile, outcome.itemTag),
                        shown.result, shown.variants, shown.warnings);
    return writePrintoutPdf(shown, sheet, QString::fromStdString(file));
}

}  // namespace hx::batch
