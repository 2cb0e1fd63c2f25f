#include "ui/windows/qt_toolkit.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <algorithm>

#include "ui/windows/controls.h"
#include "ui/windows/error_window.h"
#include "ui/windows/keyboard_layout.h"
#include "ui/windows/page_writer.h"
#include "ui/windows/printout_pdf.h"
#include "ui/windows/window_texts.h"

namespace hx {

std::unique_ptr<QPrinter> systemPrinterOrPdfFile(const PrintoutInfo& info) {
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    if (!printer.isNull()) {
        return std::make_unique<QPrinter>(printer, QPrinter::HighResolution);
    }
    QFileDialog dialog(QApplication::activeWindow(), QString::fromUtf8(window_text::kSavePrintout),
                       QDir::home().filePath(printoutFileNameToday(info.author)),
                       QString::fromUtf8(window_text::kPdfFilter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return nullptr;
    }
    return pdfPrinter(dialog.selectedFiles().constFirst());
}

namespace {

/// Between the error window and the prompt placed beside it [px]: room for the title bar a
/// window manager adds to a dialog whose frame it has not drawn yet.
constexpr int kClearance = 32;

/// Where a prompt of `size` stands clear of the error window at `error`: centred under it, or
/// above it where the screen ends first, and always on `screen`.
QPoint clearOf(const QRect& error, const QSize& size, const QRect& screen) {
    int y = error.bottom() + 1 + kClearance;
    if (y + size.height() > screen.bottom() + 1) {
        y = error.top() - kClearance - size.height();
    }
    const int x = error.center().x() - size.width() / 2;
    return {
        std::clamp(x, screen.left(), std::max(screen.left(), screen.right() + 1 - size.width())),
        std::clamp(y, screen.top(), std::max(screen.top(), screen.bottom() + 1 - size.height()))};
}

}  // namespace

QtToolkit::QtToolkit() : QtToolkit(&systemPrinterOrPdfFile) {}

QtToolkit::QtToolkit(PrinterSource printers) : printers_(std::move(printers)) {}

QtToolkit::~QtToolkit() = default;

std::string QtToolkit::askText(const std::string& message) {
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(QString::fromUtf8(window_text::kProgramTitle));
    dialog.setLabelText(qtText(message));
    dialog.setTextValue(QString());
    dialog.setInputMode(QInputDialog::TextInput);
    // The prompt that asks again after a refused answer stands clear of the error window: a
    // window manager stacks a new dialog over the windows before it, and the user would never
    // see what was wrong.
    if (errorWindow_ && errorWindow_->isVisible()) {
        dialog.adjustSize();
        dialog.move(clearOf(errorWindow_->frameGeometry(), dialog.size(),
                            errorWindow_->screen()->availableGeometry()));
    }
    if (dialog.exec() != QDialog::Accepted) {
        return {};
    }
    return dialog.textValue().toStdString();
}

ErrorWindow& QtToolkit::ensureErrorWindow() {
    if (!errorWindow_) {
        errorWindow_ = std::make_unique<ErrorWindow>(*this);
    }
    return *errorWindow_;
}

void QtToolkit::showErrorWindow() {
    ensureErrorWindow().showWindow();
}

void QtToolkit::hideErrorWindow() {
    ensureErrorWindow().hideWindow();
}

void QtToolkit::activateKeyboardLayout(std::uint32_t layout) {
    activateSystemKeyboardLayout(layout);
}

void QtToolkit::beep() {
    QApplication::beep();
}

void QtToolkit::startDocument() {
    if (page_ || declined_) {
        return;
    }
    printer_ = printers_(printoutInfo(author_));
    if (!printer_) {
        declined_ = true;
        return;
    }
    page_ = std::make_unique<PageWriter>(*printer_, printoutInfo(author_));
}

void QtToolkit::setDocumentAuthor(const std::string& author) {
    author_ = author;
}

void QtToolkit::printText(const std::string& text) {
    startDocument();
    if (page_) {
        page_->write(qtText(text));
    }
}

void QtToolkit::printDataSheet(const DataSheet& sheet, const DesignCase& exchanger) {
    startDocument();
    if (page_) {
        page_->addSheet({sheet, exchanger});
    }
}

void QtToolkit::endDocument() {
    const bool printed = page_ && page_->finish();
    const bool failed = page_ && !printed;
    page_.reset();
    printer_.reset();
    declined_ = false;
    if (failed) {
        QMessageBox::warning(QApplication::activeWindow(),
                             QString::fromUtf8(window_text::kProgramTitle),
                             QString::fromUtf8(window_text::kPrintFailed));
    }
}

void QtToolkit::endProgram() {
    // Every window closes now; the event loop stops once the calling handler has returned.
    QApplication::closeAllWindows();
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

}  // namespace hx
