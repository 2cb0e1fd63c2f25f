#pragma once

#include <cstdint>
#include <string>

#include "core/design_case.h"
#include "report/data_sheet.h"

namespace hx {

/// Keyboard layouts the program activates (language and layout identifiers of the Windows API).
inline constexpr std::uint32_t kLayoutRussian = 0x04190419;
inline constexpr std::uint32_t kLayoutEnglishUs = 0x04090409;

/// The windowing and system operations the prompts, windows and printing rest on.
///
/// The Qt implementation drives real windows; tests use a scripted one that answers prompts
/// from a queue and records everything else. Nothing here blocks except askText.
class Toolkit {
  public:
    virtual ~Toolkit() = default;

    /// Modal text input with a multi-line message and one empty entry field, captioned with the
    /// program title. OK returns the field's text; Cancel returns the empty text.
    virtual std::string askText(const std::string& message) = 0;

    /// Shows the error window without blocking. The first use in a run opens it, which beeps.
    virtual void showErrorWindow() = 0;
    /// Hides the error window. Hiding it before it exists opens it hidden (and beeps).
    virtual void hideErrorWindow() = 0;

    /// Makes the given keyboard layout active for the program (nothing to do where the system
    /// has no such call; the layout repair of typed text keeps the input right either way).
    virtual void activateKeyboardLayout(std::uint32_t layout) = 0;

    /// The system beep.
    virtual void beep() = 0;

    /// Names the author (the user's name) of the print documents that follow: a printout saved
    /// as a file carries it in its document information and is offered a file name made of it.
    /// Printers that keep no such information ignore it.
    virtual void setDocumentAuthor(const std::string& author) { (void)author; }
    /// Prints a text whose CRLF pairs start new lines, on the current printer.
    virtual void printText(const std::string& text) = 0;
    /// Adds the data sheet `sheet` of the calculation `exchanger` (its temperature profile) to
    /// the print document, on a page of its own after the text. Printers that print text alone
    /// leave it out.
    virtual void printDataSheet(const DataSheet& sheet, const DesignCase& exchanger) {
        (void)sheet;
        (void)exchanger;
    }
    /// Ends the print document, releasing it to the printer.
    virtual void endDocument() = 0;

    /// Ends the program: every window closes, nothing is asked. Returns to the caller, which
    /// must then return without doing anything more; the program quits once control is back
    /// in the event loop.
    virtual void endProgram() = 0;
};

}  // namespace hx
