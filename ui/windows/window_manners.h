#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>

class QWidget;

namespace hx {

// How the windows a window opens behave: where they open, Esc, and where the keyboard focus
// goes when they close.

/// Where a window of `size` (its frame included) opens beside `opener` (global coordinates),
/// within `screen`, `gap` pixels clear of the opener: to the opener's right, else below it, else
/// to its left, else above it, the first side with room for it. Where no side has, the first
/// with room for it made smaller, down to `minimum`; where none has even that, the place among
/// the four, moved within the screen, that covers the least of the opener.
QRect placeBeside(const QRect& opener, const QSize& size, const QSize& minimum, const QRect& screen,
                  int gap);

/// Moves `window`, not yet shown, beside `opener` (global coordinates) on its screen, with room
/// for the frame a window manager adds; a window higher or wider than the screen is made to
/// fit it first.
void moveBeside(QWidget* window, const QRect& opener);

/// Makes `window` one that another window opens: Esc that no control of it takes closes it,
/// and when it closes its opener has the keyboard focus again (see FocusReturn).
void makeAddedWindow(QWidget* window);

/// Gives the keyboard focus back to the window that opened a dialog (or an added window) once
/// it has closed: without a window manager, or with one that focuses another window, the focus
/// would otherwise go nowhere and the keyboard do nothing until a click. Installed once on the
/// application. The opener is the dialog's parent window, else the window active when it
/// opened; nothing is done while another dialog holds the program (a prompt asking again) or
/// when the opener has closed too.
class FocusReturn : public QObject {
  public:
    explicit FocusReturn(QObject* parent = nullptr);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace hx
