#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "ui/printout_document.h"
#include "ui/windows/sheet_page.h"

class QPrinter;

namespace hx {

/// Writes text onto A4 pages of a printer, in the report's font (Arial metrics), from the top
/// of the printable area down.
///
/// Each CRLF (or LF) ends a line; a text's final line end does not add an empty line. Blanks
/// are drawn as they are: the report's columns are counted in blanks of that font, so on paper
/// they stand where they stand on screen. The text is laid out when the document ends: at the
/// report's size of 8.25 points when it fits one page, smaller (down to 6 points) so that it
/// does, and over further pages only beyond that. A data sheet, when one is added, follows the
/// text on a page of its own.
class PageWriter {
  public:
    /// A document on `printer` that names itself by `info` (a PDF keeps it as its document
    /// information).
    PageWriter(QPrinter& printer, PrintoutInfo info);
    PageWriter(const PageWriter&) = delete;
    PageWriter& operator=(const PageWriter&) = delete;

    /// Writes a text below what was written before.
    void write(const QString& text);
    /// Adds the data sheet's page after the text.
    void addSheet(DataSheetPage sheet);
    /// Lays out the pages and ends the document, releasing it to the printer. Returns false
    /// when the printer failed.
    bool finish();

  private:
    QPrinter& printer_;
    PrintoutInfo info_;
    QStringList lines_;
    std::optional<DataSheetPage> sheet_;
};

}  // namespace hx
