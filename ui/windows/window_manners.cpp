#include "ui/windows/window_manners.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <array>

namespace hx {

namespace {

/// The dynamic properties FocusReturn reads: set on an added window (any value), and the window
/// that was active when a window opened.
constexpr char kAddedWindow[] = "hxAddedWindow";
constexpr char kOpener[] = "hxOpener";

/// Room between a window and the one it opens [px].
constexpr int kGap = 8;
/// The title bar, the borders and the bottom handle a window manager adds around a window [px]:
/// not known before the window is shown; openbox's are 45 px high in all.
constexpr int kFrameWidth = 8;
constexpr int kFrameHeight = 40;

int overlapArea(const QRect& a, const QRect& b) {
    const QRect both = a.intersected(b);
    return both.isEmpty() ? 0 : both.width() * both.height();
}

/// `place` moved the least so that it lies on `screen` (its top left on it when it is larger).
QRect within(QRect place, const QRect& screen) {
    place.moveLeft(
        std::max(screen.left(), std::min(place.left(), screen.right() + 1 - place.width())));
    place.moveTop(
        std::max(screen.top(), std::min(place.top(), screen.bottom() + 1 - place.height())));
    return place;
}

/// Esc that reaches the window (no control of it took the key) closes it.
class EscapeCloses : public QObject {
  public:
    explicit EscapeCloses(QWidget* window) : QObject(window) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && watched == parent()) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
                static_cast<QWidget*>(parent())->close();
                return true;
            }
        }
        return false;
    }
};

}  // namespace

QRect placeBeside(const QRect& opener, const QSize& size, const QSize& minimum, const QRect& screen,
                  int gap) {
    // The room on each side of the opener: right, below, left and above.
    const std::array<QRect, 4> rooms{
        QRect(QPoint(opener.right() + 1 + gap, screen.top()), screen.bottomRight()),
        QRect(QPoint(screen.left(), opener.bottom() + 1 + gap), screen.bottomRight()),
        QRect(screen.topLeft(), QPoint(opener.left() - 1 - gap, screen.bottom())),
        QRect(screen.topLeft(), QPoint(screen.right(), opener.top() - 1 - gap)),
    };
    const auto placeIn = [&opener, &rooms](int side, const QSize& s) {
        const QRect& room = rooms[static_cast<std::size_t>(side)];
        switch (side) {
            case 0:
                return within(QRect(QPoint(room.left(), opener.top()), s), room);
            case 1:
                return within(QRect(QPoint(opener.left(), room.top()), s), room);
            case 2:
                return within(QRect(QPoint(room.right() + 1 - s.width(), opener.top()), s), room);
            default:
                return within(QRect(QPoint(opener.left(), room.bottom() + 1 - s.height()), s),
                              room);
        }
    };
    const auto fits = [&rooms](int side, const QSize& s) {
        const QRect& room = rooms[static_cast<std::size_t>(side)];
        return s.width() <= room.width() && s.height() <= room.height();
    };
    for (int side = 0; side < 4; ++side) {
        if (fits(side, size)) {
            return placeIn(side, size);
        }
    }
    for (int side = 0; side < 4; ++side) {
        if (fits(side, minimum)) {
            return placeIn(side, size.boundedTo(rooms[static_cast<std::size_t>(side)].size()));
        }
    }
    QRect best;
    for (int side = 0; side < 4; ++side) {
        const QRect place = within(placeIn(side, size), screen);
        if (best.isNull() || overlapArea(place, opener) < overlapArea(best, opener)) {
            best = place;
        }
    }
    return best;
}

void moveBeside(QWidget* window, const QRect& opener) {
    const QRect screen = window->screen()->availableGeometry();
    const QSize frame(2 * kFrameWidth, kFrameHeight + kFrameWidth);
    window->resize(window->size().boundedTo(screen.size() - frame - QSize(kGap, kGap)));
    const QRect place = placeBeside(
        opener, window->size() + frame,
        window->minimumSizeHint().expandedTo(window->minimumSize()) + frame, screen, kGap);
    window->resize(place.size() - frame);
    // move() places the frame's top left: the window's inside follows inside the frame.
    window->move(place.topLeft());
}

void makeAddedWindow(QWidget* window) {
    window->installEventFilter(new EscapeCloses(window));
    window->setProperty(kAddedWindow, true);
}

FocusReturn::FocusReturn(QObject* parent) : QObject(parent) {}

bool FocusReturn::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Show && event->type() != QEvent::Hide) {
        return false;
    }
    auto* window = qobject_cast<QWidget*>(watched);
    if (window == nullptr || !window->isWindow() ||
        (qobject_cast<QDialog*>(window) == nullptr && !window->property(kAddedWindow).isValid())) {
        return false;
    }
    if (event->type() == QEvent::Show) {
        // Before the window takes the focus: the active window is the one it opens over.
        QWidget* opener = window->parentWidget() != nullptr ? window->parentWidget()->window()
                                                            : QApplication::activeWindow();
        window->setProperty(kOpener, QVariant::fromValue(QPointer<QWidget>(opener)));
        return false;
    }
    const QPointer<QWidget> opener = window->property(kOpener).value<QPointer<QWidget>>();
    if (!opener || opener == window) {
        return false;
    }
    // Once the handler that closed it has returned: it may open the next dialog (a prompt
    // asking again) or close the opener too.
    QTimer::singleShot(0, opener, [opener] {
        if (opener && opener->isVisible() && QApplication::activeModalWidget() == nullptr &&
            QApplication::activePopupWidget() == nullptr && !opener->isActiveWindow()) {
            opener->activateWindow();
        }
    });
    return false;
}

}  // namespace hx
