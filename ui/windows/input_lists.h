#pragma once

#include <array>

#include "rules/input_rows.h"

class QWidget;

namespace hx {

class RowList;
class Session;

/// The four lists of the input window, F6_L, F6_L1, F6_L2 and F6_L3, as a view of the session:
/// each row with a value has its entry in its row's list, marked when it is to be entered again.
class InputLists {
  public:
    /// Makes the four lists, named F6_L to F6_L3, as children of `window`.
    explicit InputLists(QWidget* window);

    RowList* list(InputList list) const;
    /// Shows the rows of the session: the entries of rows 1..lastRow(), each in its list, those
    /// to enter again marked.
    void show(const Session& session);

  private:
    std::array<RowList*, 4> lists_{};
};

}  // namespace hx
