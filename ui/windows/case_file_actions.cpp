#include "ui/windows/case_file_actions.h"

#include <QFileInfo>
#include <QMessageBox>
#include <exception>

#include "cases/case_file.h"
#include "session/session.h"
#include "session/state_file.h"
#include "ui/windows/controls.h"
#include "ui/windows/file_dialogs.h"
#include "ui/windows/window_texts.h"

namespace hx {

bool openCaseFile(QWidget* parent, Session& session, const QString& file) {
    try {
        session.openCase(readCaseFile(file.toStdString(), session.designCase()), CaseOrigin::File);
    } catch (const InputError& refused) {
        showFileMessage(parent, qtText(refused.what()));
        return false;
    }
    session.setCaseFile(QFileInfo(file).fileName().toStdString());
    return true;
}

bool saveCaseFile(QWidget* parent, Session& session, const QString& file) {
    try {
        writeFileAtomically(
            file.toStdString(),
            caseFileText(session.designCase(), session.lastRow(), session.rowsToEnterAgain()));
    } catch (const std::exception&) {
        showFileMessage(parent, QString::fromUtf8(window_text::kCannotWrite) + file +
                                    QString::fromUtf8(window_text::kFileNameClose));
        return false;
    }
    session.markSavedToFile();
    session.setCaseFile(QFileInfo(file).fileName().toStdString());
    return true;
}

void askToSaveCase(QWidget* parent, Session& session, std::function<void()> saved) {
    askFileToSave(parent, window_text::kSaveCaption, QString::fromUtf8(window_text::kCaseFileName),
                  window_text::kCaseFilter, "json",
                  [parent, &session, saved = std::move(saved)](const QString& file) {
                      if (saveCaseFile(parent, session, file) && saved) {
                          saved();
                      }
                  });
}

void askToOpenCase(QWidget* parent, Session& session) {
    const auto open = [parent, &session] {
        askFileToOpen(
            parent, window_text::kOpenCaption, window_text::kCaseFilter,
            [parent, &session](const QString& file) { openCaseFile(parent, session, file); });
    };
    if (session.lastRow() == 0 || session.savedToFile()) {
        open();
        return;
    }
    auto* question =
        new QMessageBox(QMessageBox::Question, QString::fromUtf8(window_text::kProgramTitle),
                        QString::fromUtf8(window_text::kSaveQuestion),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent);
    question->setObjectName(QStringLiteral("saveQuestion"));
    question->setDefaultButton(QMessageBox::Yes);
    question->setEscapeButton(QMessageBox::Cancel);
    question->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(question, &QMessageBox::finished, parent, [parent, &session, question, open] {
        switch (question->standardButton(question->clickedButton())) {
            case QMessageBox::Yes:
                askToSaveCase(parent, session, open);
                break;
            case QMessageBox::No:
                open();
                break;
            default:
                break;
        }
    });
    question->open();
}

}  // namespace hx
