#pragma once

#include <QPointer>
#include <QString>
#include <optional>
#include <string>

#include "core/design_case.h"
#include "core/fluid_choice.h"

#include "rating/diagnosis.h"
#include "rating/rating_inputs.h"
#include "rating/rating_outcome.h"
#include "ui/windows/form_window.h"
#include "ui/windows/sheet_page.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace hx {

class ProfileView;
class RatingStudyWindow;
class Toolkit;

/// The results of a rating or a diagnosis: its report as the design's results show theirs (the
/// report's font, its columns of blanks kept whole), its warnings below it in a box, and the
/// buttons that print the report, save it as a PDF file and close the window. It shows one rating
/// until the next replaces it; the printout and the PDF are those of the rating shown.
class RatingResultsWindow : public FormWindow {
    Q_OBJECT

  public:
    explicit RatingResultsWindow(Toolkit& toolkit, QWidget* parent = nullptr);

    /// Shows the rating of `in`, which succeeded; `fluid`, the databank fluid the medium is,
    /// is named under the properties as the batch tool's report names it.
    /// `names`: the case's file (its name without the folder; empty when not saved) and its
    /// item tag, for the data sheet that follows the report on paper.
    void showRating(const RatingInputs& in, const RatingOutcome& out,
                    const std::optional<FluidChoice>& fluid, const SheetCase& names = {});
    /// Shows the diagnosis of `in`, which succeeded, as showRating shows a rating.
    void showDiagnosis(const DiagnosisInputs& in, const DiagnosisOutcome& out,
                       const std::optional<FluidChoice>& fluid, const SheetCase& names = {});
    /// The report shown, as the screen has it.
    QString reportText() const;
    /// The rating shown (a default outcome while a diagnosis is shown).
    const RatingOutcome& outcome() const { return outcome_; }
    /// Marks the report, above it, as no longer the inputs' (they changed after the rating), or
    /// takes the mark away; the report itself stays, as the design's results keep theirs.
    void setOutOfDate(bool outOfDate);
    bool isOutOfDate() const;

    /// ПРОФИЛЬ ТЕМПЕРАТУР: the temperatures of both streams along the installed length N·L, from
    /// the inlets to the outlets shown (rated or measured), in a window of its own that follows
    /// the results shown; returns it.
    ProfileView* openProfile();

    /// ПЕЧАТЬ: the report and its data sheet through the toolkit's printer, as one document.
    void print();
    /// Writes the report and its data sheet to the PDF file `file`; a file that cannot be
    /// written is named in a message.
    bool savePdf(const QString& file);
    /// ИССЛЕДОВАНИЕ: the study of the rating shown, opened beside this window if it is not, in
    /// front. It closes with this window and studies each rating shown here.
    void showStudy();

  private:
    /// The report `report` (CRLF line ends) and its warnings, for `userName`'s printout; the
    /// profile of `profileCase`.
    void showReport(std::string report, const std::vector<Warning>& warnings,
                    const std::string& userName, const DesignCase& profileCase);

    Toolkit& toolkit_;
    std::string userName_;  ///< of the case shown: the printout's author and the PDF's name
    RatingInputs inputs_;
    RatingOutcome outcome_;
    std::string report_;                  ///< the report of the rating shown, CRLF line ends
    std::optional<DataSheetPage> sheet_;  ///< its data sheet
    DesignCase profileCase_;              ///< the exchanger at the outlets shown, over N·L
    QPointer<ProfileView> profile_;
    QLabel* outOfDate_;  ///< above the report while the inputs have changed since
    QPlainTextEdit* reportBox_;
    QLabel* warnings_;
    QPushButton* closeButton_;
    QPushButton* printButton_;
    QPushButton* pdfButton_;
    QPushButton* profileButton_;
    QPushButton* studyButton_;
    QPointer<RatingStudyWindow> study_;
};

}  // namespace hx
