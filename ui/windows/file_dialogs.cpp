#include "ui/windows/file_dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSaveFile>
#include <exception>

#include "ui/windows/window_texts.h"

namespace hx {

namespace {

/// A file dialog that starts at `start` (a folder, or a file in the folder it opens, chosen at
/// first), deletes itself once closed and calls `chosen` with the accepted file.
QFileDialog* fileDialog(QWidget* parent, const char* name, const char* caption, const char* filter,
                        const QString& start, FileChosen chosen) {
    auto* dialog =
        new QFileDialog(parent, QString::fromUtf8(caption), start, QString::fromUtf8(filter));
    dialog->setObjectName(QString::fromLatin1(name));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &QFileDialog::fileSelected, dialog,
                     [chosen = std::move(chosen)](const QString& file) { chosen(file); });
    return dialog;
}

}  // namespace

namespace {

/// The save dialog both askFileToSave build, not yet open.
QFileDialog* saveDialog(QWidget* parent, const char* caption, const QString& suggested,
                        const char* filter, const char* suffix, FileChosen chosen) {
    // A bare name is offered in the home folder.
    const QString start =
        QDir::isAbsolutePath(suggested) ? suggested : QDir::home().filePath(suggested);
    QFileDialog* dialog =
        fileDialog(parent, "saveFileDialog", caption, filter, start, std::move(chosen));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setDefaultSuffix(QString::fromLatin1(suffix));
    dialog->selectFile(start);
    return dialog;
}

}  // namespace

void askFileToSave(QWidget* parent, const char* caption, const QString& suggested,
                   const char* filter, const char* suffix, FileChosen chosen) {
    saveDialog(parent, caption, suggested, filter, suffix, std::move(chosen))->open();
}

void askFileToSave(QWidget* parent, const char* caption, const QString& suggested,
                   const char* filter, const char* suffix, const SaveDialogLine& line,
                   FileAndLineChosen chosen) {
    auto* edit = new QLineEdit(line.text);
    edit->setObjectName(QStringLiteral("saveDialogLine"));
    edit->setMaxLength(line.maxLength);
    QFileDialog* dialog = saveDialog(
        parent, caption, suggested, filter, suffix,
        [edit, chosen = std::move(chosen)](const QString& file) { chosen(file, edit->text()); });
    // Only the toolkit's own dialog has a layout to take the line; the desktop's would not
    // show it.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    auto* grid = qobject_cast<QGridLayout*>(dialog->layout());
    const int row = grid->rowCount();
    auto* label = new QLabel(line.label, dialog);
    label->setBuddy(edit);
    grid->addWidget(label, row, 0);
    grid->addWidget(edit, row, 1);
    dialog->open();
}

void askFileToOpen(QWidget* parent, const char* caption, const char* filter, FileChosen chosen,
                   const QString& start) {
    QFileDialog* dialog = fileDialog(parent, "openFileDialog", caption, filter,
                                     start.isEmpty() ? QDir::homePath() : start, std::move(chosen));
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->open();
}

void showFileMessage(QWidget* parent, const QString& text) {
    auto* message =
        new QMessageBox(QMessageBox::Warning, QString::fromUtf8(window_text::kProgramTitle), text,
                        QMessageBox::Ok, parent);
    message->setObjectName(QStringLiteral("fileMessage"));
    message->setAttribute(Qt::WA_DeleteOnClose);
    message->open();
}

bool writeWholeFile(QWidget* parent, const QString& path,
                    const std::function<std::string()>& bytes) {
    QSaveFile file(path);
    QString reason;
    try {
        const std::string data = bytes();
        if (file.open(QIODevice::WriteOnly) &&
            file.write(data.data(), static_cast<qint64>(data.size())) ==
                static_cast<qint64>(data.size()) &&
            file.commit()) {
            return true;
        }
        reason = file.errorString();
    } catch (const std::exception& failure) {
        reason = QString::fromUtf8(failure.what());
    }
    showFileMessage(
        parent, QString::fromUtf8(window_text::kCannotWrite) + QDir::toNativeSeparators(path) +
                    QString::fromUtf8(window_text::kFileNameClose) + QStringLiteral(": ") + reason);
    return false;
}

}  // namespace hx
