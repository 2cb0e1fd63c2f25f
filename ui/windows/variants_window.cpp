#include "ui/windows/variants_window.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "report/variants_table.h"
#include "session/session.h"
#include "ui/windows/controls.h"
#include "ui/windows/profile_view.h"
#include "ui/windows/table_pane.h"
#include "ui/windows/variants_model.h"
#include "ui/windows/window_manners.h"
#include "ui/windows/window_texts.h"

namespace hx {
namespace {

const QColor kGrey(128, 128, 128);  // the results window's background
/// Around the table in the window: the margins of the window and of its tab (44 px with the
/// usual style) and the side borders of a window manager's frame [px].
constexpr int kWindowAllowance = 56;

}  // namespace

VariantsWindow::VariantsWindow(Session& session)
    : session_(session),
      outOfDate_(makeOutOfDateLine(this, "variantsOutOfDate")),
      model_(new VariantsModel(this)),
      sorted_(new VariantsSortModel(this)),
      tabs_(new QTabWidget(this)),
      pane_(new TablePane({"variantsTable", "copyButton", "saveCsvButton", "saveXlsxButton",
                           window_text::kSaveCsvCaption, window_text::kSaveCsvCaption, 32})),
      table_(pane_->view()),
      profile_(new ProfileView) {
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
    table_->setModel(sorted_);
    table_->setSortingEnabled(true);
    table_->sortByColumn(static_cast<int>(VariantColumn::Number), Qt::AscendingOrder);
    table_->setFont(arialFont(9));
    pane_->buttons()->addStretch();
    pane_->setTable([this] { return VariantsExportTable(model_->rows()); },
                    [](const char* suffix) {
                        return qtText(window_text::kVariantsFileName) + QLatin1Char('.') +
                               QLatin1String(suffix);
                    });

    profile_->setObjectName(QStringLiteral("variantsProfile"));
    tabs_->setObjectName(QStringLiteral("variantsTabs"));
    tabs_->addTab(pane_, qtText(window_text::kTableTab));
    tabs_->addTab(profile_, qtText(window_text::kProfileTab));
    // As in the results window, above everything it qualifies.
    outOfDate_->setMargin(4);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(outOfDate_);
    layout->addWidget(tabs_);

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
    pane_->copySelection();
}

bool VariantsWindow::writeCsv(const QString& path) {
    return pane_->writeCsv(path);
}

bool VariantsWindow::writeXlsx(const QString& path) {
    return pane_->writeXlsx(path);
}

}  // namespace hx
