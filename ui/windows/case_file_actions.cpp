#include "ui/windows/case_file_actions.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <exception>

#include "cases/case_file.h"
#include "report/data_sheet_texts.h"
#include "session/ending.h"
#include "session/session.h"
#include "session/state_file.h"
#include "ui/toolkit.h"
#include "ui/windows/controls.h"
#include "ui/windows/file_dialogs.h"
#include "ui/windows/window_texts.h"

namespace hx {

namespace {

/// Where the case file dialogs start: the case's own file; for a case without one, the usual
/// name in the folder of the last case file opened or saved (the home folder before the first).
QString caseFileStart(const Session& session) {
    if (!session.caseFile().empty()) {
        return QString::fromStdString(session.caseFile());
    }
    const QDir folder = session.lastCaseFile().empty()
                            ? QDir::home()
                            : QFileInfo(QString::fromStdString(session.lastCaseFile())).dir();
    return folder.filePath(QString::fromUtf8(window_text::kCaseFileName));
}

}  // namespace

SaveDialogLine itemTagLine(const std::string& itemTag) {
    return {qtText(sheet_text::kItemColumn) + QStringLiteral(":"), qtText(itemTag),
            static_cast<int>(kItemTagLength)};
}

bool openCaseFile(QWidget* parent, Session& session, const QString& file) {
    try {
        session.openCase(readCaseFile(file.toStdString(), session.designCase()), CaseOrigin::File);
        session.markSavedToFile(QFileInfo(file).absoluteFilePath().toStdString());
    } catch (const InputError& refused) {
        showFileMessage(parent, qtText(refused.what()));
        return false;
    }
    return true;
}

bool saveCaseFile(QWidget* parent, Session& session, const QString& file) {
    try {
        writeFileAtomically(
            file.toStdString(),
            caseFileText(session.designCase(), session.lastRow(), session.rowsToEnterAgain(),
                         session.fluid(), session.itemTag()));
    } catch (const std::exception&) {
        showFileMessage(parent, QString::fromUtf8(window_text::kCannotWrite) + file +
                                    QString::fromUtf8(window_text::kFileNameClose));
        return false;
    }
    session.markSavedToFile(QFileInfo(file).absoluteFilePath().toStdString());
    return true;
}

void askToSaveCase(QWidget* parent, Session& session, std::function<void()> saved) {
    askFileToSave(
        parent, window_text::kSaveCaption, caseFileStart(session), window_text::kCaseFilter, "json",
        itemTagLine(session.itemTag()),
        [parent, &session, saved = std::move(saved)](const QString& file, const QString& tag) {
            session.setItemTag(tag.toStdString());
            if (saveCaseFile(parent, session, file) && saved) {
                saved();
            }
        });
}

void askToSaveFirst(QWidget* parent, Session& session, const char* name,
                    std::function<void()> then) {
    auto* question =
        new QMessageBox(QMessageBox::Question, QString::fromUtf8(window_text::kProgramTitle),
                        QString::fromUtf8(window_text::kSaveQuestion),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent);
    question->setObjectName(QString::fromLatin1(name));
    question->setDefaultButton(QMessageBox::Yes);
    question->setEscapeButton(QMessageBox::Cancel);
    question->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(question, &QMessageBox::finished, parent,
                     [parent, &session, question, then = std::move(then)] {
                         switch (question->standardButton(question->clickedButton())) {
                             case QMessageBox::Yes:
                                 askToSaveCase(parent, session, then);
                                 break;
                             case QMessageBox::No:
                                 then();
                                 break;
                             default:
                                 break;
                         }
                     });
    question->open();
}

void askToOpenCase(QWidget* parent, Session& session) {
    const auto open = [parent, &session] {
        askFileToOpen(
            parent, window_text::kOpenCaption, window_text::kCaseFilter,
            [parent, &session](const QString& file) { openCaseFile(parent, session, file); },
            caseFileStart(session));
    };
    if (session.lastRow() == 0 || session.savedToFile()) {
        open();
        return;
    }
    askToSaveFirst(parent, session, "saveQuestion", open);
}

void endProgramAsking(QWidget* parent, Session& session, bool stateKept, Toolkit& toolkit) {
    const auto end = [&toolkit] { toolkit.endProgram(); };
    if (!askToSaveBeforeEnding(session, stateKept)) {
        end();
        return;
    }
    askToSaveFirst(parent, session, "endQuestion", end);
}

}  // namespace hx
