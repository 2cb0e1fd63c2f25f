#pragma once

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "core/calculation.h"

class QPushButton;
class QTabWidget;
class QTableView;

namespace hx {

struct DesignCase;
class ProfileView;
class VariantsModel;
class VariantsSortModel;

/// The variants window: every tube pair the screening examined (or the user's exchanger), with
/// its velocities, flow numbers, coefficient, area, length, pressure drops and why it was or was
/// not taken, in a sortable table; and the temperatures along the recommended exchanger.
///
/// It shows what a finished calculation left and computes nothing of its own beyond the
/// profile's curve. The selected rows copy to the clipboard as tab-separated text; the whole
/// table saves as CSV (for scripts) or as an Excel workbook (for people).
class VariantsWindow : public QWidget {
    Q_OBJECT

  public:
    VariantsWindow();

    /// The variants window that is open, if any: there is at most one.
    static VariantsWindow* existing();

    /// Shows the outcomes of a finished calculation: `trace` as the run recorded it, `dc` as it
    /// left the design case, `hasResult` whether it found an exchanger.
    void showCalculation(const DesignCase& dc, const std::vector<VariantOutcome>& trace,
                         bool hasResult);

    /// Copies the selected rows, in the order shown, with the heading row, as tab-separated
    /// text to the clipboard.
    void copySelection();
    /// Writes the whole table as CSV to `path`, replacing the file only once the text is
    /// written whole. On failure shows a message naming the file and the reason, and returns
    /// false.
    bool writeCsv(const QString& path);
    /// Writes the whole table as an Excel workbook to `path`, as writeCsv does.
    bool writeXlsx(const QString& path);

  private:
    /// Writes `bytes()` to `path`, replacing the file only once they are written whole; on
    /// failure (of either) shows a message naming the file and the reason.
    bool writeFile(const QString& path, const std::function<std::string()>& bytes);

    VariantsModel* model_;
    VariantsSortModel* sorted_;
    QTabWidget* tabs_;
    QTableView* table_;
    ProfileView* profile_;
    QPushButton* copyButton_;
    QPushButton* saveButton_;
    QPushButton* saveXlsxButton_;
};

}  // namespace hx
