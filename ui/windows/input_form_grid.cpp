#include "ui/windows/input_form_grid.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QWidget>
#include <iterator>
#include <string>

#include "rules/margin_rules.h"
#include "ui/input_form.h"
#include "ui/windows/controls.h"
#include "ui/windows/form_cell.h"
#include "ui/windows/window_texts.h"

namespace hx {

namespace {

/// The grid's columns.
enum Column { kLabelColumn, kValueColumn, kUnitColumn, kRangeColumn, kStateColumn, kColumns };

/// The first row of each group, its heading and the next group's first row.
struct Group {
    std::int16_t first;
    const char* heading;
};
constexpr Group kGroups[] = {
    {kFirstRow, window_text::kFormMainGroup},
    {kLastTemperatureRow + 1, window_text::kFormPropertiesGroup},
    {kLastPropertyRow + 1, window_text::kFormPressureGroup},
    {kFirstSizeRow, window_text::kFormSizesGroup},
};

QString nameOf(const char* kind, int row) {
    return QString::fromLatin1(kind) + QString::number(row);
}

QLabel* makeCellLabel(QWidget* parent, const char* kind, int row) {
    auto* label = new QLabel(parent);
    label->setObjectName(nameOf(kind, row));
    label->setTextFormat(Qt::PlainText);
    return label;
}

/// A group's heading on `line` of the grid, across every column.
QLabel* addHeading(QGridLayout* layout, const QFontMetrics& metrics, int line,
                   const char* caption) {
    QLabel* heading = makeLabel(layout->parentWidget(), "", caption);
    heading->setWordWrap(false);
    heading->setFont(arialFont(8.25, true, true));
    heading->setContentsMargins(0, metrics.height() / 2, 0, 0);
    layout->addWidget(heading, line, 0, 1, kColumns);
    return heading;
}

/// The controls of one line of the grid, named FORM_L<index>, FORM_V<index>, ... (with
/// `group` "M", FORM_ML<index>, ...), placed on `line`.
FormGridLine addRow(QGridLayout* layout, int line, const char* group, int index, int valueWidth) {
    QWidget* grid = layout->parentWidget();
    const auto name = [group](const char* column) { return std::string("FORM_") + group + column; };
    FormGridLine r;
    r.label = makeCellLabel(grid, name("L").c_str(), index);
    r.value = new FormCell(grid);
    r.value->setObjectName(nameOf(name("V").c_str(), index));
    r.value->setFixedWidth(valueWidth);
    r.unit = makeCellLabel(grid, name("U").c_str(), index);
    r.range = makeCellLabel(grid, name("R").c_str(), index);
    r.state = makeCellLabel(grid, name("S").c_str(), index);
    r.state->setWordWrap(true);
    layout->addWidget(r.label, line, kLabelColumn);
    layout->addWidget(r.value, line, kValueColumn);
    layout->addWidget(r.unit, line, kUnitColumn);
    layout->addWidget(r.range, line, kRangeColumn);
    layout->addWidget(r.state, line, kStateColumn);
    return r;
}

}  // namespace

FormGrid makeFormGrid(const QFontMetrics& metrics, const InputForm& form) {
    FormGrid built;
    auto* grid = new QWidget;
    built.widget = grid;
    grid->setObjectName(QStringLiteral("FORM_GRID"));
    auto* layout = new QGridLayout(grid);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setHorizontalSpacing(metrics.horizontalAdvance(QStringLiteral("00")));
    layout->setVerticalSpacing(1);
    int line = 0;
    const char* const columns[kColumns] = {
        window_text::kFormLabelColumn, window_text::kFormValueColumn, window_text::kFormUnitColumn,
        window_text::kFormRangeColumn, window_text::kFormStateColumn};
    for (int c = 0; c < kColumns; ++c) {
        QLabel* heading = makeLabel(grid, "", columns[c]);
        heading->setWordWrap(false);
        heading->setFont(arialFont(8.25, false, true));
        layout->addWidget(heading, line, c);
    }
    ++line;

    // The widest texts a column shows: the cell holds a number of seven digits with its sign,
    // point and exponent; a state of two reasons wraps into lines.
    const int valueWidth = metrics.horizontalAdvance(QStringLiteral("-0.0000000E-00"));
    const int stateWidth =
        metrics.horizontalAdvance(QStringLiteral("ввести снова: отмечено в файле  "));
    std::size_t group = 0;
    for (std::int16_t row = kFirstRow; row <= kLastRow; ++row) {
        if (group < std::size(kGroups) && kGroups[group].first == row) {
            QLabel* heading = addHeading(layout, metrics, line++, kGroups[group].heading);
            if (row == kFirstSizeRow) {
                built.sizesHeading = heading;
            }
            ++group;
        }
        FormGridLine& r = built.rows[static_cast<std::size_t>(row)];
        r = addRow(layout, line++, "", row, valueWidth);
        r.state->setMinimumWidth(stateWidth);
    }

    addHeading(layout, metrics, line++, window_text::kFormMarginsGroup);
    for (Margin m : kMargins) {
        FormGridLine& r = built.margins[static_cast<std::size_t>(m)];
        r = addRow(layout, line++, "M", static_cast<int>(m), valueWidth);
        r.label->setText(qtText(marginKey(m)));
        r.label->setToolTip(qtText(marginName(m)));
        r.unit->setText(qtText(form.marginUnitText(m)));
        r.range->setText(qtText(marginRangeText(m)));
    }
    layout->setColumnStretch(kStateColumn, 1);
    layout->setRowStretch(line, 1);
    return built;
}

}  // namespace hx
