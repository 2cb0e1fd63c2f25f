#pragma once

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>
#include <vector>

#include "report/variants_table.h"

namespace hx {

/// The rows of the variants table for a Qt view: the texts, right-aligned numbers, the headings
/// with their units, the chosen pair on the start window's light yellow and in bold.
class VariantsModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    /// The role that gives the number a cell sorts by; none for an empty cell.
    static constexpr int kSortRole = Qt::UserRole;

    using QAbstractTableModel::QAbstractTableModel;

    void setRows(std::vector<VariantRow> rows);
    const std::vector<VariantRow>& rows() const { return rows_; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

  private:
    std::vector<VariantRow> rows_;
};

/// Sorts the variants table by the numbers behind its cells, not by their cut texts; empty
/// cells come after every value.
class VariantsSortModel : public QSortFilterProxyModel {
    Q_OBJECT

  public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

  protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
};

}  // namespace hx
