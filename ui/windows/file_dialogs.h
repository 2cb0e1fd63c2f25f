#pragma once

#include <QString>
#include <functional>
#include <string>

class QWidget;

namespace hx {

/// What to do with the file the user chose.
using FileChosen = std::function<void(const QString& file)>;

/// Asks, without blocking, for the name of a file to write: a save dialog over `parent`
/// (named "saveFileDialog") that starts at `suggested` (a path, or a bare name in the home
/// folder), shows the files `filter` matches and
/// adds `suffix` to a name typed without one. Calls `chosen` once the user accepts; nothing
/// when the user cancels.
void askFileToSave(QWidget* parent, const char* caption, const QString& suggested,
                   const char* filter, const char* suffix, FileChosen chosen);

/// A line of text a save dialog asks for beside the file's name: its label, the text it starts
/// with and the most characters it takes.
struct SaveDialogLine {
    QString label;
    QString text;
    int maxLength = 0;
};
/// What to do with the file the user chose and the line typed beside it.
using FileAndLineChosen = std::function<void(const QString& file, const QString& line)>;

/// askFileToSave with one more line under the file's name (named "saveDialogLine"): the dialog is
/// the toolkit's own, whose layout takes it, never the desktop's.
void askFileToSave(QWidget* parent, const char* caption, const QString& suggested,
                   const char* filter, const char* suffix, const SaveDialogLine& line,
                   FileAndLineChosen chosen);

/// Asks, without blocking, for an existing file to read: an open dialog over `parent` (named
/// "openFileDialog") that starts at `start` (a folder, or a file chosen at first in its folder;
/// the home folder when empty). Calls `chosen` once the user accepts.
void askFileToOpen(QWidget* parent, const char* caption, const char* filter, FileChosen chosen,
                   const QString& start = {});

/// Writes the bytes `bytes` makes to `path`, replacing the file only once they are written
/// whole. When they cannot be made (the function throws) or written, shows a message over
/// `parent` naming the file and the reason, and returns false.
bool writeWholeFile(QWidget* parent, const QString& path,
                    const std::function<std::string()>& bytes);

/// Shows, without blocking, a warning over `parent` captioned with the program's title (named
/// "fileMessage").
void showFileMessage(QWidget* parent, const QString& text);

}  // namespace hx
