#pragma once

#include <QString>
#include <QWidget>
#include <functional>

#include "tables/export_table.h"

class QHBoxLayout;
class QTableView;

namespace hx {

/// What a table pane's controls are called: the object names its window's tests and the
/// access keys know them by, the captions of its save dialogs and its buttons' least height.
struct TablePaneNames {
    const char* table;        ///< the view
    const char* copy;         ///< КОПИРОВАТЬ
    const char* saveCsv;      ///< СОХРАНИТЬ CSV
    const char* saveXlsx;     ///< СОХРАНИТЬ XLSX
    const char* csvCaption;   ///< the dialog that saves the CSV file
    const char* xlsxCaption;  ///< the dialog that saves the workbook
    int buttonHeight;         ///< [px]
};

/// A window's table with what takes it out of the window: КОПИРОВАТЬ (and Ctrl+C in the table)
/// copies the selected rows, in the order shown, with the heading row, as tab-separated text;
/// СОХРАНИТЬ CSV and СОХРАНИТЬ XLSX save the whole table, each through a dialog that offers a
/// file named after the table. The variants and the study windows show their tables through it.
///
/// The pane has a page's margins around it, which a window may take away.
///
/// The window sets the view's model (a sorting proxy over the model of its rows, or that model
/// itself) and gives the table as it leaves the program, its rows in the order of the model's
/// rows.
class TablePane : public QWidget {
    Q_OBJECT

  public:
    explicit TablePane(const TablePaneNames& names, QWidget* parent = nullptr);

    QTableView* view() const { return view_; }
    /// The row of the pane's buttons, where a window puts its own beside them.
    QHBoxLayout* buttons() const { return buttons_; }

    /// The table the pane copies and saves, made when it is needed, and the name its files are
    /// offered under for a suffix ("csv" gives "Варианты теплообменника.csv").
    void setTable(std::function<ExportTable()> table,
                  std::function<QString(const char* suffix)> fileName);

    /// Copies the selected rows with the heading row to the clipboard; nothing when none is
    /// selected.
    void copySelection();
    /// Write the whole table as CSV, or as an Excel workbook, to `path`, replacing the file only
    /// once it is written whole. On failure show a message naming the file and the reason, and
    /// return false.
    bool writeCsv(const QString& path);
    bool writeXlsx(const QString& path);

  private:
    TablePaneNames names_;
    QTableView* view_;
    QHBoxLayout* buttons_;
    std::function<ExportTable()> table_;
    std::function<QString(const char*)> fileName_;
};

}  // namespace hx
