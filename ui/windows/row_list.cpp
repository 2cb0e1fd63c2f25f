#include "ui/windows/row_list.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>

namespace hx {

RowList::RowList(QWidget* parent) : QListWidget(parent) {
    // QListWidget compares UTF-16 code units; every entry begins with two blanks and its
    // one-digit number, so this order is the order of the rows.
    setSortingEnabled(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

namespace {
/// Tells a marked entry apart without reading its colour or its sign.
constexpr int kMarkedRole = Qt::UserRole + 1;
const QColor kMarkedText(192, 0, 0);
}  // namespace

void RowList::addEntry(const QString& text, bool marked) {
    auto* item = new QListWidgetItem(text);
    if (marked) {
        item->setForeground(kMarkedText);
        QFont bold = font();
        bold.setBold(true);
        item->setFont(bold);
        item->setIcon(style()->standardIcon(QStyle::SP_MessageBoxWarning));
        item->setData(kMarkedRole, true);
    }
    addItem(item);
    sortItems(Qt::AscendingOrder);
}

bool RowList::isMarked(int position) const {
    const QListWidgetItem* entry = item(position);
    return entry != nullptr && entry->data(kMarkedRole).toBool();
}

void RowList::removeEntry(int position) {
    delete takeItem(position);
}

void RowList::clearChoice() {
    const QSignalBlocker quiet(this);
    setCurrentRow(-1);
    clearSelection();
}

void RowList::markChoice(int position) {
    const QSignalBlocker quiet(this);
    setCurrentRow(position);
}

void RowList::mouseReleaseEvent(QMouseEvent* event) {
    QListWidget::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const QListWidgetItem* item = itemAt(event->position().toPoint());
    if (item != nullptr && item == currentItem()) {
        emit entryChosen(row(item));
    }
}

void RowList::keyPressEvent(QKeyEvent* event) {
    const int before = currentRow();
    QListWidget::keyPressEvent(event);
    const int after = currentRow();
    if (after >= 0 && after != before) {
        emit entryChosen(after);
    }
}

}  // namespace hx
