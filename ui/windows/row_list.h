#pragma once

#include <QListWidget>

namespace hx {

/// A list box that keeps its entries sorted by text and reports the position of an entry the
/// user selects: by a click on it, or by moving the selection with the arrow keys.
///
/// Entries added or removed by the program report nothing.
class RowList : public QListWidget {
    Q_OBJECT

  public:
    explicit RowList(QWidget* parent = nullptr);

    /// Adds an entry at its sorted place. A marked entry (a value to enter again) is drawn in
    /// red on pink.
    void addEntry(const QString& text, bool marked = false);
    /// True when the entry at a position is marked.
    bool isMarked(int position) const;
    /// Removes the entry at a position, counted from 0.
    void removeEntry(int position);
    /// Leaves no entry selected, so that any later click or arrow key selects anew.
    void clearChoice();
    /// Selects the entry at a position without reporting it, so that the arrow keys move on
    /// from there.
    void markChoice(int position);

  signals:
    /// The user selected the entry at `position`, counted from 0.
    void entryChosen(int position);

  protected:
    void focusInEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace hx
