#include "ui/windows/variants_window.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

#include "report/variants_table.h"
#include "session/session.h"
#include "tables/xlsx_workbook.h"
#include "ui/windows/controls.h"
#include "ui/windows/file_dialogs.h"
#include "ui/windows/profile_view.h"
#include "ui/windows/variants_model.h"
#include "ui/windows/window_manners.h"
#include "ui/windows/window_texts.h"

namespace hx {
namespace {

const QColor kGrey(128, 128, 128);  // the results window's background
/// Around the table in the window: the margins of the window and of its tab (44 px with the
/// usual style) and the side borders of a window manager's frame [px].
constexpr int kWindowAllowance = 56;

QPushButton* button(QWidget* parent, const char* name, const char* caption) {
    return makeTableButton(parent, name, caption, 32);
}

}  // namespace

VariantsWindow::VariantsWindow(Session& session)
    : session_(session),
      outOfDate_(makeOutOfDateLine(this, "variantsOutOfDate")),
      model_(new VariantsModel(this)),
      sorted_(new VariantsSortModel(this)),
      tabs_(new QTabWidget(this)),
      table_(new QTableView),
      profile_(new ProfileView),
      copyButton_(button(this, "copyButton", window_text::kCopyButton)),
      saveButton_(button(this, "saveCsvButton", window_text::kSaveCsvButton)),
      saveXlsxButton_(button(this, "saveXlsxButton", window_text::kSaveXlsxButton)) {
    setObjectName(QStringLiteral("HX_VARIANTS"));
    makeAddedWindow(this);
    setWindowTitle(qtText(window_text::kVariantsCaption));
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(arialFont(9));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, kGrey);
    setPalette(p);

    sorted_->setSourceModel(model_);
    table_->setObjectName(QStringLiteral("variantsTable"));
    table_->setModel(sorted_);
    table_->setSortingEnabled(true);
    table_->sortByColumn(static_cast<int>(VariantColumn::Number), Qt::AscendingOrder);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setAlternatingRowColors(false);
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    table_->setFont(arialFont(9));
    // Ctrl+C in the table copies the selected rows as the button does.
    auto* copyKey = new QShortcut(QKeySequence::Copy, table_);
    copyKey->setContext(Qt::WidgetShortcut);
    connect(copyKey, &QShortcut::activated, this, [this] { copySelection(); });

    auto* tablePage = new QWidget;
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(copyButton_);
    buttons->addWidget(saveButton_);
    buttons->addWidget(saveXlsxButton_);
    buttons->addStretch();
    auto* tableLayout = new QVBoxLayout(tablePage);
    tableLayout->addWidget(table_);
    tableLayout->addLayout(buttons);

    profile_->setObjectName(QStringLiteral("variantsProfile"));
    tabs_->setObjectName(QStringLiteral("variantsTabs"));
    tabs_->addTab(tablePage, qtText(window_text::kTableTab));
    tabs_->addTab(profile_, qtText(window_text::kProfileTab));
    // As in the results window, above everything it qualifies.
    outOfDate_->setMargin(4);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(outOfDate_);
    layout->addWidget(tabs_);

    connect(copyButton_, &QPushButton::clicked, this, [this] { copySelection(); });
    connect(saveButton_, &QPushButton::clicked, this, [this] {
        askFileToSave(this, window_text::kSaveCsvCaption, qtText(window_text::kCsvFileName),
                      window_text::kCsvFilter, "csv",
                      [this](const QString& path) { writeCsv(path); });
    });
    connect(saveXlsxButton_, &QPushButton::clicked, this, [this] {
        askFileToSave(this, window_text::kSaveCsvCaption, qtText(window_text::kXlsxFileName),
                      window_text::kXlsxFilter, "xlsx",
                      [this](const QString& path) { writeXlsx(path); });
    });
    resize(1140, 540);
    table_->setFocus();

    subscription_ = session_.subscribe([this](unsigned changes) {
        if ((changes & SessionChange::kCalculation) != 0) {
            showCalculation();
        } else {
            outOfDate_->setVisible(session_.changedSinceCalculation());
        }
    });
    showCalculation();
}

VariantsWindow* VariantsWindow::existing() {
    return visibleWindowOf<VariantsWindow>();
}

void VariantsWindow::showCalculation() {
    shown_ = session_.snapshot();
    outOfDate_->setVisible(session_.changedSinceCalculation());
    if (!shown_) {
        return;
    }
    model_->setRows(VariantRows(shown_->variants, shown_->result));
    table_->resizeColumnsToContents();
    // The table at least as wide as its columns need, so that no cell (a verdict that names
    // both limits) is cut to "…": the window widens with it. On a narrower screen the last
    // column gives way.
    int columns = 0;
    for (int c = 0; c < table_->horizontalHeader()->count(); ++c) {
        columns += table_->horizontalHeader()->sectionSize(c);
    }
    const int needed =
        columns + 2 * table_->frameWidth() + table_->verticalScrollBar()->sizeHint().width();
    table_->setMinimumWidth(
        std::min(needed, screen()->availableGeometry().width() - kWindowAllowance));
    layout()->activate();
    profile_->showExchanger(shown_->result, shown_->hasResult);
}

void VariantsWindow::copySelection() {
    const QModelIndexList selected = selectedRowsInOrder(table_);
    if (selected.isEmpty()) {
        return;
    }
    std::vector<VariantRow> rows;
    rows.reserve(static_cast<std::size_t>(selected.size()));
    for (const QModelIndex& index : selected) {
        rows.push_back(model_->rows()[static_cast<std::size_t>(sorted_->mapToSource(index).row())]);
    }
    QGuiApplication::clipboard()->setText(qtText(tableTsv(VariantsExportTable(rows))));
}

bool VariantsWindow::writeCsv(const QString& path) {
    return writeWholeFile(this, path,
                          [this] { return tableCsv(VariantsExportTable(model_->rows())); });
}

bool VariantsWindow::writeXlsx(const QString& path) {
    return writeWholeFile(this, path,
                          [this] { return tableXlsx(VariantsExportTable(model_->rows())); });
}

}  // namespace hx
