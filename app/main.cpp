// The desktop program: design of a double-pipe water cooler through its windows.

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "app/command_line.h"

#include "session/session.h"
#include "session/state_file.h"
#include "session/state_keeper.h"
#include "ui/windows/access_keys.h"
#include "ui/windows/qt_toolkit.h"
#include "ui/windows/start_window.h"
#include "ui/windows/state_lock.h"
#include "ui/windows/window_manners.h"
#include "ui/windows/window_texts.h"

int main(int argc, char* argv[]) {
    // The help and the version need no display: they are answered before Qt starts.
    if (const std::optional<std::string> answer = hx::app::commandLineAnswer(argc - 1, argv + 1)) {
        std::cout << *answer;
        return EXIT_SUCCESS;
    }
    QApplication app(argc, argv);
    // The desktop entry that starts the program: its icon and name for the windows on Wayland.
    QGuiApplication::setDesktopFileName(QStringLiteral(HX_APP_ID));
    // No application display name: the platforms would append it to every window's caption,
    // and each caption must read exactly as its window gives it.
    // The program ends when its last visible window closes; the error window and the printing
    // window never count (they do not quit on close).
    QApplication::setQuitOnLastWindowClosed(true);
    // Access keys from either keyboard layout, and the focus back where a dialog was opened.
    hx::EitherLayoutAccessKeys accessKeys;
    hx::FocusReturn focusReturn;
    app.installEventFilter(&accessKeys);
    app.installEventFilter(&focusReturn);

    // Standard buttons of the prompts and dialogs in Russian ("Отмена").
    QTranslator translator;
    if (translator.load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"),
                        QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&translator);
    }

    hx::Session session;
    hx::QtToolkit toolkit;
    // What is entered is kept under the user's state folder, so that a crash or a kill loses
    // nothing; without a home folder nothing is kept. One copy of the program at a time keeps
    // its state there: a second one works without and says so in its input window.
    const std::filesystem::path stateFolder =
        hx::stateDirectory(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"));
    std::optional<hx::StateLock> lock;
    std::optional<hx::StateFile> state;
    QString stateNotice;
    if (!stateFolder.empty()) {
        lock.emplace(stateFolder);
        if (lock->heldElsewhere()) {
            stateNotice = QString::fromUtf8(hx::window_text::kStateNotKept) +
                          QString::fromStdString(stateFolder.string()) +
                          QString::fromUtf8(hx::window_text::kStateNotKeptEnd);
        } else {
            state.emplace(stateFolder);
            state->tidy();
        }
    }
    hx::StartWindow start(session, toolkit, state ? &*state : nullptr, stateNotice);
    std::optional<hx::StateKeeper> keeper;
    if (state) {
        // A line in the input window while the state cannot be written: the work goes on, and
        // the user can still save it by hand.
        keeper.emplace(session, *state, [&start](const std::string& reason) {
            start.setStateProblem(QString::fromStdString(reason));
        });
        keeper->onCopyKept([&start](const std::string& copy) {
            start.tellEarlierCaseKept(QString::fromStdString(copy));
        });
    }
    start.show();
    // hxcooler FILE: straight into the input window with that design case. Qt has taken its
    // own options out of argv already.
    if (argc > 1) {
        start.startWithFile(QString::fromLocal8Bit(argv[1]));
    } else {
        start.offerLastSession();
    }
    const int status = QApplication::exec();
    // Input and results windows closed on the way out are deleted here, while the session and
    // the toolkit they refer to still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return status;
}
