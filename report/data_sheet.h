#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/calculation.h"
#include "core/design_case.h"
#include "report/messages.h"

namespace hx {

/// One table of the data sheet: a heading above it, the headings of its columns (none when
/// empty) and its rows of cell texts, every row as wide as the columns.
struct SheetTable {
    std::string heading;
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> rows;
    /// The row set apart (the recommended pair), or -1.
    int emphasisedRow = -1;
};

/// Who made the calculation, when, from which file and for which item.
struct SheetCase {
    std::string userName;  ///< without the blanks that pad it
    std::string date;      ///< "13.12.2026"
    std::string caseFile;  ///< the case file's name without its folder; empty when not saved
    std::string itemTag;   ///< the item the exchanger is for ("Х-101"); empty when not given
};

/// The data sheet that follows the report on paper: the basis of the calculation, the exchanger
/// and how it was chosen, as tables of texts with numbers as the report writes them.
///
/// A page shows the title, then the case, then `beside` next to the temperature profile of the
/// exchanger (or alone across the page when there is no profile), then `below` across the page.
/// A design fills `beside` with the exchanger and its streams and `below` with the basis, the
/// screening and the warnings; another task fills the same places with its own basis and answer.
struct DataSheet {
    std::string title;
    SheetTable caseTable;
    std::vector<SheetTable> beside;
    std::vector<SheetTable> below;
    /// The exchanger has a temperature profile to draw: the calculation found one.
    bool profile = false;
};

/// The data sheet of a design calculation: `dc` as the run and the report left it, the variants
/// `trace` the screening examined, the run's `warnings`.
///
/// The basis names each rule with the value the calculation applies: the pressure-drop
/// criterion (the share of the allowed drop), the length allowance of the section count, the
/// local-loss factor, the velocity limits, the correlations for the regime each stream is in
/// and their sources, the water table and its range, the cooled medium's properties, the design
/// margins. The exchanger: the pair and its tubes, the required and installed areas with the
/// reserve for each section length, the coefficients, and per stream the velocity, Reynolds
/// number, film coefficient, wall temperature and pressure drop against the drop allowed. The
/// screening is the variants table with its verdicts. `fluidText`: the databank fluid the
/// medium's properties were computed for, with its parameters and source
/// (fluids::fluidDescription), named in the basis; empty for properties the user typed.
DataSheet DesignDataSheet(const SheetCase& sheetCase, const DesignCase& dc,
                          const std::vector<VariantOutcome>& trace,
                          const std::vector<Warning>& warnings, std::string_view fluidText = {});

}  // namespace hx
