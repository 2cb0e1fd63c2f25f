// The desktop program: design of a double-pipe water cooler through its windows.

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "core/design_case.h"
#include "ui/state_file.h"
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
    // What is entered is kept under the user's state folder, so that a crash or a kill loses
    // nothing; without a home folder nothing is kept.
    const std::filesystem::path stateFolder =
        hx::stateDirectory(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"));
    std::optional<hx::StateFile> state;
    if (!stateFolder.empty()) {
        state.emplace(stateFolder);
        state->tidy();
    }
    hx::StartWindow start(dc, toolkit, state ? &*state : nullptr);
    start.show();
    // hxcooler FILE: straight into the input window with that design case. Qt has taken its
    // own options out of argv already.
    if (argc > 1) {
        start.startWithFile(QString::fromLocal8Bit(argv[1]));
    } else {
        start.offerLastSession();
    }
    const int status = QApplication::exec();
    // Input and results windows closed on the way out are deleted here, while the design case
    // and the toolkit they refer to still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return status;
}
