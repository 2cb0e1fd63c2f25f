#include "batch/case_pdf.h"

#include <QApplication>
#include <QString>
#include <memory>

#include "fluids/chosen_fluid.h"
#include "report/data_sheet.h"
#include "report/sheet_tables.h"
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

/// A widget application on the offscreen platform, for as long as the writing lasts: the chart
/// of the data sheet is a graphics scene, which needs one; no display is opened. None where the
/// program made one already and keeps its own.
class OffscreenApplication {
  public:
    OffscreenApplication() {
        if (QCoreApplication::instance() == nullptr) {
            qInstallMessageHandler(criticalOnly);
            qputenv("QT_QPA_PLATFORM", "offscreen");
            application_ = std::make_unique<QApplication>(argc_, argv_);
        }
    }

  private:
    int argc_ = 1;
    char name_[15] = "hxcooler-batch";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> application_;
};

}  // namespace

bool writeCasePdf(const CaseOutcome& outcome, const std::string& caseFile,
                  const std::string& file) {
    const OffscreenApplication application;
    CalculationSnapshot shown;
    shown.result = outcome.record;
    shown.variants = outcome.variants;
    shown.hasResult = outcome.hasResult;
    shown.report = outcome.report;
    shown.warnings = outcome.warnings;
    const DataSheet sheet =
        DesignDataSheet(sheetCaseToday(shown.result.USER_NAME, caseFile, outcome.itemTag),
                        shown.result, shown.variants, shown.warnings,
                        outcome.fluid ? fluids::fluidDescription(*outcome.fluid) : std::string());
    return writePrintoutPdf(shown, sheet, QString::fromStdString(file));
}

bool writeTaskPdf(const TaskOutput& task, const std::string& caseFile, const std::string& itemTag,
                  const std::string& file) {
    const OffscreenApplication application;
    DataSheet sheet = task.sheet;
    sheet.caseTable = CaseSheetTable(sheetCaseToday(task.userName, caseFile, itemTag));
    return writeReportPdf(task.userName, task.printout, QString::fromStdString(file),
                          DataSheetPage{std::move(sheet), task.profile});
}

}  // namespace hx::batch
