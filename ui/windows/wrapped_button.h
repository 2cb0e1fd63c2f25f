#pragma once

#include <QPushButton>

namespace hx {

/// A command button whose caption wraps into lines within its width, as the designed captions
/// with their runs of blanks expect. The caption keeps its access key ("&"). A word wider than
/// the button is set in a smaller font until it fits.
class WrappedButton : public QPushButton {
    Q_OBJECT

  public:
    explicit WrappedButton(const QString& caption, QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    /// The button's font, or a smaller one in which the caption's longest word fits in `width`
    /// pixels.
    QFont fittingFont(const QString& caption, int width) const;
};

}  // namespace hx
