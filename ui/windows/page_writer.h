#pragma once

#include <QPainter>
#include <QString>

class QPrinter;

namespace hx {

/// Writes text onto a printer's pages line by line, in Arial 8.25, from the top of the
/// printable area down, starting a new page when a line no longer fits.
///
/// Each CRLF (or LF) ends a line; a text's final line end does not add an empty line. Blanks
/// are drawn as they are, so columns made of blanks keep their places.
class PageWriter {
  public:
    /// Starts the document on `printer`; ok() tells whether the printer accepted it.
    explicit PageWriter(QPrinter& printer);
    ~PageWriter();
    PageWriter(const PageWriter&) = delete;
    PageWriter& operator=(const PageWriter&) = delete;

    bool ok() const { return painter_.isActive(); }
    /// Writes a text below what was written before.
    void write(const QString& text);
    /// Ends the document, releasing it to the printer. Returns false when the printer failed.
    bool finish();

  private:
    void writeLine(const QString& line);

    QPrinter& printer_;
    QPainter painter_;
    double y_ = 0;  ///< top of the next line [device pixels]
};

}  // namespace hx
