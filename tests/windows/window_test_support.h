#pragma once

#include <QListWidget>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <string>
#include <vector>

#include "core/design_case.h"

namespace hx {
class ResultsWindow;
class Session;
class Toolkit;
}  // namespace hx

namespace hx::test {

/// A control of `window` by its name; fails the test (returns nullptr) when there is none.
template <typename T = QWidget>
T* control(const QWidget* window, const char* name) {
    return window->findChild<T*>(QString::fromLatin1(name));
}

/// Closes every window and deletes those that delete themselves on closing.
void closeAllWindows();

/// The visible top-level window of that name, or nullptr.
QWidget* visibleWindow(const char* name);
/// Names of every visible top-level window.
QStringList visibleWindowNames();

/// The entries of a list, in the order shown.
QStringList entries(const QListWidget* list);

/// Clicks the entry at `position` of a list with the mouse.
void clickEntry(QListWidget* list, int position);

/// Answers of the prompts of each stage for a liquid cooled in a standard exchanger:
/// G1 1.5 kg/s from 90 to 40 °C by water from 20 to 30 °C; the properties of the worked
/// example of the overall coefficient (Cp 2.1/2.0, MU 1.2/2.5, LAMBDA 0.14/0.145), RO 850;
/// 1 at allowed for each stream.
std::vector<std::string> stage1Answers();
std::vector<std::string> stage2Answers();
std::vector<std::string> stage3Answers();
/// The sizes of a non-standard exchanger: 48×4 in 76×4 mm, sections of 6 m.
std::vector<std::string> sizeAnswers();

/// The screen text and the printout of the design case as it stands, computed on a copy.
struct ExpectedReport {
    QString screen;
    std::string printout;
};
ExpectedReport reportOf(const DesignCase& dc);

/// The report the visible results window shows; empty when none is shown.
QString reportShown();

/// Puts the inputs of `dc` into the session as a complete case of its mode, as a design case
/// file of them would.
void openEntered(Session& session, const DesignCase& dc);

/// Calculates the session's case and opens a results window over it, shown; nullptr (and the
/// window not made) when the calculation fails.
ResultsWindow* openResults(Session& session, Toolkit& toolkit);

/// The bytes of a file; empty when it cannot be read.
std::string fileText(const QString& file);

/// A text of the program with its CRLF line ends as LF, as the batch tool writes them on Linux.
std::string withLineFeeds(std::string text);

/// The 19 input fields, in row order.
std::vector<float> inputFields(const DesignCase& dc);

}  // namespace hx::test
