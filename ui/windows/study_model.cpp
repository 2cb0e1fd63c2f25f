#include "ui/windows/study_model.h"

#include <QColor>

#include "ui/windows/controls.h"

namespace hx {
namespace {
const QColor kNoPairBackground(255, 228, 200);
const QColor kFailureBackground(255, 214, 214);
}  // namespace

void StudyModel::setStudy(ExportTable table, const std::vector<StudyPoint>& points) {
    std::vector<StudyRowMark> marks;
    marks.reserve(points.size());
    for (const StudyPoint& p : points) {
        marks.push_back({p.outcome, p.outcome == PointOutcome::Failed ? p.failure.message : ""});
    }
    setRows(std::move(table), std::move(marks), static_cast<int>(StudyColumn::Verdict));
}

void StudyModel::setRows(ExportTable table, std::vector<StudyRowMark> marks, int verdictColumn) {
    beginResetModel();
    verdictColumn_ = verdictColumn;
    table_ = std::move(table);
    marks_ = std::move(marks);
    endResetModel();
}

int StudyModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(table_.rows.size());
}

int StudyModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(table_.headings.size());
}

QVariant StudyModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) {
        return {};
    }
    const auto row = static_cast<std::size_t>(index.row());
    const ExportCell& cell = table_.rows[row][static_cast<std::size_t>(index.column())];
    const bool verdict = index.column() == verdictColumn_;
    const StudyRowMark& mark = marks_[row];
    switch (role) {
        case Qt::DisplayRole:
            return qtText(cell.text);
        case Qt::ToolTipRole:
            return verdict && mark.outcome == PointOutcome::Failed ? QVariant(qtText(mark.failure))
                                                                   : QVariant();
        case Qt::TextAlignmentRole:
            return cell.number ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                               : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
        case Qt::BackgroundRole:
            switch (mark.outcome) {
                case PointOutcome::NoPair:
                    return kNoPairBackground;
                case PointOutcome::Failed:
                    return kFailureBackground;
                case PointOutcome::Recommended:
                    break;
            }
            return {};
        default:
            return {};
    }
}

QVariant StudyModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= columnCount()) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    return qtText(table_.headings[static_cast<std::size_t>(section)])
        .replace(QStringLiteral(", "), QStringLiteral("\n"));
}

}  // namespace hx
