#include "ui/windows/variants_model.h"

#include <QColor>
#include <QFont>

#include "ui/windows/controls.h"

namespace hx {
namespace {
const QColor kChosenBackground(255, 255, 192);  // the light yellow of the start window
}  // namespace

void VariantsModel::setRows(std::vector<VariantRow> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

int VariantsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int VariantsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kVariantColumns;
}

QVariant VariantsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= kVariantColumns) {
        return {};
    }
    const VariantRow& row = rows_[static_cast<std::size_t>(index.row())];
    const TableCell& cell = row.cells[static_cast<std::size_t>(index.column())];
    switch (role) {
        case Qt::DisplayRole:
            return qtText(cell.text);
        case kSortRole:
            return cell.order ? QVariant(*cell.order) : QVariant();
        case Qt::TextAlignmentRole:
            return index.column() == static_cast<int>(VariantColumn::Verdict)
                       ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                       : QVariant(Qt::AlignRight | Qt::AlignVCenter);
        case Qt::BackgroundRole:
            return row.recommended ? QVariant(kChosenBackground) : QVariant();
        case Qt::FontRole:
            if (row.recommended) {
                QFont bold;
                bold.setBold(true);
                return bold;
            }
            return {};
        default:
            return {};
    }
}

QVariant VariantsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= kVariantColumns) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    // The unit on a line of its own keeps the columns as narrow as their numbers.
    return qtText(VariantHeading(static_cast<VariantColumn>(section)))
        .replace(QStringLiteral(", "), QStringLiteral("\n"));
}

bool VariantsSortModel::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    const QVariant a = left.data(VariantsModel::kSortRole);
    const QVariant b = right.data(VariantsModel::kSortRole);
    if (!a.isValid() || !b.isValid()) {
        // Empty cells last in either direction: the largest when ascending, the smallest when
        // descending.
        return sortOrder() == Qt::AscendingOrder ? a.isValid() && !b.isValid()
                                                 : !a.isValid() && b.isValid();
    }
    return a.toDouble() < b.toDouble();
}

}  // namespace hx
