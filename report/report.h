#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/design_case.h"
#include "report/messages.h"

namespace hx {

/// The report of a finished calculation: its five pieces, and the screen text made of them.
///
/// Pieces: 1 the user's name, title, flow and temperatures; 2 the properties of the cooled
/// medium and the allowed pressure drops; 3 the results heading and the exchanger; 4 the
/// section counts of the recommended standard pair (empty in non-standard mode and when there
/// is no result); 5 the heat balance, then, when a result exists, the flow numbers,
/// coefficients, area and pressure drops. Lines end with CRLF.
struct ReportPieces {
    std::array<std::string, 5> pieces;
    /// What the results window shows: pieces 3 + 4 + 5 in standard mode, 3 + 5 otherwise.
    std::string screen;

    /// Piece k, 1..5.
    const std::string& piece(int k) const { return pieces.at(static_cast<std::size_t>(k - 1)); }
};

/// Builds the results report of a finished calculation (see ReportPieces).
///
/// When a design margin (RF1, RF2, LAMBDA_WALL) differs from its default, piece 2 ends with the
/// fouling resistances and the wall's conductivity, and piece 5 follows the overall coefficient
/// with the clean exchanger's coefficient KT_CLEAN and the surface reserve for fouling,
/// KT_CLEAN/KT − 1 in per cent. With the defaults the report is as without margins.
///
/// A result exists when OK_VAR(VARIANT_IDX) is true. Without one, nothing of the results but
/// Q, DT_MEAN and G2 is read: the other result fields may hold anything.
ReportPieces BuildReport(const DesignCase& dc);

/// The outer surface of NSEC(k) sections of length LS(k) of the exchanger's inner tube [m²],
/// as the report states it.
float InstalledArea(const DesignCase& dc, int k);

/// True when the run found a result: OK_VAR(VARIANT_IDX).
bool HasResult(const DesignCase& dc);

/// The warnings of a run laid out to follow the report on paper and in the text output: an
/// empty line, a heading, then for each warning an empty line and its text, broken at blanks
/// into lines of the title line's width (76 characters), the first led by "   ! ", the others
/// indented as far. Lines end with CRLF. The empty text when there is no warning.
std::string WarningsText(const std::vector<Warning>& warnings);

/// The printout: pieces 1 to 5 joined with nothing between them, then the warnings of the run
/// (WarningsText).
std::string PrintoutText(const ReportPieces& report, const std::vector<Warning>& warnings = {});

}  // namespace hx
