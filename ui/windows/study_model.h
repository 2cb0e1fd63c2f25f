#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "study/study_point.h"
#include "study/study_table.h"

namespace hx {

/// The points of a study for a Qt view, one row per point in the order of the study: the texts,
/// right-aligned numbers, the headings with their units on a line of their own, the points
/// without a pair on a pale orange and the failed ones on a pale red, with the whole message of
/// the failure as the verdict's tooltip.
class StudyModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    using QAbstractTableModel::QAbstractTableModel;

    void setStudy(ExportTable table, std::vector<StudyPoint> points);
    const ExportTable& table() const { return table_; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

  private:
    ExportTable table_;
    std::vector<StudyPoint> points_;
};

}  // namespace hx
