#pragma once

#include <array>
#include <cstdint>

#include "core/design_margins.h"
#include "rules/input_rows.h"

class QFontMetrics;
class QLabel;
class QWidget;

namespace hx {

class FormCell;
class InputForm;

/// The controls of one line of the form's grid.
struct FormGridLine {
    QLabel* label = nullptr;
    FormCell* value = nullptr;
    QLabel* unit = nullptr;
    QLabel* range = nullptr;
    QLabel* state = nullptr;
};

/// The grid of the window "ИСХОДНЫЕ ДАННЫЕ — ФОРМА", built and not yet shown: the columns'
/// headings, a line for each of rows 1..19 under its group's heading, then the design margins
/// with their keys, names, units and ranges.
struct FormGrid {
    /// The grid itself, without a parent: the window places it in its scroll area.
    QWidget* widget = nullptr;
    /// Rows 1..19 (index 0 unused).
    std::array<FormGridLine, kLastRow + 1> rows{};
    /// The design margins, in the order of kMargins.
    std::array<FormGridLine, kMargins.size()> margins{};
    /// The heading of the sizes of a non-standard exchanger, shown with their rows.
    QLabel* sizesHeading = nullptr;
};

/// Builds the form's grid, its columns measured in the window's font (`metrics`); the controls
/// are named FORM_L<row>, FORM_V<row>, FORM_U<row>, FORM_R<row>, FORM_S<row> and, for the
/// margins, FORM_ML<index>, ...
FormGrid makeFormGrid(const QFontMetrics& metrics, const InputForm& form);

}  // namespace hx
