#pragma once

#include <QColor>
#include <QWidget>

class QPushButton;

namespace hx {

/// Pixels of a length given in twips (1/1440 inch) on a screen of `dotsPerInch` logical dots.
int twipsToPixels(int twips, double dotsPerInch);

/// A top-level window laid out in twips, as its design gives places and sizes.
///
/// Converts twips with the logical resolution of the window's screen, fills its background
/// with one colour, and lets Enter press its default button wherever the focus is (a focused
/// push button takes Enter itself).
class FormWindow : public QWidget {
  public:
    explicit FormWindow(QWidget* parent = nullptr);

  protected:
    /// Pixels of a length in twips on this window's screen.
    int px(int twips) const;
    /// Places a control at (left, top) with size width × height, all in twips from the top
    /// left of the window's inside.
    void place(QWidget* control, int left, int top, int width, int height) const;
    /// Places the window on the screen, in twips from the screen's top left.
    void placeOnScreen(int left, int top, int width, int height);
    /// Makes the window as high and as wide as the screen; its place stays.
    void fillScreen();
    void setBackground(const QColor& colour);
    /// Widens, by at most a few pixels, a wrapping label whose caption would otherwise lose a
    /// line, a one-line label or an option button whose caption would lose its last letter.
    /// The captions were laid out for Arial's hinted widths on Windows; its metric twin here
    /// measures a little wider, enough to push a last word out of a tight label.
    void fitCaptions();
    /// The button that Enter presses; it is marked as the window's default.
    void setDefaultButton(QPushButton* button);

    void keyPressEvent(QKeyEvent* event) override;

  private:
    QPushButton* defaultButton_ = nullptr;
};

}  // namespace hx
