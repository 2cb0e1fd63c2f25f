#pragma once

#include <string>
#include <string_view>

namespace hx {

/// What a printout says of itself in its document information (a PDF's title, author and
/// creator), so that a folder of saved printouts can be told apart without opening each.
struct PrintoutInfo {
    std::string title;    ///< what the document is
    std::string author;   ///< the user's name, without the blanks that pad it
    std::string creator;  ///< the program and its version
};

/// The document information of the printout made by the user `userName` (padded or not).
PrintoutInfo printoutInfo(std::string_view userName);

/// The file name offered for the printout's PDF: the user's name and the date,
/// "Петров_П.П._2026-12-13.pdf". Blanks become "_"; characters a file name cannot hold on the
/// common systems (/ \ : * ? " < > | and control characters) are left out; without a name
/// the file is called after the calculation ("Расчет_2026-12-13.pdf").
std::string printoutFileName(std::string_view userName, int year, int month, int day);

/// The PDF `pdf` with `author` added to its document information dictionary.
///
/// The file is not rewritten: an incremental update (a new revision of the information
/// dictionary, its cross-reference section and a trailer pointing back to the previous one)
/// is appended, as PDF readers expect of an edited document. Returns `pdf` unchanged when it
/// has no trailer naming its information dictionary.
std::string withPdfAuthor(std::string_view pdf, std::string_view author);

}  // namespace hx
