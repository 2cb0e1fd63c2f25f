#pragma once

#include <QString>

#include "rating/rating_inputs.h"
#include "rating/rating_outcome.h"
#include "ui/windows/form_window.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace hx {

class Toolkit;

/// The results of a rating: its report as the design's results show theirs (the report's font,
/// its columns of blanks kept whole), its warnings below it in a box, and the button that
/// closes it. It shows one rating until the next replaces it.
class RatingResultsWindow : public FormWindow {
    Q_OBJECT

  public:
    explicit RatingResultsWindow(Toolkit& toolkit, QWidget* parent = nullptr);

    /// Shows the rating of `in`, which succeeded.
    void showRating(const RatingInputs& in, const RatingOutcome& out);
    /// The report shown, as the screen has it.
    QString reportText() const;
    /// The rating shown.
    const RatingOutcome& outcome() const { return outcome_; }

  private:
    Toolkit& toolkit_;
    RatingInputs inputs_;
    RatingOutcome outcome_;
    QPlainTextEdit* report_;
    QLabel* warnings_;
    QPushButton* closeButton_;
};

}  // namespace hx
