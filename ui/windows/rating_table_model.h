#pragma once

#include <QAbstractTableModel>

#include "cases/rating_form.h"

namespace hx {

/// The rows of a rating form as a table: the key, the label, the value (the only column one
/// edits), the unit and the row's check. Every edit is checked at once; the checks of the other
/// rows follow (a range reads the rows before it).
class RatingTableModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    enum Column { Key = 0, Label, Value, Unit, Check, ColumnCount };

    explicit RatingTableModel(RatingForm& form, QObject* parent = nullptr);

    /// The rows again, after the form's exchanger or medium has changed which rows it has.
    void refresh();
    /// The table row of a key; -1 where the form does not show it.
    int rowOf(const QString& key) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

  private:
    RatingForm& form_;
    std::vector<RatingRow> rows_;
};

}  // namespace hx
