#pragma once

#include <QKeySequence>
#include <QObject>
#include <QString>

namespace hx {

/// The access key a caption marks with "&" ("&ФОРМА" gives Alt+Ф), or an empty sequence.
QKeySequence accessKeyOf(const QString& caption);

/// The same access key on the US layout: Alt with the key at the place of the Cyrillic letter
/// (Alt+Ф gives Alt+A); empty for a key that is not a Cyrillic letter, for it works from either
/// layout already.
QKeySequence latinTwinOf(const QKeySequence& accessKey);

/// Makes every access key of the program's windows work from either keyboard layout, by the
/// key's place: Alt+A (the key of Ф) does what Alt+Ф does, as the layout repair of typed values
/// reads either layout. Installed once on the application, it watches the keys no shortcut took:
/// Alt with a key of the US layout presses the visible, enabled control of the active window
/// whose Cyrillic access key stands on that key, as the access key does: a button is pressed, a
/// label's field takes the focus, a tab comes to the front.
///
/// It answers only what Qt's own shortcuts leave: a second shortcut on the Latin key would make
/// every access key ambiguous in the Russian layout where a Latin layout is configured beside
/// it, for Qt then offers the Latin key too.
class EitherLayoutAccessKeys : public QObject {
  public:
    explicit EitherLayoutAccessKeys(QObject* parent = nullptr);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace hx
