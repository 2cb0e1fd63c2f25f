#pragma once

#include <QString>
#include <functional>
#include <string>

#include "ui/windows/file_dialogs.h"

class QWidget;

namespace hx {

class Session;
class Toolkit;

// ОТКРЫТЬ and СОХРАНИТЬ of the input window, and a design case file given at the start: the
// session read from a file and written to one, with the file dialogs and messages over
// `parent`. None of them blocks.

/// The line of the item tag in a case's save dialog ("Позиция:"), starting at `itemTag`: the
/// item is typed where the case is named, and the data sheet shows it.
SaveDialogLine itemTagLine(const std::string& itemTag);

/// Opens a design case file into the session as a new case. A file that does not parse as a
/// design case changes nothing and shows a message naming the file, the key, the value and what
/// is admissible; a value outside its row's present range loads marked to enter again.
/// Returns whether the file was opened.
bool openCaseFile(QWidget* parent, Session& session, const QString& file);

/// Writes the values entered so far, with the rows to enter again, to a design case file.
/// Shows a message naming the file when it cannot be written. Returns whether it was written.
bool saveCaseFile(QWidget* parent, Session& session, const QString& file);

/// СОХРАНИТЬ: asks for the file, then saves to it; `saved` runs once the file is written.
void askToSaveCase(QWidget* parent, Session& session, std::function<void()> saved = {});

/// ОТКРЫТЬ: over values not saved to a design case file it first asks "Сохранить введенные
/// данные?" — Да saves them (and opens only once they are saved), Нет opens without saving,
/// Отмена opens nothing; then asks for the file and opens it.
void askToOpenCase(QWidget* parent, Session& session);

/// "Сохранить введенные данные?" over `parent`, without blocking: Да saves them (a file dialog)
/// and runs `then` once they are saved, Нет runs `then` at once, Отмена (or Esc) does nothing.
/// The question is named `name`.
void askToSaveFirst(QWidget* parent, Session& session, const char* name,
                    std::function<void()> then);

/// The exit buttons: ends the program (Toolkit::endProgram), first asking to save what was typed
/// where it would be kept nowhere (askToSaveBeforeEnding): with the state not kept (`stateKept`
/// false), Да saves and then ends (a save given up does not end), Нет ends, Отмена stays.
void endProgramAsking(QWidget* parent, Session& session, bool stateKept, Toolkit& toolkit);

}  // namespace hx
