// The desktop program: design of a double-pipe water cooler through its windows.

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "core/design_case.h"
#include "ui/windows/qt_toolkit.h"
#include "ui/windows/start_window.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // No application display name: the platforms would append it to every window's caption,
    // and each caption must read exactly as its window gives it.
    // The program ends when its last visible window closes; the error window and the printing
    // window never count (they do not quit on close).
    QApplication::setQuitOnLastWindowClosed(true);

    // Standard buttons of the prompts and dialogs in Russian ("Отмена").
    QTranslator translator;
    if (translator.load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"),
                        QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&translator);
    }

    hx::DesignCase dc;
    hx::QtToolkit toolkit;
    hx::StartWindow start(dc, toolkit);
    start.show();
    const int status = QApplication::exec();
    // Input and results windows closed on the way out are deleted here, while the design case
    // and the toolkit they refer to still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return status;
}
