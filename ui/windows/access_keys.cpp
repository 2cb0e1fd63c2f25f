#include "ui/windows/access_keys.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLabel>
#include <QTabBar>
#include <QWidget>
#include <optional>

#include "ui/layout_conversion.h"

namespace hx {

namespace {

/// A control whose access key is `latin` on the US layout is there to take it: visible and
/// enabled in `window` itself, not in a window of its own.
bool takesKeys(const QWidget* control, const QWidget* window) {
    return control->window() == window && control->isVisible() && control->isEnabled();
}

/// Does in `window` what the access key at the place of `latin` does; false where no control
/// has it.
bool pressAccessKey(QWidget* window, const QKeySequence& latin) {
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (takesKeys(button, window) && latinTwinOf(button->shortcut()) == latin) {
            if (button->focusPolicy() != Qt::NoFocus) {
                button->setFocus(Qt::ShortcutFocusReason);
            }
            button->animateClick();
            return true;
        }
    }
    for (QLabel* label : window->findChildren<QLabel*>()) {
        QWidget* field = label->buddy();
        if (field != nullptr && takesKeys(label, window) && takesKeys(field, window) &&
            latinTwinOf(accessKeyOf(label->text())) == latin) {
            field->setFocus(Qt::ShortcutFocusReason);
            return true;
        }
    }
    for (QTabBar* tabs : window->findChildren<QTabBar*>()) {
        for (int i = 0; takesKeys(tabs, window) && i < tabs->count(); ++i) {
            if (tabs->isTabEnabled(i) && latinTwinOf(accessKeyOf(tabs->tabText(i))) == latin) {
                tabs->setCurrentIndex(i);
                return true;
            }
        }
    }
    return false;
}

}  // namespace

QKeySequence accessKeyOf(const QString& caption) {
    return QKeySequence::mnemonic(caption);
}

QKeySequence latinTwinOf(const QKeySequence& accessKey) {
    if (accessKey.count() != 1) {
        return {};
    }
    const QKeyCombination combination = accessKey[0];
    const auto code = static_cast<char32_t>(combination.key());
    const std::optional<char> key = usKeyOfLetter(code);
    if (!key || code < 0x80) {
        return {};
    }
    // Qt names a letter's key by its capital, a symbol's by the symbol itself.
    const char qtKey = (*key >= 'a' && *key <= 'z') ? static_cast<char>(*key - 'a' + 'A') : *key;
    return QKeySequence(QKeyCombination(combination.keyboardModifiers(), Qt::Key(qtKey)));
}

EitherLayoutAccessKeys::EitherLayoutAccessKeys(QObject* parent) : QObject(parent) {}

bool EitherLayoutAccessKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    auto* widget = qobject_cast<QWidget*>(watched);
    const int code = key->key();
    if (widget == nullptr || key->modifiers() != Qt::AltModifier || code < 0x20 || code >= 0x80) {
        return false;
    }
    return pressAccessKey(widget->window(), QKeySequence(key->keyCombination()));
}

}  // namespace hx
