#include "ui/windows/row_list.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace hx {

RowList::RowList(QWidget* parent) : QListWidget(parent) {
    // QListWidget compares UTF-16 code units; every entry begins with two blanks and its
    // one-digit number, so this order is the order of the rows.
    setSortingEnabled(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void RowList::addEntry(const QString& text) {
    addItem(text);
    sortItems(Qt::AscendingOrder);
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
