#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "session/calculation_snapshot.h"
#include "session/session_observers.h"

class QLabel;
class QTabWidget;
class QTableView;

namespace hx {

class ProfileView;
class TablePane;
class Session;
class VariantsModel;
class VariantsSortModel;

/// The variants window: every tube pair the screening examined (or the user's exchanger), with
/// its velocities, flow numbers, coefficient, area, length, pressure drops and why it was or was
/// not taken, in a sortable table; and the temperatures along the recommended exchanger.
///
/// A view of the session's last calculation: it shows what that calculation left and computes
/// nothing of its own beyond the profile's curve; a new calculation refreshes it, and while the
/// input differs from what it was calculated from, a red line above the tabs says so. The
/// selected rows copy to the clipboard as tab-separated text; the whole table saves as CSV (for
/// scripts) or as an Excel workbook (for people).
class VariantsWindow : public QWidget {
    Q_OBJECT

  public:
    /// Shows the session's last calculation, which must exist.
    explicit VariantsWindow(Session& session);

    /// The variants window that is open, if any: there is at most one.
    static VariantsWindow* existing();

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
    /// The session's last calculation.
    void showCalculation();

    Session& session_;
    std::shared_ptr<const CalculationSnapshot> shown_;
    QLabel* outOfDate_;  ///< above the tabs while the input has changed since
    VariantsModel* model_;
    VariantsSortModel* sorted_;
    QTabWidget* tabs_;
    TablePane* pane_;
    QTableView* table_;  ///< the pane's
    ProfileView* profile_;
    Subscription subscription_;
};

}  // namespace hx
