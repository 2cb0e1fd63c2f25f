#pragma once

#include <QAbstractTableModel>
#include <string>
#include <vector>

#include "study/study_point.h"
#include "study/study_table.h"

namespace hx {

/// What a row of a study's table shows beside its texts: its point's outcome (its background)
/// and, after a failure, the whole message, the tooltip of the verdict.
struct StudyRowMark {
    PointOutcome outcome = PointOutcome::Recommended;
    std::string failure;
};

/// The points of a study for a Qt view, one row per point in the order of the study: the texts,
/// right-aligned numbers, the headings with their units on a line of their own, the points
/// without a pair on a pale orange and the failed ones on a pale red, with the whole message of
/// the failure as the verdict's tooltip.
class StudyModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    using QAbstractTableModel::QAbstractTableModel;

    /// A design study: its table and the points it was made of.
    void setStudy(ExportTable table, const std::vector<StudyPoint>& points);
    /// Any study: its table, a mark for each row, and the column of the verdict.
    void setRows(ExportTable table, std::vector<StudyRowMark> marks, int verdictColumn);
    const ExportTable& table() const { return table_; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

  private:
    ExportTable table_;
    std::vector<StudyRowMark> marks_;
    int verdictColumn_ = 0;
};

}  // namespace hx
