#include "ui/windows/study_model.h"

#include <QColor>

#include "ui/windows/controls.h"

namespace hx {
namespace {
const QColor kNoPairBackground(255, 228, 200);
const QColor kFailureBackground(255, 214, 214);
}  // namespace

void StudyModel::setStudy(ExportTable table, std::vector<StudyPoint> points) {
    beginResetModel();
    table_ = std::move(table);
    points_ = std::move(points);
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
    const bool verdict = index.column() == static_cast<int>(StudyColumn::Verdict);
    const StudyPoint& point = points_[row];
    switch (role) {
        case Qt::DisplayRole:
            return qtText(cell.text);
        case Qt::ToolTipRole:
            return verdict && point.outcome == PointOutcome::Failed
                       ? QVariant(qtText(point.failure.message))
                       : QVariant();
        case Qt::TextAlignmentRole:
            return cell.number ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                               : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
        case Qt::BackgroundRole:
            switch (point.outcome) {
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
