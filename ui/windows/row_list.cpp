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

namespace {
/// Tells a marked entry apart without reading its colour or its sign.
constexpr int kMarkedRole = Qt::UserRole + 1;
// Red on pink: the entry keeps its width and its height, which the narrow designed lists have
// no room to spare for a sign or a bolder font.
const QColor kMarkedText(192, 0, 0);
const QColor kMarkedBackground(255, 200, 200);
}  // namespace

void RowList::addEntry(const QString& text, bool marked) {
    auto* item = new QListWidgetItem(text);
    if (marked) {
        item->setForeground(kMarkedText);
        item->setBackground(kMarkedBackground);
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

void RowList::focusInEvent(QFocusEvent* event) {
    const bool chosen = currentRow() >= 0;
    QListWidget::focusInEvent(event);
    // Qt makes the first entry current, without choosing it, when the focus comes by Tab: the
    // arrow keys would then start from it, and the first row could never be chosen from the
    // keyboard. Until an entry is chosen none is current, and Down chooses the first.
    if (!chosen && currentRow() >= 0) {
        const QSignalBlocker quiet(this);
        setCurrentRow(-1);
    }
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
