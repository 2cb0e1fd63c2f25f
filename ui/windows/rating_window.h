#pragma once

#include <QPointer>
#include <QString>
#include <string>

#include "cases/rating_form.h"
#include "session/session_observers.h"
#include "ui/windows/form_window.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableView;

namespace hx {

class Session;
class Toolkit;
class RatingResultsWindow;
class RatingStateFile;
class RatingTableModel;

/// The input window of a rating or of a diagnosis (the fouling from the measured outlets), a
/// view of a RatingForm: the exchanger the start window's
/// choice makes it (a catalogue pair or the user's tubes), the medium (a databank fluid, or its
/// properties at the inlets, liquid or gas), a table of the inputs with their checks, and the
/// buttons РАСЧЕТ (the rating's report in its results window; a refusal names the field and what
/// is admissible), ОТКРЫТЬ and СОХРАНИТЬ (a rating case file, as the batch tool reads it) and
/// ВЫХОД (back to the start window).
class RatingWindow : public FormWindow {
    Q_OBJECT

  public:
    /// `kept`, when not null, keeps the form after every change, for the next run.
    RatingWindow(Session& session, Toolkit& toolkit, const std::string& userName,
                 const RatingStateFile* kept = nullptr);

    /// Fills the form from what an earlier run kept (RatingForm::keptObject); false, and the
    /// form as it was, for an object that is not one.
    bool restore(const nlohmann::json& kept);

    /// Fills the form from a rating case file; a file that cannot be read, or is no rating,
    /// shows a message naming it and leaves the form as it was.
    bool openFile(const QString& file);
    /// Writes the form as a rating case file; inputs that do not make a case show why, and
    /// nothing is written.
    bool saveFile(const QString& file);
    /// РАСЧЕТ.
    void calculate();
    /// The results window of the last rating while it is open.
    RatingResultsWindow* resultsWindow() const;
    RatingTableModel* model() const { return model_; }

  signals:
    /// The window has closed, by ВЫХОД or its title bar.
    void windowClosed();

  protected:
    void closeEvent(QCloseEvent* event) override;
    /// Opens the first row's value for typing: the window is entered by typing at once.
    void showEvent(QShowEvent* event) override;

  private:
    /// The exchanger as the start window's choice makes it.
    void followExchanger();
    void chooseFluid();
    void useOwnMedium();
    /// The caption with the user's name, and the lines that say which exchanger and medium the
    /// rows are for.
    void showChoices();
    void refuse(const QString& message);
    /// The results window, made when there is none, shown in front.
    RatingResultsWindow* showResults();
    /// Enter has committed a value: the next row's value, to type down the column; after the
    /// last row, РАСЧЕТ (a second Enter presses it).
    void moveToNextValue();
    /// The results window marked while the inputs differ from those it shows.
    void showOutOfDate();
    /// The form written to the kept state, when there is one.
    void keepForm();

    Session& session_;
    Toolkit& toolkit_;
    const RatingStateFile* kept_;
    RatingForm form_;
    RatingTableModel* model_;
    QLabel* exchanger_;
    QLabel* medium_;
    QComboBox* task_;  ///< the rating, or the diagnosis of the measured outlets
    QComboBox* kind_;  ///< liquid or gas, for the medium's own properties
    QTableView* table_;
    QPushButton* fluidButton_;
    QPushButton* ownMediumButton_;
    QPushButton* calculateButton_;
    QPushButton* openButton_;
    QPushButton* saveButton_;
    QPushButton* exitButton_;
    QPointer<RatingResultsWindow> results_;
    nlohmann::json calculated_;  ///< the form's object when the results were calculated
    std::string caseFile_;       ///< the case file last opened or saved, without its folder
    Subscription subscription_;
};

}  // namespace hx
