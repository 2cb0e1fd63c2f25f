#include "ui/windows/table_pane.h"

#include <QAbstractProxyModel>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>
#include <utility>

#include "tables/xlsx_workbook.h"
#include "ui/windows/controls.h"
#include "ui/windows/file_dialogs.h"
#include "ui/windows/window_texts.h"

namespace hx {

TablePane::TablePane(const TablePaneNames& names, QWidget* parent)
    : QWidget(parent), names_(names), view_(new QTableView), buttons_(new QHBoxLayout) {
    view_->setObjectName(QString::fromLatin1(names.table));
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->verticalHeader()->hide();
    view_->verticalHeader()->setDefaultSectionSize(view_->fontMetrics().height() + 6);
    view_->horizontalHeader()->setStretchLastSection(true);
    view_->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // Ctrl+C in the table copies the selected rows as the button does.
    auto* copyKey = new QShortcut(QKeySequence::Copy, view_);
    copyKey->setContext(Qt::WidgetShortcut);
    connect(copyKey, &QShortcut::activated, this, [this] { copySelection(); });

    QPushButton* copy =
        makeTableButton(this, names.copy, window_text::kCopyButton, names.buttonHeight);
    QPushButton* csv =
        makeTableButton(this, names.saveCsv, window_text::kSaveCsvButton, names.buttonHeight);
    QPushButton* xlsx =
        makeTableButton(this, names.saveXlsx, window_text::kSaveXlsxButton, names.buttonHeight);
    for (QPushButton* button : {copy, csv, xlsx}) {
        buttons_->addWidget(button);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(view_);
    layout->addLayout(buttons_);

    connect(copy, &QPushButton::clicked, this, [this] { copySelection(); });
    connect(csv, &QPushButton::clicked, this, [this] {
        askFileToSave(this, names_.csvCaption, fileName_("csv"), window_text::kCsvFilter, "csv",
                      [this](const QString& path) { writeCsv(path); });
    });
    connect(xlsx, &QPushButton::clicked, this, [this] {
        askFileToSave(this, names_.xlsxCaption, fileName_("xlsx"), window_text::kXlsxFilter, "xlsx",
                      [this](const QString& path) { writeXlsx(path); });
    });
}

void TablePane::setTable(std::function<ExportTable()> table,
                         std::function<QString(const char* suffix)> fileName) {
    table_ = std::move(table);
    fileName_ = std::move(fileName);
}

void TablePane::copySelection() {
    const QModelIndexList selected = selectedRowsInOrder(view_);
    if (selected.isEmpty() || !table_) {
        return;
    }
    // The rows as the view shows them, taken from the model's rows through the sorting proxy
    // where the view has one.
    const auto* proxy = qobject_cast<const QAbstractProxyModel*>(view_->model());
    ExportTable rows = table_();
    const std::vector<std::vector<ExportCell>> whole = std::move(rows.rows);
    rows.rows.clear();
    for (const QModelIndex& index : selected) {
        const int row = proxy != nullptr ? proxy->mapToSource(index).row() : index.row();
        rows.rows.push_back(whole[static_cast<std::size_t>(row)]);
    }
    QGuiApplication::clipboard()->setText(qtText(tableTsv(rows)));
}

bool TablePane::writeCsv(const QString& path) {
    return writeWholeFile(this, path, [this] { return tableCsv(table_()); });
}

bool TablePane::writeXlsx(const QString& path) {
    return writeWholeFile(this, path, [this] { return tableXlsx(table_()); });
}

}  // namespace hx
