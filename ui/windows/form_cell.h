#pragma once

#include <QLineEdit>

namespace hx {

/// The value cell of one row of the input form: a line of text that says when it is done with.
///
/// Enter (and Down) confirms and asks for the next row, Up for the previous one; Tab and
/// Shift+Tab move along the window's tab chain and leaving the cell confirms what was typed.
/// Esc asks for the accepted value back; where the cell showed it already, the key goes on to the
/// window. A paste of several values (a spreadsheet's column or
/// row: the clipboard holds a line end or a tab) is handed on whole instead of being typed into
/// the cell; a single value pastes as typing.
class FormCell : public QLineEdit {
    Q_OBJECT

  public:
    explicit FormCell(QWidget* parent = nullptr);

  signals:
    /// Enter, Up or Down: +1 for the next row, -1 for the previous one.
    void moveAsked(int step);
    /// The cell loses the keyboard focus with a text typed in it.
    void left();
    /// Esc.
    void restoreAsked();
    /// A paste of several values.
    void pasted(const QString& text);
    /// The cell has taken the keyboard focus.
    void focused();

  protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    void pasteClipboard();
};

}  // namespace hx
