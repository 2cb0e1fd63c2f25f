#include "ui/windows/rating_table_model.h"

#include <QBrush>
#include <QColor>

#include "ui/windows/controls.h"
#include "ui/windows/rating_window_texts.h"

namespace hx {

namespace rwt = rating_window_text;

RatingTableModel::RatingTableModel(RatingForm& form, QObject* parent)
    : QAbstractTableModel(parent), form_(form), rows_(form.rows()) {}

void RatingTableModel::refresh() {
    beginResetModel();
    rows_ = form_.rows();
    endResetModel();
}

int RatingTableModel::rowOf(const QString& key) const {
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        if (QString::fromStdString(rows_[r].key) == key) {
            return static_cast<int>(r);
        }
    }
    return -1;
}

int RatingTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int RatingTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant RatingTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const RatingRow& row = rows_[static_cast<std::size_t>(index.row())];
    if (role == Qt::ForegroundRole && index.column() == Check) {
        return QBrush(QColor(192, 0, 0));
    }
    if (role == Qt::BackgroundRole && index.column() == Value && !row.check.empty()) {
        return QBrush(QColor(255, 224, 224));
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole) {
        return {};
    }
    switch (index.column()) {
        case Key:
            return qtText(row.key);
        case Label:
            return qtText(row.label);
        case Value:
            return qtText(row.value);
        case Unit:
            return qtText(row.unit).trimmed();
        case Check:
            return qtText(row.check);
        default:
            return {};
    }
}

QVariant RatingTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return {};
    }
    static const char* const kHeadings[ColumnCount] = {
        rwt::kColumnKey, rwt::kColumnLabel, rwt::kColumnValue, rwt::kColumnUnit, rwt::kColumnCheck};
    return section >= 0 && section < ColumnCount ? QString::fromUtf8(kHeadings[section])
                                                 : QVariant();
}

Qt::ItemFlags RatingTableModel::flags(const QModelIndex& index) const {
    const Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    return index.column() == Value ? flags | Qt::ItemIsEditable : flags;
}

bool RatingTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || index.column() != Value || role != Qt::EditRole) {
        return false;
    }
    form_.setValue(rows_[static_cast<std::size_t>(index.row())].key,
                   value.toString().trimmed().toStdString());
    // A value may change other rows' checks (a range that reads it) and labels (the inlets the
    // properties are given at).
    rows_ = form_.rows();
    emit dataChanged(this->index(0, 0), this->index(rowCount() - 1, ColumnCount - 1));
    return true;
}

}  // namespace hx
