#pragma once

#include <functional>
#include <memory>

#include "ui/printout_document.h"
#include "ui/toolkit.h"

class QPrinter;

namespace hx {

class ErrorWindow;
class PageWriter;

/// The toolkit on Qt: the modal text prompt, the error window, the keyboard layout, the beep,
/// the printer and the end of the program.
class QtToolkit final : public Toolkit {
  public:
    /// Gives the printer of a new print document described by its information, or nullptr
    /// when the user declines to print.
    using PrinterSource = std::function<std::unique_ptr<QPrinter>(const PrintoutInfo& info)>;

    /// Prints on the system's default printer; where there is none, offers to save the
    /// printout as a PDF file.
    QtToolkit();
    /// Prints on the printers `printers` gives.
    explicit QtToolkit(PrinterSource printers);
    ~QtToolkit() override;
    QtToolkit(const QtToolkit&) = delete;
    QtToolkit& operator=(const QtToolkit&) = delete;

    std::string askText(const std::string& message) override;
    void showErrorWindow() override;
    void hideErrorWindow() override;
    void activateKeyboardLayout(std::uint32_t layout) override;
    void beep() override;
    void setDocumentAuthor(const std::string& author) override;
    void printText(const std::string& text) override;
    void printDataSheet(const DataSheet& sheet, const DesignCase& exchanger) override;
    void endDocument() override;
    void endProgram() override;

    /// The error window, once a prompt has used it; nullptr before.
    ErrorWindow* errorWindow() const { return errorWindow_.get(); }

  private:
    ErrorWindow& ensureErrorWindow();
    /// Starts a print document unless one is open or the user declined this one.
    void startDocument();

    PrinterSource printers_;
    std::unique_ptr<ErrorWindow> errorWindow_;
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<PageWriter> page_;
    bool declined_ = false;  ///< the user declined the current document: print nothing
    std::string author_;     ///< the author of the documents printed from now on
};

/// The system's default printer; where there is none, a PDF file the user names in a file
/// dialog that offers a name made of the author and the date (nullptr when the dialog is
/// cancelled).
std::unique_ptr<QPrinter> systemPrinterOrPdfFile(const PrintoutInfo& info);

}  // namespace hx
